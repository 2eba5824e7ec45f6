// Unit tests of the picture as a whole: the answer in the console program's words, values
// that cannot be placed, which are counted and never written as numbers, the clip
// to the plot area, long names, the needed radius in the hover, the same bytes for the
// same input, the switch to the aggregate layers at scale within the byte budget, and
// each kind of mark within what that budget pays for it.
#include "rajz.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "buborek.h"
#include "dontes.h"
#include "svgkoltseg.h"
#include "terv.h"
#include "valaszmondat.h"

namespace {

const SvgKoltseg svgKoltseg;

// The picture of f, which every case here can make.
std::string kepe(const Feladvany& f) {
    Eredmeny<std::string> kep = rajz(f);
    EXPECT_TRUE(kep);
    return kep ? *std::move(kep) : std::string();
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(RajzTest, TheAnswerIsInTheConsoleProgramsWords) {
    const std::vector<Pont> pontok{Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    EXPECT_EQ(valaszSzoveg(valaszKeres({Kor(0, 0, 2), Kor(0, 0, 5)}, pontok)),
              "2. kor tartalmazza valamennyi pontot.");
    EXPECT_EQ(valaszSzoveg(valaszKeres({Kor(0, 0, 2)}, pontok)),
              "Nincs olyan kor, amelyik az osszes pontot tartalmazza");
}

TEST(RajzTest, WhatCannotBePlacedIsCountedNotDrawn) {
    Feladvany f;
    f.pontFajl = "p.txt";
    f.korFajl = "k.txt";
    f.pontok = {Pont(0, 0), Pont(nan, 1), Pont(inf, 0), Pont(DBL_MAX, -DBL_MAX)};
    f.korok = {Kor(0, 0, 1), Kor(nan, 0, 1), Kor(0, 0, 1)};
    f.korok[0] *= inf;  // the radius check lets infinity and NaN through scaling in place
    f.korok[2] *= nan;
    const std::string kep = kepe(f);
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
    const std::string kep = kepe(f);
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
    const std::string kep = kepe(f);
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

// Each byte that is not UTF-8 shows as a replacement character, and counts as one.
TEST(RajzTest, ANameOfBytesThatAreNotUtf8IsShortenedToTheCharactersItShows) {
    Feladvany f;
    f.pontFajl = std::string(10, 'a') + std::string(40, '\x80');  // 50 characters
    f.korFajl = "k.txt";
    const std::string kep = kepe(f);
    const auto cserek = [](int n) {  // U+FFFD REPLACEMENT CHARACTER n times
        std::string s;
        for (int i = 0; i < n; ++i) {
            s += "\xEF\xBF\xBD";
        }
        return s;
    };
    // The first 19 characters and the last 20, as of any long name.
    const std::string rovid = std::string(10, 'a') + cserek(9) + "\xE2\x80\xA6" + cserek(20);
    EXPECT_NE(kep.find(">Pontok: " + rovid + " (0 darab), korok: k.txt (0 darab)</text>"),
              std::string::npos);
}

TEST(RajzTest, FailingCirclesTellTheRadiusTheyWouldNeedAndAreNumbered) {
    Feladvany f;
    f.pontok = {Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    f.korok = {Kor(0, 0, 2), Kor(0, 0, 4.9), Kor(1, 1, 3)};
    const std::string kep = kepe(f);
    // The farthest point from (0,0) is (3,4); from (1,1), (3,4) too, at the root of 13,
    // 3.6055512..., which six digits up write as 3.60556: 3.60555 would leave it outside.
    EXPECT_NE(kep.find("<title>1. kor: a kozeppontja korul r=5 sugarral tartalmazna minden "
                       "pontot (a rajz szamitasa)</title>"),
              std::string::npos);
    EXPECT_NE(kep.find("<title>3. kor: a kozeppontja korul r=3.60556 sugarral"), std::string::npos);
    // The outlines' hover texts start with the console program's lines, and a failing
    // circle's outline tells the radius it would need on a second line.
    EXPECT_NE(kep.find("<title>2. kor adatai: kp=(0,0) r=4.9\n2. kor: a kozeppontja korul r=5 "
                       "sugarral tartalmazna minden pontot (a rajz szamitasa)</title>"),
              std::string::npos);
    EXPECT_NE(kep.find("<title>3. kor adatai: kp=(1,1) r=3\n3. kor: a kozeppontja korul "
                       "r=3.60556 sugarral"),
              std::string::npos);
    // The answer's does not.
    f.korok = {Kor(0, 0, 2), Kor(0, 0, 5)};
    const std::string valasz = kepe(f);
    EXPECT_NE(valasz.find("<title>2. kor adatai: kp=(0,0) r=5</title>"), std::string::npos);
    EXPECT_NE(valasz.find("<title>1. kor adatai: kp=(0,0) r=2\n1. kor: a kozeppontja"),
              std::string::npos);
    for (const char* szam : {">1.</text>", ">2.</text>", ">3.</text>"}) {
        EXPECT_NE(kep.find(szam), std::string::npos) << szam;
    }
}

// Every outline carries its number, or the caption names it: the first twenty, the
// answer and every circle that failed before it are numbered where there is room; the
// circles after the answer beyond the first twenty are named.
TEST(RajzTest, EveryCircleIsNumberedOrNamedInTheCaption) {
    Feladvany f;
    f.pontok = {Pont(0, 0), Pont(100, 100)};
    for (int i = 0; i < 29; ++i) {
        f.korok.push_back(Kor(i * 3.0, 0, 1));
    }
    f.korok.push_back(Kor(50, 50, 80));
    const std::string kep = kepe(f);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const bool szamozott = kep.find(">" + std::to_string(i) + ".</text>") != std::string::npos;
        EXPECT_TRUE(szamozott);
    }
    f.korok.insert(f.korok.begin(), Kor(50, 50, 80));
    f.korok.pop_back();
    const std::string utana = kepe(f);
    EXPECT_NE(utana.find(">Sorszam nelkul: 9 kor (22., 23., 24., 25., 26., 27., 28., 29., "
                         "30.)</text>"),
              std::string::npos);
    for (int i = 1; i <= 21; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(utana.find(">" + std::to_string(i) + ".</text>"), std::string::npos);
    }
    // Each circle drawn as an outline has its centre marked.
    std::size_t keresztek = 0;
    for (std::size_t i = kep.find("class=\"kp\""); i != std::string::npos;
         i = kep.find("class=\"kp\"", i + 1)) {
        ++keresztek;
    }
    EXPECT_EQ(keresztek, 30U + 1U);  // and the smallest circle's centre
}

// How often a piece of text occurs.
std::size_t darab(const std::string& s, const std::string& mit) {
    std::size_t n = 0;
    for (std::size_t i = s.find(mit); i != std::string::npos; i = s.find(mit, i + 1)) {
        ++n;
    }
    return n;
}

std::size_t hol(const std::string& kep, const std::string& id) {
    return kep.find("id=\"" + id + "\"");
}

TEST(RajzTest, LayerDecisionFollowsTheLimitsAndTheBudget) {
    struct Eset {
        const char* mi;
        std::size_t pontJelek, korvonalak, kivulJelek, nevBajt;
        bool suruseg, kod;
    };
    const Eset esetek[] = {
        {"nothing", 0, 0, 0, 10, false, false},
        {"dots up to the limit", legtobbPontJel, 10, 0, 10, false, false},
        {"one dot more: density", legtobbPontJel + 1, 10, 0, 10, true, false},
        {"outlines up to the limit", 100, legtobbKorvonal, 0, 10, false, false},
        {"one outline more: haze", 100, legtobbKorvonal + 1, 0, 10, false, true},
        {"outlines and evidence past the budget: haze first", 100, 1500, 1500, 10, false, true},
        {"dots and outlines past the budget: haze, dots stay", 8000, 700, 0, 10, false, true},
        {"dots leave the haze no room: density too", legtobbPontJel, 500, 0, 10, true, true},
        {"long names take from the budget", legtobbPontJel, 10, 10, 20000, true, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        const RetegDontes d =
            retegDontes(svgKoltseg, e.pontJelek, e.korvonalak, e.kivulJelek, e.nevBajt);
        EXPECT_EQ(d.pontSuruseg, e.suruseg);
        EXPECT_EQ(d.korKod, e.kod);
        if (!d.korKod) {
            EXPECT_EQ(d.vektorKor, 0U);
        }
    }
    // Beside the haze, fewer explained circles stay in vector the more the points take.
    // Few dots, or a density, leave the budget to the limit; many dots take from it.
    const std::size_t keves = retegDontes(svgKoltseg, 100, 5000, 5000, 10).vektorKor;
    const std::size_t tobb = retegDontes(svgKoltseg, 9000, 5000, 5000, 10).vektorKor;
    const std::size_t suru = retegDontes(svgKoltseg, legtobbPontJel + 1, 5000, 5000, 10).vektorKor;
    EXPECT_GT(keves, tobb);
    EXPECT_EQ(suru, keves);
    EXPECT_GT(tobb, 0U);
}

// Points on a grid of whole numbers, one pixel each, and a circle that holds them all.
Feladvany racsPontok(int oszlopok, int sorok) {
    Feladvany f;
    f.pontFajl = "p.txt";
    f.korFajl = "k.txt";
    for (int j = 0; j < sorok; ++j) {
        for (int i = 0; i < oszlopok; ++i) {
            f.pontok.push_back(Pont(i, j));
        }
    }
    f.korok = {Kor(50, 50, 100)};
    return f;
}

TEST(RajzTest, PointsAreDotsUpToTheLimitThenADensityWithItsKey) {
    const std::string pontok = kepe(racsPontok(100, 100));
    EXPECT_EQ(darab(pontok, "<circle class=\"p\""), legtobbPontJel + 1);  // and the key's
    EXPECT_EQ(hol(pontok, "suruseg"), std::string::npos);
    EXPECT_EQ(hol(pontok, "racscellak"), std::string::npos);
    EXPECT_EQ(pontok.find("Osszesitve"), std::string::npos);

    const std::string kep = kepe(racsPontok(101, 100));
    // Above the density only the hull's four corners stay dots (and the key's): every
    // point of the sparse grid stands alone, too many to pick from.
    EXPECT_EQ(darab(kep, "<circle class=\"p\""), 4U + 1U);
    EXPECT_NE(kep.find("<title>(100,99)</title>"), std::string::npos);
    ASSERT_NE(hol(kep, "suruseg"), std::string::npos);
    EXPECT_NE(kep.find("<image id=\"suruseg\""), std::string::npos);
    EXPECT_NE(kep.find(">Osszesitve rajzolva: 10100 pont surusegkent</text>"), std::string::npos);
    // Hover cells above the density, beneath the answer; the dots above them all.
    EXPECT_LT(hol(kep, "suruseg"), hol(kep, "racscellak"));
    EXPECT_LT(hol(kep, "racscellak"), hol(kep, "valasz"));
    EXPECT_LT(hol(kep, "valasz"), hol(kep, "pontok"));
    // The key gives each class's count range beside a swatch of its colour: one class
    // here, since every cell holds one point.
    const std::string kulcs = kep.substr(hol(kep, "jelmagyarazat"));
    EXPECT_NE(kulcs.find(">1</text>"), std::string::npos);
    EXPECT_NE(kulcs.find(">pont egy 2 x 2 keppontos cellaban</text>"), std::string::npos);
    EXPECT_NE(kulcs.find("<rect "), std::string::npos);
    EXPECT_LE(kep.size(), svgKeret);
}

// Small circles on a grid, each on pixels of its own, none holding the point far away;
// with `valasz`, a first circle that holds everything, so that none of them is examined.
Feladvany racsKorok(int darabKor, bool valasz) {
    Feladvany f;
    f.pontok = {Pont(200, 200), Pont(0, 0)};
    if (valasz) {
        f.korok.push_back(Kor(100, 100, 200));
    }
    for (int i = 0; i < darabKor; ++i) {
        const int sor = i / 50;
        f.korok.push_back(Kor(i % 50 * 4.0, sor * 4.0, 1));
    }
    return f;
}

TEST(RajzTest, CirclesAreOutlinesUpToTheLimitThenAHazeBeneathTheAnswer) {
    const std::string korok = kepe(racsKorok(static_cast<int>(legtobbKorvonal), true));
    EXPECT_EQ(darab(korok, "<circle class=\"k\""), legtobbKorvonal);
    EXPECT_EQ(hol(korok, "korkod"), std::string::npos);
    EXPECT_LE(korok.size(), svgKeret);

    const std::string kep = kepe(racsKorok(static_cast<int>(legtobbKorvonal) + 1, true));
    // Only the answer is drawn in vector, on top of the haze, and the points above it.
    EXPECT_EQ(darab(kep, "<circle class=\"k\""), 0U);
    EXPECT_EQ(darab(kep, "<circle class=\"valasz\""), 1U);
    ASSERT_NE(hol(kep, "korkod"), std::string::npos);
    EXPECT_LT(hol(kep, "korkod"), hol(kep, "valasz"));
    EXPECT_LT(hol(kep, "valasz"), hol(kep, "pontok"));
    EXPECT_NE(kep.find(">Osszesitve rajzolva: 2001 kor szurke retegkent</text>"),
              std::string::npos);
    EXPECT_NE(kep.find(">szurke reteg: a korok vonalai"), std::string::npos);
}

TEST(RajzTest, EvidenceStaysInVectorUpToItsLimitThenGoesIntoTheHaze) {
    // Every circle fails at the far point first: one ring there, merged per pixel, and a
    // dashed line from each circle kept in vector.
    const Feladvany f = racsKorok(1500, false);
    const RetegDontes d = retegDontes(svgKoltseg, 2, 1500, 1500, 0);
    ASSERT_TRUE(d.korKod);
    ASSERT_LT(d.vektorKor, 1500U);
    const std::string kep = kepe(f);
    EXPECT_EQ(darab(kep, "<line class=\"kivul\""), d.vektorKor + 1);  // and the key's
    EXPECT_EQ(darab(kep, "<circle class=\"k\""), d.vektorKor);
    EXPECT_EQ(darab(kep, "<circle class=\"jel\""), 1U + 1U);
    const std::string tobbi = std::to_string(1500 - d.vektorKor);
    EXPECT_NE(kep.find(">Osszesitve rajzolva: " + tobbi + " kor es " + tobbi +
                       " vonal a kulso pontig szurke retegkent</text>"),
              std::string::npos);
    // The evidence lies above the haze, beneath the points, and again above them without
    // the pointer; each drawn circle tells its needed radius on its outline and its line,
    // and on its number where it is numbered.
    EXPECT_LT(hol(kep, "korkod"), hol(kep, "kivul"));
    EXPECT_LT(hol(kep, "kivul"), hol(kep, "pontok"));
    EXPECT_LT(hol(kep, "pontok"), hol(kep, "<g pointer-events=\"none\"><use href=\"#kivul\"/>"));
    // (The key's sample number has no hover.)
    EXPECT_EQ(darab(kep, " sugarral tartalmazna minden pontot"),
              2 * d.vektorKor + darab(kep, "<text class=\"szam") - 1);
    EXPECT_LE(kep.size(), svgKeret);
}

// What more marks of a kind add to the picture is within what the SVG's budget pays for
// them: dots of six-digit coordinates, and of full doubles, whose second lines it pays
// for by their bytes; outlines of circles after the answer, and of failing circles with
// their evidence. Measured as the growth of a picture from n marks to twice as many, in
// the same plot, so that what every picture has cancels out.
TEST(RajzTest, EachMarkTakesNoMoreThanTheSvgsBudgetPaysForIt) {
    const auto pontos = [](int darab, double eltolas) {
        Feladvany f;
        f.pontFajl = "p.txt";
        f.korFajl = "k.txt";
        f.korok = {Kor(0, 0, 1000)};
        for (int i = 0; i < darab; ++i) {
            const int sor = i / 100;
            f.pontok.push_back(Pont(-499.875 + i % 100 * 10 + eltolas, -499.875 + sor * 10));
        }
        return f;
    };
    const auto masodikSorok = [](const Feladvany& f) {
        std::size_t bajt = 0;
        for (const Pont& p : f.pontok) {
            const std::string sor = pontMasodikSor(p);
            bajt += sor.empty() ? 0 : sor.size() + 1;
        }
        return bajt;
    };
    for (const double eltolas : {0.0, 1e-9}) {
        SCOPED_TRACE(eltolas);
        const Feladvany kevesebb = pontos(3000, eltolas);
        const Feladvany tobb = pontos(6000, eltolas);
        ASSERT_EQ(masodikSorok(kevesebb) == 0, eltolas == 0);
        const std::string kep = kepe(tobb);
        ASSERT_EQ(darab(kep, "<circle class=\"p\""), 6000U + 1);  // and the key's
        EXPECT_LE(kep.size() - kepe(kevesebb).size(),
                  3000 * svgKoltseg.pontJel() + masodikSorok(tobb) - masodikSorok(kevesebb));
    }
    for (const bool valasz : {true, false}) {
        SCOPED_TRACE(valasz ? "outlines after the answer" : "failing outlines and evidence");
        const std::string kep = kepe(racsKorok(1000, valasz));
        ASSERT_EQ(hol(kep, "korkod"), std::string::npos);  // every outline in vector
        EXPECT_LE(kep.size() - kepe(racsKorok(500, valasz)).size(),
                  500 * (svgKoltseg.korvonal() + (valasz ? 0 : svgKoltseg.kivulJel())));
    }
}

TEST(RajzTest, PicturesNearEveryLimitStayWithinTheBudget) {
    // Points that each take a pixel and a long text, with circles that all fail.
    const auto eset = [](int pontok, int korok) {
        Feladvany f;
        f.pontFajl = std::string(200, 'p');
        f.korFajl = std::string(200, 'k');
        for (int i = 0; i < pontok; ++i) {
            const int sor = i / 100;
            f.pontok.push_back(Pont(-123.456789 - i % 100 * 1.0001, 987.654321 + sor * 1.0001));
        }
        for (int i = 0; i < korok; ++i) {
            const int sor = i / 45;
            f.korok.push_back(Kor(-123.456789 - i % 45 * 2.2, 987.654321 + sor * 2.2, 0.7));
        }
        return f;
    };
    const std::pair<int, int> esetek[] = {{10000, 0},   {10000, 60},  {9000, 300},
                                          {8000, 2000}, {5000, 2000}, {10001, 1999},
                                          {20000, 999}, {100, 2001},  {100, 1900}};
    for (const auto& [pontok, korok] : esetek) {
        SCOPED_TRACE(std::to_string(pontok) + " points, " + std::to_string(korok) + " circles");
        EXPECT_LE(kepe(eset(pontok, korok)).size(), svgKeret);
    }
    // A density with nearly the most points kept above it, each with long shortest forms,
    // beside the haze of failing circles.
    Feladvany f = eset(0, 0);
    for (int i = 0; i < 2500; ++i) {
        const int sor = i / 50;
        f.korok.push_back(Kor(i % 50 * 1.6 - 40, sor * 1.6 - 40, 0.7));
    }
    std::mt19937 veletlen(3);
    std::uniform_real_distribution<double> tomb(-40, 40);
    for (int i = 0; i < 60000; ++i) {
        f.pontok.push_back(Pont(tomb(veletlen), tomb(veletlen)));
    }
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            const double x = -140 + i * 9.0 + 0.123456789123;
            const double y = -140 + j * 9.0 + 0.987654321987;
            if (std::fabs(x) > 45 || std::fabs(y) > 45) {
                f.pontok.push_back(Pont(x, y));
            }
        }
    }
    const std::string kep = kepe(f);
    EXPECT_NE(kep.find(">A suruseg folott pontkent: 9"), std::string::npos);
    EXPECT_LE(kep.size(), svgKeret);
}

TEST(RajzTest, TheSameInputGivesTheSameBytes) {
    Feladvany f;
    for (int i = 0; i < 300; ++i) {
        f.pontok.push_back(Pont(i % 17 * 0.37, i % 23 * 0.91));
    }
    f.korok = {Kor(3, 10, 5), Kor(2, 9, 30)};
    EXPECT_EQ(kepe(f), kepe(f));
}

}  // namespace
