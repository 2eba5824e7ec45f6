// Unit tests of the picture as a whole: the search's answer and first points outside,
// values that cannot be placed, which are counted and never written as numbers, the clip
// to the plot area, long names, the needed radius in the hover, and the same bytes for
// the same input.
#include "rajz.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(RajzTest, AnswerAndFirstPointsOutsideFollowTheSearch) {
    const std::vector<Pont> pontok{Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    const Valasz talalt = valaszKeres({Kor(0, 0, 2), Kor(0, 0, 5), Kor(1, 1, 7.5)}, pontok);
    EXPECT_EQ(talalt.kor, std::optional<std::size_t>(1));
    EXPECT_EQ(talalt.elsoKulso, (std::vector<std::size_t>{1, 3}));  // the third is never tested
    EXPECT_EQ(valaszSzoveg(talalt), "2. kor tartalmazza valamennyi pontot.");

    const Valasz nincs = valaszKeres({Kor(0, 0, 2), Kor(3, 4, 1)}, pontok);
    EXPECT_EQ(nincs.kor, std::nullopt);
    EXPECT_EQ(nincs.elsoKulso, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(valaszSzoveg(nincs), "Nincs olyan kor, amelyik az osszes pontot tartalmazza");

    const Valasz uresPontok = valaszKeres({Kor(5, 5, 1)}, {});
    EXPECT_EQ(uresPontok.kor, std::optional<std::size_t>(0));

    // Without circles there is no answer.
    const Valasz uresKorok = valaszKeres({}, pontok);
    EXPECT_EQ(uresKorok.kor, std::nullopt);
    EXPECT_TRUE(uresKorok.elsoKulso.empty());
    EXPECT_EQ(valaszSzoveg(uresKorok), "Nincs olyan kor, amelyik az osszes pontot tartalmazza");
}

TEST(RajzTest, WhatCannotBePlacedIsCountedNotDrawn) {
    Feladvany f;
    f.pontFajl = "p.txt";
    f.korFajl = "k.txt";
    f.pontok = {Pont(0, 0), Pont(nan, 1), Pont(inf, 0), Pont(DBL_MAX, -DBL_MAX)};
    f.korok = {Kor(0, 0, 1), Kor(nan, 0, 1), Kor(0, 0, 1)};
    f.korok[0] *= inf;  // the radius check lets infinity and NaN through scaling in place
    f.korok[2] *= nan;
    const std::string kep = rajz(f);
    EXPECT_NE(kep.find("Nem rajzolhato, kihagyva: 2 pont, 3 kor"), std::string::npos);
    // Even the circle of infinite radius does not hold the point whose distance is NaN.
    EXPECT_NE(kep.find("Nincs olyan kor, amelyik az osszes pontot tartalmazza"), std::string::npos);
    for (const char* szo : {"nan", "inf", "e+"}) {
        SCOPED_TRACE(szo);
        // Only hover texts may show such values; no attribute holds them.
        EXPECT_EQ(kep.find(std::string("=\"") + szo), std::string::npos);
        EXPECT_EQ(kep.find(std::string("=\"-") + szo), std::string::npos);
    }
    EXPECT_EQ(kep.compare(kep.size() - 7, 7, "</svg>\n"), 0);
}

// The text between the first `eleje` after `tol` and the next `vege`.
std::string kozte(const std::string& s, const std::string& eleje, const std::string& vege,
                  std::size_t tol = 0) {
    const std::size_t a = s.find(eleje, tol);
    if (a == std::string::npos) {
        return "";
    }
    const std::size_t b = s.find(vege, a + eleje.size());
    return s.substr(a + eleje.size(), b - a - eleje.size());
}

TEST(RajzTest, EverythingOfThePlaneIsClippedToThePlotArea) {
    Feladvany f;
    f.pontok = {Pont(0, 0), Pont(1, 1)};
    f.korok = {Kor(1.7e308, 1.7e308, 1.7e308), Kor(0.5, 0.5, 0.1)};
    const std::string kep = rajz(f);
    // The clip rectangle is the plot area inside the frame.
    const std::string vagas = kozte(kep, "<clipPath id=\"vagas\">\n<rect ", "/>");
    const std::string keret = kozte(kep, "<rect class=\"keret\" ", "/>");
    ASSERT_FALSE(vagas.empty());
    ASSERT_FALSE(keret.empty());
    const auto szam = [](const std::string& s, const std::string& nev) {
        return std::stod(kozte(s, nev + "=\"", "\""));
    };
    EXPECT_EQ(szam(vagas, "x"), szam(keret, "x") + 0.5);
    EXPECT_EQ(szam(vagas, "y"), szam(keret, "y") + 0.5);
    EXPECT_NEAR(szam(vagas, "width"), szam(keret, "width") - 1, 0.5);
    // Points, circles, evidence, answer and numbers are all inside the clipped group,
    // which the key and the caption follow.
    const std::size_t vagott = kep.find("<g id=\"rajzterulet\" clip-path=\"url(#vagas)\">");
    ASSERT_NE(vagott, std::string::npos);
    const std::size_t kulso = kep.find("<g id=\"jelmagyarazat\">");
    for (const char* csoport : {"pontok", "korok", "kivul", "korszamok"}) {
        SCOPED_TRACE(csoport);
        const std::size_t hol = kep.find(std::string("<g id=\"") + csoport + "\"");
        EXPECT_GT(hol, vagott);
        EXPECT_LT(hol, kulso);
    }
    EXPECT_EQ(kep.find("clip-path"), kep.rfind("clip-path"));  // one clipped group
}

TEST(RajzTest, LongNamesAreShortenedInTheMiddleAndKeptWholeInTheHover) {
    Feladvany f;
    f.pontFajl = std::string(30, 'a') + "\xc3\xa9" + std::string(29, 'b');  // 60 characters
    f.korFajl = "k.txt";
    const std::string kep = rajz(f);
    const std::string rovid = std::string(19, 'a') + "\xE2\x80\xA6" + std::string(20, 'b');
    EXPECT_NE(kep.find(">Pontok: " + rovid + " (0 darab), korok: k.txt (0 darab)</text>"),
              std::string::npos);
    EXPECT_NE(kep.find("<title>Pontok: " + f.pontFajl + " (0 darab), korok: k.txt (0 darab)"),
              std::string::npos);
    EXPECT_NE(kep.find("<title>korok-rajz: " + f.pontFajl + ", k.txt</title>"), std::string::npos);
    // The canvas is as wide as the caption needs.
    const double szel =
        std::stod(kozte(kep, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", "\""));
    EXPECT_GE(szel, 40 + 110 * 7.0);
}

TEST(RajzTest, FailingCirclesTellTheRadiusTheyWouldNeedAndAreNumbered) {
    Feladvany f;
    f.pontok = {Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    f.korok = {Kor(0, 0, 2), Kor(0, 0, 4.9), Kor(1, 1, 3)};
    const std::string kep = rajz(f);
    // The farthest point from (0,0) is (3,4); from (1,1), (3,4) too.
    EXPECT_NE(kep.find("<title>1. kor: a kozeppontja korul r=5 sugarral tartalmazna minden "
                       "pontot (a rajz szamitasa)</title>"),
              std::string::npos);
    EXPECT_NE(kep.find("<title>3. kor: a kozeppontja korul r=3.60555 sugarral"), std::string::npos);
    // The outlines' hover texts stay the console program's lines.
    EXPECT_NE(kep.find("<title>2. kor adatai: kp=(0,0) r=4.9</title>"), std::string::npos);
    for (const char* szam : {">1.</text>", ">2.</text>", ">3.</text>"}) {
        EXPECT_NE(kep.find(szam), std::string::npos) << szam;
    }
}

TEST(RajzTest, TheFirstTwentyCirclesAndTheAnswerAreNumbered) {
    Feladvany f;
    f.pontok = {Pont(0, 0), Pont(100, 100)};
    for (int i = 0; i < 29; ++i) {
        f.korok.push_back(Kor(i * 3.0, 0, 1));
    }
    f.korok.push_back(Kor(50, 50, 80));
    const std::string kep = rajz(f);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const bool szamozott = kep.find(">" + std::to_string(i) + ".</text>") != std::string::npos;
        EXPECT_EQ(szamozott, i <= 20 || i == 30);
    }
    // Each circle drawn as an outline has its centre marked.
    std::size_t keresztek = 0;
    for (std::size_t i = kep.find("class=\"kp\""); i != std::string::npos;
         i = kep.find("class=\"kp\"", i + 1)) {
        ++keresztek;
    }
    EXPECT_EQ(keresztek, 30U + 1U);  // and the smallest circle's centre
}

TEST(RajzTest, TheSameInputGivesTheSameBytes) {
    Feladvany f;
    for (int i = 0; i < 300; ++i) {
        f.pontok.push_back(Pont(i % 17 * 0.37, i % 23 * 0.91));
    }
    f.korok = {Kor(3, 10, 5), Kor(2, 9, 30)};
    EXPECT_EQ(rajz(f), rajz(f));
}

}  // namespace
