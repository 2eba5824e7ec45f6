// Unit tests of the aggregate layers as SVG: the raster's <image> carries the PNG of its
// cells over exactly their area, and the coarse grid's hover cells hold every point with
// the count and plane range that contain it; and the key's texts.
#include "retegek.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "pontjelek.h"
#include "szovegek.h"
#include "terv.h"

namespace {

// The value of attribute `nev` in the text of one element.
std::string jellemzo(const std::string& svg, const std::string& nev) {
    std::smatch talalat;
    if (!std::regex_search(svg, talalat, std::regex(" " + nev + "=\"([^\"]*)\""))) {
        return "";
    }
    return talalat[1];
}

TEST(RetegekTest, KeyTexts) {
    EXPECT_EQ(szinKod({0x44, 0x01, 0x54, 255}), "#440154");
    EXPECT_EQ(szinKod({255, 0, 10, 0}), "#ff000a");
    EXPECT_EQ(tartomanySzoveg({1, 1, {}}), "1");
    EXPECT_EQ(tartomanySzoveg({2, 3, {}}), "2-3");
    EXPECT_EQ(tartomanySzoveg({140000, 1000000, {}}), "140000-1000000");
    EXPECT_EQ(durvaCellaSzoveg(1234, 18, 20, 10, 20, -5, 5.5),
              "1234 pont a 18 x 20 keppontos cellaban: x: 10 .. 20, y: -5 .. 5.5");
    EXPECT_EQ(durvaCellaSzoveg(1, 16, 20, 1e9, 1.0000001e9, -1e-7, 0),
              "1 pont a 16 x 20 keppontos cellaban: x: 1e+09 .. 1e+09, y: -1e-07 .. 0");
}

TEST(RetegekTest, RasterImageCarriesThePngOverItsCells) {
    Racs r;
    r.bal = 70;
    r.fent = 20;
    r.cella = 2;
    r.oszlopok = 5;
    r.sorok = 3;
    IndexKep kep(5, 3);
    kep.at(4, 2) = 1;
    const std::vector<PalettaSzin> paletta{{0, 0, 0, 0}, {255, 0, 0, 255}};
    SvgIro svg(100, 100);
    raszterReteg(svg, "suruseg", r, *pngAdatUri(kep, paletta));
    const std::string egesz = svg.kesz();
    const std::size_t kezdet = egesz.find("<image ");
    ASSERT_NE(kezdet, std::string::npos);
    const std::string szoveg = egesz.substr(kezdet, egesz.find("/>", kezdet) - kezdet);
    EXPECT_EQ(jellemzo(szoveg, "id"), "suruseg");
    EXPECT_EQ(jellemzo(szoveg, "x"), "70");
    EXPECT_EQ(jellemzo(szoveg, "y"), "20");
    EXPECT_EQ(jellemzo(szoveg, "width"), "10");
    EXPECT_EQ(jellemzo(szoveg, "height"), "6");
    EXPECT_EQ(jellemzo(szoveg, "href"), *pngAdatUri(kep, paletta));
    EXPECT_NE(jellemzo(szoveg, "style").find("pixelated"), std::string::npos);
}

TEST(RetegekTest, HoverCellsHoldEveryPointWithItsCountAndRange) {
    std::vector<Pont> pontok;
    pontok.reserve(60);
    for (int i = 0; i < 60; ++i) {
        pontok.emplace_back(i % 13 * 7.5 - 40, i % 7 * 3.25 + 1);
    }
    pontok.emplace_back(0, 0);
    const Lekepezes m(hatarok(pontok, {}));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2));
    const DurvaRacs d = durvaRacs(s, 8, 8);
    SvgIro svg(1000, 1000);
    durvaRacsReteg(svg, "racscellak", durvaCellak(s, d, m));
    const std::string szoveg = svg.kesz();

    struct Cella {
        double x0, x1, y0, y1;
        unsigned long darab;
    };
    std::vector<Cella> cellak;
    const std::regex cim(
        "<title>([0-9]+) pont a [0-9.]+ x [0-9.]+ keppontos cellaban: x: (\\S+) \\.\\. (\\S+), y: "
        "(\\S+) \\.\\. (\\S+)</title>");
    for (auto it = std::sregex_iterator(szoveg.begin(), szoveg.end(), cim);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& t = *it;
        cellak.push_back(
            {std::strtod(t[2].str().c_str(), nullptr), std::strtod(t[3].str().c_str(), nullptr),
             std::strtod(t[4].str().c_str(), nullptr), std::strtod(t[5].str().c_str(), nullptr),
             std::strtoul(t[1].str().c_str(), nullptr, 10)});
    }
    std::size_t nemUres = 0;
    for (const std::uint64_t n : d.darab) {
        nemUres += n > 0;
    }
    ASSERT_EQ(cellak.size(), nemUres);
    EXPECT_EQ(std::regex_search(szoveg, std::regex("<rect ")), nemUres > 0);

    // Each point lies in the range of one cell (the printed six digits leave a little
    // slack at the edges), and the counts of the cells are the points in their ranges.
    unsigned long osszes = 0;
    for (const Cella& c : cellak) {
        EXPECT_LT(c.x0, c.x1);
        EXPECT_LT(c.y0, c.y1);
        osszes += c.darab;
        unsigned long benne = 0;
        for (const Pont& p : pontok) {
            benne += p.x >= c.x0 && p.x < c.x1 && p.y >= c.y0 && p.y < c.y1;
        }
        EXPECT_EQ(benne, c.darab) << c.x0 << " " << c.y0;
    }
    EXPECT_EQ(osszes, pontok.size());
}

}  // namespace
