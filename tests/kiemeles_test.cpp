// Unit tests of the points kept above the density: which cells stand alone, and which
// points become dots, in which order, within the limit.
#include "kiemeles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

bool vanBenne(const std::vector<Pont>& pontok, const Pont& p) {
    return std::any_of(pontok.begin(), pontok.end(),
                       [&](const Pont& q) { return q.x == p.x && q.y == p.y; });
}

// A grid of 10 x 10 cells with counts laid by hand.
Suruseg racsSzamokkal(const std::vector<std::pair<std::size_t, std::uint32_t>>& cellak) {
    Suruseg s;
    s.racs.oszlopok = 10;
    s.racs.sorok = 10;
    s.racs.cella = 2;
    s.darab.assign(100, 0);
    for (const auto& [n, d] : cellak) {
        s.darab[n] = d;
    }
    return s;
}

TEST(KiemelesTest, AnIsolatedCellHoldsOnePointAndNoneAround) {
    const struct {
        const char* nev;
        std::vector<std::pair<std::size_t, std::uint32_t>> cellak;
        std::vector<std::size_t> maganyosak;
    } esetek[] = {
        {"one point alone", {{55, 1}}, {55}},
        {"in a corner of the grid", {{0, 1}, {99, 1}}, {0, 99}},
        {"two in one cell", {{55, 2}}, {}},
        {"neighbours two cells apart", {{55, 1}, {57, 1}}, {}},
        {"four cells apart", {{50, 1}, {54, 1}}, {50, 54}},
        {"beside a crowded cell", {{11, 1}, {33, 40}}, {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        const std::vector<bool> m = maganyosCellak(racsSzamokkal(e.cellak), 3);
        std::vector<std::size_t> kapott;
        for (std::size_t n = 0; n < m.size(); ++n) {
            if (m[n]) {
                kapott.push_back(n);
            }
        }
        EXPECT_EQ(kapott, e.maganyosak);
    }
}

// The lone point among many becomes a dot; the crowd's points do not; the important
// points come first, once a pixel, and the limit holds.
TEST(KiemelesTest, TheLonePointAndTheImportantOnesBecomeDots) {
    std::mt19937 veletlen(2);
    std::normal_distribution<double> eloszlas(0, 10);
    std::vector<Pont> pontok;
    pontok.reserve(50000);
    for (int i = 0; i < 50000; ++i) {
        pontok.emplace_back(eloszlas(veletlen), eloszlas(veletlen));
    }
    const Pont egyedul(90, -70);
    pontok.push_back(egyedul);
    const Lekepezes m(hatarok(pontok, {}));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Pont> fontosak{pontok[7], Pont(nan, 0), pontok[7], pontok[8]};

    const std::vector<Pont> kiemelt = kiemeltPontok(fontosak, pontok, s, m, 1000);
    ASSERT_GE(kiemelt.size(), 3U);
    EXPECT_TRUE(kiemelt[0].x == pontok[7].x && kiemelt[0].y == pontok[7].y);
    EXPECT_TRUE(kiemelt[1].x == pontok[8].x && kiemelt[1].y == pontok[8].y);
    EXPECT_TRUE(vanBenne(kiemelt, egyedul));
    // Only the fringe of the crowd stands alone: within two spreads no point does.
    for (std::size_t k = 2; k < kiemelt.size(); ++k) {
        EXPECT_GT(std::hypot(kiemelt[k].x, kiemelt[k].y), 20)
            << kiemelt[k].x << " " << kiemelt[k].y;
    }
    EXPECT_LT(kiemelt.size(), 200U);
    EXPECT_EQ(kiemeltPontok(fontosak, pontok, s, m, 2).size(), 2U);
    EXPECT_FALSE(vanBenne(kiemeltPontok({}, pontok, s, m, 1000), pontok[7]));
}

// Where most points stand apart (a sparse grid), picking some would mislead: none of the
// isolated ones is kept when they do not all fit, the important ones still are.
TEST(KiemelesTest, IsolatedPointsAreKeptAllOrNone) {
    std::vector<Pont> pontok;
    pontok.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        pontok.emplace_back(i % 50, i / 50);  // some 16 px apart
    }
    const Lekepezes m(hatarok(pontok, {}));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2));
    EXPECT_EQ(kiemeltPontok({}, pontok, s, m, 2000).size(), 2000U);
    const std::vector<Pont> kevesebb = kiemeltPontok({pontok[70]}, pontok, s, m, 1999);
    ASSERT_EQ(kevesebb.size(), 1U);
    EXPECT_TRUE(vanBenne(kevesebb, pontok[70]));
    // An important point's own cell is not counted twice.
    EXPECT_EQ(kiemeltPontok({pontok[70]}, pontok, s, m, 2000).size(), 2000U);
}

}  // namespace
