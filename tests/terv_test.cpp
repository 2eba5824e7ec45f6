// Unit tests of the picture's plan, read without any SVG and decided within a budget of
// the tests' own: what each point and circle becomes, merged marks with their counts and
// the circles they stand for, the evidence, the labels' places, the decision between the
// marks one by one and the aggregates at its edges, and the key's kinds from what the plan
// holds.
#include "terv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "buborek.h"
#include "dontes.h"
#include "koltseg.h"
#include "pontjelek.h"
#include "suruseg.h"
#include "szovegek.h"

namespace {

// A budget of round figures, so that the decision's edges can be counted by hand: a
// density costs 30000 + 40 * 40 + 1000 * 5 = 36600, the haze's raster 30000, and text
// twice its bytes, as an output that is not the SVG may count it.
class TesztKoltseg : public Koltseg {
public:
    explicit TesztKoltseg(std::size_t keret = 1000000) : keret_(keret) {}
    std::size_t keret() const override { return keret_; }
    std::size_t alap(std::size_t nevBajt) const override { return 10000 + nevBajt; }
    std::size_t pontJel() const override { return 10; }
    std::size_t korvonal() const override { return 40; }
    std::size_t tok() const override { return 20; }
    std::size_t kivulJel() const override { return 50; }
    std::size_t kiemeltPont() const override { return 5; }
    std::size_t talalat() const override { return 1; }
    std::size_t raszter() const override { return 30000; }
    std::size_t durvaCella() const override { return 1; }
    std::size_t szoveg(std::size_t bajt) const override { return 2 * bajt; }

private:
    std::size_t keret_;
};
static_assert(durvaRacsMeret == 40, "the density's cost above counts 40 x 40 coarse cells");

const TesztKoltseg koltseg;

const double nan = std::numeric_limits<double>::quiet_NaN();

Feladvany feladvany(std::vector<Pont> pontok, std::vector<Kor> korok) {
    Feladvany f;
    f.pontFajl = "p.txt";
    f.korFajl = "k.txt";
    f.pontok = std::move(pontok);
    f.korok = std::move(korok);
    return f;
}

std::vector<std::size_t> korai(const std::vector<KorJel>& jelek) {
    std::vector<std::size_t> i;
    i.reserve(jelek.size());
    for (const KorJel& j : jelek) {
        i.push_back(j.kor);
    }
    return i;
}

TEST(TervTest, TheWorkedExampleIsThreeDotsTwoOutlinesAndTheAnswerOnTop) {
    const Feladvany f = feladvany({Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)},
                                  {Kor(0, 0, 2), Kor(0, 0, 5), Kor(1, 1, 7.5)});
    const Terv t = tervez(f, koltseg);
    EXPECT_EQ(t.valasz.kor, std::optional<std::size_t>(1));
    ASSERT_EQ(t.pontok.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.pontok[i].pont, i);
        EXPECT_EQ(t.pontok[i].darab, 1U);
        EXPECT_DOUBLE_EQ(t.pontok[i].x, t.vaszon.m.oldalX(f.pontok[i].x));
        EXPECT_DOUBLE_EQ(t.pontok[i].y, t.vaszon.m.oldalY(f.pontok[i].y));
    }
    // The answer is not among the outlines; the first circle failed the test at (3,4),
    // which its line shows, the third was never examined.
    EXPECT_EQ(korai(t.korok), (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(t.korok[0].szukseges.has_value());
    EXPECT_FALSE(t.korok[1].szukseges.has_value());
    ASSERT_EQ(t.kivul.size(), 1U);
    EXPECT_EQ(t.kivul[0].kor, 0U);
    EXPECT_EQ(t.kivul[0].pont, 1U);
    EXPECT_NE(t.kivul[0].hover.find("\n1. kor: a kozeppontja korul r=5 sugarral"),
              std::string::npos);
    EXPECT_EQ(t.szamlalok.vektorMagyarazott, 1U);
    ASSERT_TRUE(t.valaszKor.has_value());
    EXPECT_DOUBLE_EQ(t.valaszKor->r, t.vaszon.m.hossz(5));
    ASSERT_TRUE(t.valaszCimke.has_value());
    EXPECT_EQ(t.valaszCimke->kor, 1U);
    ASSERT_EQ(t.szamok.size(), 2U);
    EXPECT_FALSE(t.suruseg || t.kod);
    EXPECT_EQ(t.jelfajtak(),
              (std::vector<Jelfajta>{Jelfajta::valasz, Jelfajta::kor, Jelfajta::pont,
                                     Jelfajta::kivul, Jelfajta::legkisebb, Jelfajta::szukseges}));
}

// Points and circles over several of the pieces that the long loops take them in, a view
// that leaves out half of each, and points that cannot be drawn among them: every piece
// counts, and none twice.
TEST(TervTest, ManyPointsAndCirclesInAViewAreCountedAcrossPieces) {
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    pontok.reserve(9000);
    korok.reserve(9000);
    for (int i = 0; i < 9000; ++i) {
        const int sor = i / 90;
        const double x = i % 90;  // the pieces' ends in view
        const double y = sor;
        pontok.push_back(i % 1000 == 7 ? Pont(nan, y) : Pont(x, y));
        korok.emplace_back(Pont(x, y), 0.25);
    }
    Feladvany f = feladvany(pontok, korok);
    f.nezet = Nezet{0, 0, 49, 99};
    const Terv t = tervez(f, koltseg);
    EXPECT_EQ(t.szamlalok.kimaradtPont, 9U);
    EXPECT_EQ(t.szamlalok.nezetenKivulPont, 3996U);
    EXPECT_EQ(t.szamlalok.nezetenKivulKor, 4000U);
    // The dots of the points in view, each on its own pixel, in the order read.
    ASSERT_EQ(t.pontok.size(), 4995U);
    EXPECT_EQ(t.pontok.front().pont, 0U);
    EXPECT_EQ(t.pontok.back().pont, 8959U);
}

TEST(TervTest, PointsOnOnePixelAreOneDotThatCountsThem) {
    std::vector<Pont> pontok(300, Pont(1, 1));
    pontok.push_back(Pont(50, -30));
    pontok.push_back(Pont(nan, 0));
    const Feladvany f = feladvany(pontok, {});
    const Terv t = tervez(f, koltseg);
    ASSERT_EQ(t.pontok.size(), 2U);
    EXPECT_EQ(t.pontok[0].pont, 0U);
    EXPECT_EQ(t.pontok[0].darab, 300U);
    EXPECT_EQ(t.pontok[1].pont, 300U);
    EXPECT_EQ(t.pontok[1].darab, 1U);
    EXPECT_EQ(t.szamlalok.osszevontPont, 299U);
    EXPECT_EQ(t.szamlalok.kimaradtPont, 1U);
    // The dot of 300 is larger, and its hover counts them.
    EXPECT_DOUBLE_EQ(t.pontok[1].r, pontSugar);
    EXPECT_GT(t.pontok[0].r, 1.5 * pontSugar);
    EXPECT_EQ(pontHoverSor(f.pontok, t.pontok[0]),
              "(1,1) \u00d7"
              "300");
    EXPECT_EQ(pontHoverSor(f.pontok, t.pontok[1]), "");
    // Its count beside it, as it stands for many.
    ASSERT_EQ(t.pontDarabok.size(), 1U);
    EXPECT_EQ(t.pontDarabok[0].szoveg,
              "\u00d7"
              "300");
}

// A dot's hover lists the distinct points it stands for, with their copies; beyond
// legtobbKulonbozo their count and ranges.
TEST(TervTest, AMergedDotTellsItsPointsApart) {
    std::vector<Pont> pontok{Pont(0, 0),       Pont(100, 100),   Pont(50, 50),
                             Pont(50, 50.001), Pont(50.002, 50), Pont(50, 50.001)};
    const Feladvany f = feladvany(pontok, {});
    const Terv t = tervez(f, koltseg);
    ASSERT_EQ(t.pontok.size(), 3U);
    EXPECT_EQ(pontHoverSor(f.pontok, t.pontok[2]),
              "4 pont egy jelben:\n(50,50)\n(50,50.001) \u00d7"
              "2\n(50.002,50)");
    for (std::size_t i = 0; i < legtobbKulonbozo; ++i) {
        pontok.push_back(Pont(50, 50 + 1e-9 * static_cast<double>(i + 1)));
    }
    const Feladvany sok = feladvany(pontok, {});
    const Terv ts = tervez(sok, koltseg);
    EXPECT_EQ(pontHoverSor(sok.pontok, ts.pontok[2]),
              "12 pont egy jelben, x: 50 .. 50.002, y: 50 .. 50.001");
}

// A dot's area grows with the logarithm of its count, within bounds.
TEST(TervTest, AMergedDotGrowsWithTheLogarithmOfItsCount) {
    EXPECT_DOUBLE_EQ(jelSugar(3, 1), 3);
    EXPECT_DOUBLE_EQ(jelSugar(3, 10), 3 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(jelSugar(3, 1000), 6);
    EXPECT_DOUBLE_EQ(jelSugar(1.5, 1000000), 3.75);  // the bound
    EXPECT_DOUBLE_EQ(jelSugar(1.5, 1000000000), 3.75);
    for (std::size_t n = 1; n < 100000000; n = n * 3 + 1) {
        EXPECT_LE(jelSugar(3, n), jelSugar(3, n * 3 + 1));
    }
}

TEST(TervTest, DotsAreTheDistinctPixelsOfThePointsAndCountThemAll) {
    std::mt19937 veletlen(3);
    std::uniform_real_distribution<double> koord(-50, 50);
    std::vector<Pont> pontok;
    pontok.reserve(3000);
    for (int i = 0; i < 3000; ++i) {
        // Rounded to a coarse grid, so that many share a pixel.
        pontok.push_back(Pont(std::round(koord(veletlen)), std::round(koord(veletlen))));
    }
    const Terv t = tervez(feladvany(pontok, {}), koltseg);
    KeppontHalmaz latott;
    std::size_t kulonbozo = 0;
    for (const Pont& p : pontok) {
        kulonbozo += latott.uj(t.vaszon.m.oldalX(p.x), t.vaszon.m.oldalY(p.y));
    }
    ASSERT_LT(kulonbozo, pontok.size());
    EXPECT_EQ(t.pontok.size(), kulonbozo);
    std::size_t osszes = 0;
    for (const PontJel& j : t.pontok) {
        osszes += j.darab;
    }
    EXPECT_EQ(osszes, pontok.size());
    EXPECT_EQ(t.szamlalok.osszevontPont, pontok.size() - kulonbozo);
}

TEST(TervTest, CirclesOnTheSamePixelsAreOneOutlineThatCountsThem) {
    // Two equal circles, one apart, and two too small to see at one centre.
    const Terv t = tervez(
        feladvany({Pont(0, 0), Pont(0.9, 0)}, {Kor(0, 0, 0.5), Kor(0, 0, 0.5), Kor(0.2, 0, 1),
                                               Kor(0.4, 0.4, 1e-9), Kor(0.4, 0.4, 2e-9)}),
        koltseg);
    EXPECT_EQ(t.valasz.kor, std::optional<std::size_t>(2));
    ASSERT_EQ(korai(t.korok), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(t.korok[0].darab, 2U);
    EXPECT_FALSE(t.korok[0].pontkent);
    EXPECT_EQ(t.korok[1].darab, 2U);
    EXPECT_TRUE(t.korok[1].pontkent);
    EXPECT_EQ(t.korok[1].r, korPontSugar);
    EXPECT_EQ(t.szamlalok.osszevontKor, 2U);
    EXPECT_EQ(t.szamlalok.pontkentKor, 2U);
}

// Circles drawn as one outline are numbered together; the evidence of the later ones is
// in the outline's colour and joins its line; the ring where several fail names them all.
TEST(TervTest, CoincidentCirclesKeepTheirNumbersAndTheirEvidenceItsColour) {
    const Terv t = tervez(
        feladvany({Pont(0, 0), Pont(2, 0)}, {Kor(0, 0, 0.5), Kor(0, 0, 0.5), Kor(0.2, 0, 1)}),
        koltseg);
    ASSERT_FALSE(t.valasz.kor.has_value());
    ASSERT_EQ(korai(t.korok), (std::vector<std::size_t>{0, 2}));
    ASSERT_EQ(t.kivul.size(), 2U);
    EXPECT_EQ(t.kivul[0].kor, 0U);
    EXPECT_EQ(t.kivul[0].tobbi, (std::vector<std::size_t>{1}));
    EXPECT_EQ(t.kivul[0].szin, t.korok[0].szin);
    EXPECT_EQ(t.kivul[1].kor, 2U);
    ASSERT_EQ(t.gyuruk.size(), 1U);
    EXPECT_EQ(t.gyuruk[0].korok, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(t.gyuruk[0].pont, 1U);
    ASSERT_EQ(t.szamok.size(), 2U);
    EXPECT_EQ(szamCimke(t.szamok[0].kor, t.szamok[0].tobbi, t.szamok[0].darab), "1., 2.");
    EXPECT_EQ(t.gyuruk[0].darab, 3U);
    EXPECT_EQ(szamCimke(4, {5, 6, 7, 8}, 5), "5., 6., 7. +2");
    EXPECT_EQ(szamCimke(4, {5, 6, 7}, 4), "5., 6., 7., 8.");
    EXPECT_EQ(szamCimke(4, {5, 6}, 1000), "5., 6., 7. +997");
}

TEST(TervTest, WithoutAnAnswerEachFailingCircleHasItsEvidenceAndItsNeededRadius) {
    const Feladvany f =
        feladvany({Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)}, {Kor(0, 0, 2), Kor(3, 4, 1)});
    const Terv t = tervez(f, koltseg);
    EXPECT_FALSE(t.valasz.kor.has_value());
    EXPECT_FALSE(t.valaszKor || t.valaszCimke);
    ASSERT_EQ(t.kivul.size(), 2U);
    EXPECT_EQ(t.kivul[0].kor, 0U);
    EXPECT_EQ(t.kivul[0].pont, 1U);
    EXPECT_EQ(t.kivul[1].kor, 1U);
    EXPECT_EQ(t.kivul[1].pont, 0U);
    EXPECT_NE(t.kivul[0].szin, t.kivul[1].szin);
    ASSERT_EQ(t.gyuruk.size(), 2U);
    EXPECT_EQ(t.gyuruk[0].korok, (std::vector<std::size_t>{0}));
    EXPECT_EQ(t.gyuruk[1].korok, (std::vector<std::size_t>{1}));
    EXPECT_DOUBLE_EQ(t.kivul[0].x1, t.vaszon.m.oldalX(3));
    ASSERT_EQ(t.szamok.size(), 2U);
    for (const Cimke& c : t.szamok) {
        ASSERT_TRUE(c.szukseges.has_value());
        EXPECT_DOUBLE_EQ(*c.szukseges, szuksegesSugar(f.korok[c.kor].getkp(), t.burok));
        // Within the plot area.
        EXPECT_GT(c.hely.x, t.vaszon.bal());
        EXPECT_LT(c.hely.y, t.vaszon.also());
    }
    EXPECT_EQ(t.jelfajtak(), (std::vector<Jelfajta>{Jelfajta::kor, Jelfajta::pont, Jelfajta::kivul,
                                                    Jelfajta::legkisebb, Jelfajta::szukseges}));
}

TEST(TervTest, BeyondTheLimitsThePointsAreADensityAndTheCirclesAHaze) {
    std::vector<Pont> pontok;
    for (int i = 0; i < 120; ++i) {
        for (int j = 0; j < 100; ++j) {
            pontok.push_back(Pont(i, j));
        }
    }
    std::vector<Kor> korok;
    for (std::size_t i = 0; i <= legtobbKorvonal; ++i) {
        const std::size_t sor = i / 100;
        korok.push_back(Kor(static_cast<double>(i % 100), static_cast<double>(sor), 3));
    }
    korok.push_back(Kor(60, 50, 200));
    const Terv t = tervez(feladvany(pontok, korok), koltseg);
    EXPECT_TRUE(t.dontes.pontSuruseg && t.dontes.korKod);
    EXPECT_TRUE(t.pontok.empty());
    ASSERT_TRUE(t.suruseg.has_value());
    EXPECT_EQ(t.szamlalok.surusegPont, pontok.size());
    ASSERT_TRUE(t.kod.has_value());
    // Every circle before the answer failed: the first ones keep their outline and line in
    // vector, within the budget, the rest are in the haze, their lines too.
    EXPECT_FALSE(t.korok.empty());
    EXPECT_LE(t.korok.size(), t.dontes.vektorKor);
    std::size_t vektorban = 0;
    for (const KorJel& k : t.korok) {
        vektorban += k.darab;
    }
    EXPECT_EQ(t.szamlalok.kodKor + vektorban, legtobbKorvonal + 1);
    EXPECT_EQ(t.szamlalok.vektorMagyarazott + t.szamlalok.kodMagyarazott, legtobbKorvonal + 1);
    EXPECT_GT(t.szamlalok.kodSzakasz, 0U);
    // Above the density the hull's four corners stay dots, and the first points outside of
    // the circles in vector: every point of the grid stands alone, too many to pick from.
    EXPECT_GE(t.kiemelt.size(), 4U);
    for (const KivulJel& k : t.kivul) {
        const Pont& p = pontok[k.pont];
        EXPECT_TRUE(std::any_of(t.kiemelt.begin(), t.kiemelt.end(), [&](const PontJel& q) {
            return q.x == t.vaszon.m.oldalX(p.x) && q.y == t.vaszon.m.oldalY(p.y);
        }));
    }
    EXPECT_EQ(t.jelfajtak(),
              (std::vector<Jelfajta>{Jelfajta::valasz, Jelfajta::kor, Jelfajta::kod, Jelfajta::pont,
                                     Jelfajta::suruseg, Jelfajta::kivul, Jelfajta::legkisebb,
                                     Jelfajta::szukseges}));
}

// Above the density the points that carry the argument stay dots: the first point outside
// each explained circle, the hull's corners, and a point alone far from the crowd.
TEST(TervTest, AboveTheDensityTheArgumentsPointsStayDots) {
    std::vector<Pont> pontok;
    for (int i = 0; i < 20000; ++i) {
        const int sor = i / 200;
        pontok.push_back(Pont(i % 200 * 0.5, sor * 0.5));  // 2 px apart: none alone
    }
    pontok.push_back(Pont(-60, -40));
    const Terv t = tervez(feladvany(pontok, {Kor(50, 25, 10), Kor(20, 20, 5)}), koltseg);
    ASSERT_TRUE(t.suruseg.has_value());
    ASSERT_EQ(t.kivul.size(), 2U);
    std::vector<std::pair<double, double>> kiemelt;
    for (const PontJel& p : t.kiemelt) {
        kiemelt.emplace_back(p.x, p.y);
    }
    const Lekepezes& m = t.vaszon.m;
    const auto van = [&](const Pont& p) {
        return std::find(kiemelt.begin(), kiemelt.end(),
                         std::make_pair(m.oldalX(p.x), m.oldalY(p.y))) != kiemelt.end();
    };
    EXPECT_TRUE(van(pontok[t.kivul[0].pont]));
    EXPECT_TRUE(van(pontok[t.kivul[1].pont]));
    for (const Pont& p : t.burok) {
        EXPECT_TRUE(van(p)) << p.x << " " << p.y;
    }
    EXPECT_TRUE(van(Pont(-60, -40)));
    EXPECT_LE(t.kiemelt.size(), 2 + t.burok.size());
}

// Each edge of the decision, one unit within it and one past it; `keret` 100000 leaves 90000
// beside what every picture has, 1e6 leaves 990000.
TEST(TervTest, TheDecisionKeepsWithinTheBudgetToItsLastUnit) {
    struct Eset {
        const char* mi;
        std::size_t keret, pontJelek, korvonalak, kivulJelek, nevBajt, hoverBajt;
        bool suruseg, kod;
        std::size_t vektorKor;
    };
    const Eset esetek[] = {
        {"nothing", 100000, 0, 0, 0, 0, 0, false, false, 0},
        {"dots fill the budget", 100000, 9000, 0, 0, 0, 0, false, false, 0},
        // Past it, no haze keeps them: dots that leave the haze's raster no room are a
        // density, beside which the budget keeps its limit of outlines.
        {"a byte of their hovers more", 100000, 9000, 0, 0, 0, 1, true, true, 100},
        {"the names take their bytes", 100000, 8999, 0, 0, 10, 0, false, false, 0},
        {"a byte of the names more", 100000, 8999, 0, 0, 11, 0, true, true, 100},
        {"dots up to their limit", 1000000, legtobbPontJel, 0, 0, 0, 0, false, false, 0},
        {"a dot more: density", 1000000, legtobbPontJel + 1, 0, 0, 0, 0, true, false, 0},
        {"outlines up to their limit", 1000000, 0, legtobbKorvonal, 0, 0, 0, false, false, 0},
        {"an outline more: haze", 1000000, 0, legtobbKorvonal + 1, 0, 0, 0, false, true, 100},
        {"dots, outlines and evidence fill it", 100000, 1000, 1000, 800, 0, 0, false, false, 0},
        // 55000 of dots and the haze's 30000 leave 5000, for 55 outlines of 40 with their
        // evidence of 50.
        {"evidence past it: haze, dots stay", 100000, 5500, 1000, 801, 0, 0, false, true, 55},
        {"dots leave the haze's raster just room", 100000, 6000, 1000, 0, 0, 0, false, true, 0},
        {"one dot more: density too", 100000, 6001, 1000, 0, 0, 0, true, true, 100},
        // 75000 less the density's 36600 and the haze's 30000 leave 8400: over the density
        // an outline takes its casing too, 40 + 20 + 50 a circle in vector.
        {"beside the density outlines pay their casing", 100000, legtobbPontJel + 1,
         legtobbKorvonal + 1, 0, 15000, 0, true, true, 76},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        const RetegDontes d = retegDontes(TesztKoltseg(e.keret), e.pontJelek, e.korvonalak,
                                          e.kivulJelek, e.nevBajt, e.hoverBajt);
        EXPECT_EQ(d.pontSuruseg, e.suruseg);
        EXPECT_EQ(d.korKod, e.kod);
        EXPECT_EQ(d.vektorKor, e.vektorKor);
    }
}

// The hovers' second lines are paid for in the budget's own unit of text: a hundred dots
// that fill it exactly with the listing's six digits, and the same dots a ten-millionth
// off, whose hovers tell them apart on a second line each, which tips it.
TEST(TervTest, TheHoversSecondLinesArePaidForInTheBudget) {
    const auto pontok = [](double eltolas) {
        std::vector<Pont> p;
        p.reserve(100);
        for (int i = 0; i < 100; ++i) {
            p.push_back(Pont(10 * i + eltolas, 0));
        }
        return p;
    };
    // The names, "p.txt" and "k.txt", take 10; the dots 100 x 10.
    const TesztKoltseg pontosan(10000 + 10 + 1000);
    const Terv kerek = tervez(feladvany(pontok(0), {}), pontosan);
    EXPECT_FALSE(kerek.dontes.pontSuruseg || kerek.dontes.korKod);
    ASSERT_EQ(kerek.pontok.size(), 100U);
    EXPECT_EQ(kerek.pontok[1].hover, "(10,0)");
    const Terv eltolt = tervez(feladvany(pontok(1e-7), {}), pontosan);
    EXPECT_TRUE(eltolt.dontes.pontSuruseg && eltolt.dontes.korKod);
    EXPECT_TRUE(eltolt.pontok.empty());
    // With room for their second lines and line breaks, twice their bytes, they stay dots
    // with them; a unit less, and they are a density.
    std::size_t masodik = 0;
    for (const Pont& p : pontok(1e-7)) {
        const std::string sor = pontMasodikSor(p);
        masodik += sor.empty() ? 0 : sor.size() + 1;
    }
    ASSERT_GT(masodik, 0U);
    const Terv t =
        tervez(feladvany(pontok(1e-7), {}), TesztKoltseg(10000 + 10 + 1000 + 2 * masodik));
    EXPECT_FALSE(t.dontes.pontSuruseg || t.dontes.korKod);
    ASSERT_EQ(t.pontok.size(), 100U);
    EXPECT_EQ(t.pontok[1].hover, "(10,0)\n(10.0000001,0)");
    const Terv tobb =
        tervez(feladvany(pontok(1e-7), {}), TesztKoltseg(10000 + 10 + 1000 + 2 * masodik - 1));
    EXPECT_TRUE(tobb.dontes.pontSuruseg);
}

}  // namespace
