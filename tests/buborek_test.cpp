// Unit tests of the hover texts' second lines: the shortest forms where the listing's six
// digits merge values, nothing where they do not, and a dot's count; and their lengths,
// which the budget reads without the texts, counted just as the texts are written.
#include "buborek.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "szovegek.h"

namespace {

TEST(BuborekTest, APointsSecondLineTellsItApart) {
    const struct {
        Pont p;
        std::size_t darab;
        const char* sor;
    } esetek[] = {
        {Pont(0, 0), 1, ""},
        {Pont(-1, 2.5), 1, ""},
        {Pont(1000000000.5, 1e9), 1, "(1000000000.5,1e+09)"},
        {Pont(1e9 - 3.25, 1e9 + 4), 1, "(999999996.75,1000000004)"},
        {Pont(5, 5.000000000000001), 1, "(5,5.000000000000001)"},
        {Pont(0.1 + 0.2, 0), 1, "(0.30000000000000004,0)"},
        {Pont(1, 1), 999999,
         "(1,1) \u00d7"
         "999999"},
        {Pont(1e9 + 0.5, 2), 2,
         "(1000000000.5,2) \u00d7"
         "2"},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(pontMasodikSor(e.p, e.darab), e.sor) << e.p.x << " " << e.p.y;
    }
}

TEST(BuborekTest, ACirclesSecondLineTellsItApart) {
    EXPECT_EQ(korMasodikSor(Kor(0, 0, 5)), "");
    EXPECT_EQ(korMasodikSor(Kor(1e9 + 0.25, 1e9, 3)), "kp=(1000000000.25,1e+09) r=3");
    EXPECT_EQ(korMasodikSor(Kor(0, 0, 0.29000000000000004)), "kp=(0,0) r=0.29000000000000004");
}

TEST(BuborekTest, TwoLinesOnlyWhenThereIsASecond) {
    EXPECT_EQ(ketSor("(0,0)", ""), "(0,0)");
    EXPECT_EQ(ketSor("(1e+09,1e+09)", "(1000000000.5,1e+09)"),
              "(1e+09,1e+09)\n(1000000000.5,1e+09)");
}

// Numbers whose two forms agree, differ, or are extreme; and doubles of every digit count.
std::vector<double> szamok() {
    std::vector<double> v{0,
                          -0.0,
                          2.5,
                          -1,
                          123456.5,
                          1000000000.5,
                          1e9,
                          0.1 + 0.2,
                          1e-300,
                          -4.9e-324,
                          std::numeric_limits<double>::max(),
                          5.000000000000001};
    std::mt19937 veletlen(39);
    std::uniform_real_distribution<double> hol(-1e3, 1e3);
    for (int i = 0; i < 12; ++i) {
        v.push_back(hol(veletlen));
        v.push_back(static_cast<double>(static_cast<int>(hol(veletlen))) / 8);
    }
    return v;
}

TEST(BuborekTest, ALinesLengthIsCountedAsItsTextIsWritten) {
    const std::vector<double> v = szamok();
    for (const double x : v) {
        for (const double y : v) {
            for (const std::size_t darab : {std::size_t{1}, std::size_t{2}, std::size_t{999999}}) {
                const std::string sor = pontMasodikSor(Pont(x, y), darab);
                Hossz h;
                EXPECT_EQ(pontMasodikSorIr(h, Pont(x, y), darab), !sor.empty()) << x << " " << y;
                EXPECT_EQ(h.size(), sor.size()) << x << " " << y << " " << darab;
            }
            for (const double r : {2.5, 0.29000000000000004, 1e9 + 0.5, 4.9e-324}) {
                const std::string sor = korMasodikSor(Kor(x, y, r));
                Hossz h;
                EXPECT_EQ(korMasodikSorIr(h, Kor(x, y, r)), !sor.empty()) << x << " " << y;
                EXPECT_EQ(h.size(), sor.size()) << x << " " << y << " " << r;
            }
        }
    }
}

// A merged dot's hover, counted for the budget and composed for the page: one point, the
// distinct points with their copies (some whose listing says it all), and their ranges.
TEST(BuborekTest, ADotsHoverIsCountedAsItIsWritten) {
    const std::vector<Pont> pontok{Pont(50, 50), Pont(50, 50.001), Pont(1e9 + 0.5, 1e9),
                                   Pont(0.1 + 0.2, -3), Pont(2, 2)};
    const auto jel = [](std::size_t darab, Kulonbozok k) {
        PontJel j;
        j.darab = darab;
        j.kulonbozok = std::move(k);
        return j;
    };
    const std::vector<PontJel> jelek{
        jel(1, {{{0, 1}}, false, 50, 50, 50, 50}),
        jel(1, {{{2, 1}}, false, 1e9, 1e9, 1e9, 1e9}),
        jel(3, {{{0, 3}}, false, 50, 50, 50, 50}),
        jel(7, {{{0, 2}, {1, 1}, {2, 3}, {3, 1}}, false, 50, 1e9, -3, 1e9}),
        jel(12, {{{0, 1}, {4, 1}}, true, 0.30000000000000004, 1e9 + 0.5, -3, 1e9}),
    };
    for (const PontJel& j : jelek) {
        const std::string sor = pontHoverSor(pontok, j);
        EXPECT_EQ(pontHoverSorHossz(pontok, j), sor.size()) << sor;
        const std::string hover = pontHover(pontok, j);
        EXPECT_EQ(pontHoverHossz(pontok, j), hover.size()) << hover;
        EXPECT_EQ(hover, ketSor(pontSzoveg(pontok[j.pont]), sor));
    }
    EXPECT_EQ(pontHoverSor(pontok, jelek[0]), "");
    EXPECT_EQ(pontHoverSor(pontok, jelek[3]),
              "7 pont egy jelben:\n(50,50) \u00d7"
              "2\n(50,50.001)\n(1000000000.5,1e+09) \u00d7"
              "3\n(0.30000000000000004,-3)");
}

}  // namespace
