// Unit tests of the points' density: the grid over the plot, the counts per cell against
// a plain recount, the logarithmic classes and their colours, the coarse hover grid, and
// the way back from the page to the plane.
#include "suruseg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Neither less than, equal to nor greater than any number, so a range check has to refuse it
// explicitly before a coordinate becomes an index.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The cloud is half as tall as it is wide (standard deviations 10 and 5). The tests that use it
// recount the same points, so their expectations do not depend on the exact values drawn.
std::vector<Pont> veletlenPontok(std::size_t darab, unsigned mag) {
    std::mt19937 veletlen(mag);
    std::normal_distribution<double> eloszlas(0, 10);
    std::vector<Pont> pontok;
    for (std::size_t i = 0; i < darab; ++i) {
        pontok.emplace_back(eloszlas(veletlen), eloszlas(veletlen) / 2);
    }
    return pontok;
}

// Perceived lightness as a weighted sum; enough to order the palette's colours.
double vilagossag(const PalettaSzin& sz) {
    // The weights sum to 1, so a grey keeps its channel value: (200, 200, 200) gives 200, the
    // scale on which the limit for the first class is set.
    return 0.2126 * sz.r + 0.7152 * sz.g + 0.0722 * sz.b;
}

TEST(SurusegTest, GridCoversThePlotAreaAndItsEdges) {
    const Lekepezes m(hatarok({Pont(0, 0), Pont(10, 3)}, {}));
    for (const double cella : {1.0, 2.0, 3.0, 7.5}) {
        SCOPED_TRACE(cella);
        const Racs r = Racs::rajzTerulet(m, cella);
        EXPECT_EQ(r.bal, m.balMargo());
        EXPECT_EQ(r.fent, m.felsoMargo());
        // This and the next check pin the number of columns to the width divided by the cell,
        // rounded up: a width of 100 with cells of 7.5 needs 14 columns, as 105 reaches 100 and
        // 97.5 does not. The rows follow the same rule.
        EXPECT_GE(static_cast<double>(r.oszlopok) * cella, m.rajzSzelesseg());
        EXPECT_LT(static_cast<double>(r.oszlopok - 1) * cella, m.rajzSzelesseg());
        EXPECT_GE(static_cast<double>(r.sorok) * cella, m.rajzMagassag());
        EXPECT_LT(static_cast<double>(r.sorok - 1) * cella, m.rajzMagassag());

        // Starting from 99 shows that the call really writes both indices; zeros would match the
        // expected first cell even if it left them alone.
        std::size_t i = 99;
        std::size_t j = 99;
        ASSERT_TRUE(r.cellaja(r.bal, r.fent, i, j));
        EXPECT_EQ(std::make_pair(i, j), std::make_pair(std::size_t{0}, std::size_t{0}));
        // The far edges belong to the last cell. Where the cell divides the width exactly, plain
        // division gives one too many: 100 / 2 is 50, but the last of 50 columns is 49.
        const double jobb = r.bal + m.rajzSzelesseg();
        const double lent = r.fent + m.rajzMagassag();
        ASSERT_TRUE(r.cellaja(jobb, lent, i, j));
        EXPECT_EQ(std::make_pair(i, j), std::make_pair(r.oszlopok - 1, r.sorok - 1));
        // A hundredth outside is enough to catch a conversion that truncates toward zero, which
        // would turn -0.01 / cella into column 0.
        EXPECT_FALSE(r.cellaja(r.bal - 0.01, r.fent, i, j));
        EXPECT_FALSE(r.cellaja(r.bal, r.fent - 0.01, i, j));
        // One whole cell past the grid's right side, since the plot's edge itself is accepted.
        EXPECT_FALSE(r.cellaja(r.bal + cella * static_cast<double>(r.oszlopok + 1), r.fent, i, j));
        EXPECT_FALSE(r.cellaja(nan, r.fent, i, j));
        EXPECT_FALSE(r.cellaja(r.bal, nan, i, j));
    }
}

// The totals come to 5042 points: 5000 random, 40 in one place and two that are not finite, which
// must be counted as left out and not placed in a cell.
TEST(SurusegTest, CountsPerCellMatchAPlainRecount) {
    std::vector<Pont> pontok = veletlenPontok(5000, 1);
    pontok.insert(pontok.end(), 40, Pont(1, 1));  // one crowded cell
    pontok.emplace_back(nan, 0);
    pontok.emplace_back(0, std::numeric_limits<double>::infinity());
    // The non-finite points go into the bounds too, so these must come out finite in spite of
    // them, or the recount would find no usable cells.
    const Lekepezes m(hatarok(pontok, {}));
    const Racs r = Racs::rajzTerulet(m, 2);
    const Suruseg s = surusegSzamol(pontok, m, r);

    // Signed keys and floor let a point just left of or above the grid show up as -1, which the
    // assertions below catch; an unsigned index would wrap and truncation would hide it in cell 0.
    // The divisor 2 is the cell size given to rajzTerulet and must change with it.
    std::map<std::pair<long, long>, std::uint32_t> vart;
    for (const Pont& p : pontok) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            ++vart[{static_cast<long>(std::floor((m.oldalX(p.x) - r.bal) / 2)),
                    static_cast<long>(std::floor((m.oldalY(p.y) - r.fent) / 2))}];
        }
    }
    std::uint32_t legtobb = 0;
    for (const auto& [cella, darab] : vart) {
        ASSERT_GE(cella.first, 0);
        ASSERT_GE(cella.second, 0);
        const auto i = static_cast<std::size_t>(cella.first);
        const auto j = static_cast<std::size_t>(cella.second);
        ASSERT_LT(i, r.oszlopok);
        ASSERT_LT(j, r.sorok);
        // Cells are stored row by row, so the row is multiplied by the number of columns.
        EXPECT_EQ(s.darab[j * r.oszlopok + i], darab);
        legtobb = std::max(legtobb, darab);
    }
    // The loop above looks only at cells that the recount knows. Summing the whole grid also
    // catches counts that landed in other cells.
    std::size_t osszes = 0;
    std::size_t foglalt = 0;
    for (const std::uint32_t d : s.darab) {
        osszes += d;
        foglalt += d > 0;
    }
    EXPECT_EQ(osszes, pontok.size() - 2);
    EXPECT_EQ(s.pontDarab, pontok.size() - 2);
    EXPECT_EQ(s.kimaradt, 2U);
    EXPECT_EQ(foglalt, vart.size());
    EXPECT_EQ(s.foglaltCella, vart.size());
    EXPECT_EQ(s.legtobb, legtobb);
    EXPECT_GE(s.legtobb, 40U);
}

TEST(SurusegTest, ClassesAreLogarithmicContiguousAndEndAtTheLargestCount) {
    struct Eset {
        std::uint32_t legtobb;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> osztalyok;
    };
    // Up to 100 each class starts at a power of two and the last is cut at the largest count. For
    // 1000000 the lower ends agree with its sevenths powers, rounded: 1000000^(3/7) is about 373,
    // giving 370, and 1000000^(4/7) is about 2683, giving 2700.
    const Eset esetek[] = {
        {1, {{1, 1}}},
        {2, {{1, 1}, {2, 2}}},
        {3, {{1, 1}, {2, 3}}},
        {8, {{1, 1}, {2, 3}, {4, 7}, {8, 8}}},
        {25, {{1, 1}, {2, 3}, {4, 7}, {8, 15}, {16, 25}}},
        {100, {{1, 1}, {2, 3}, {4, 7}, {8, 15}, {16, 31}, {32, 63}, {64, 100}}},
        // Beyond powers of two: even steps of the logarithm, two significant digits.
        {1000000,
         {{1, 6},
          {7, 51},
          {52, 369},
          {370, 2699},
          {2700, 18999},
          {19000, 139999},
          {140000, 1000000}}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.legtobb);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> kapott;
        for (const SurusegOsztaly& o : surusegOsztalyok(e.legtobb)) {
            kapott.emplace_back(o.also, o.felso);
        }
        EXPECT_EQ(kapott, e.osztalyok);
    }
    // With no points there is no class at all, so a caller must not take the front of the result
    // unchecked.
    EXPECT_TRUE(surusegOsztalyok(0).empty());
}

TEST(SurusegTest, EveryLargestCountGivesAnOrderedKeyWithTheFloorColourFirst) {
    const PalettaSzin also = surusegOsztalyok(1).front().szin;
    EXPECT_LT(vilagossag(also), 200) << "the single point must show on white";
    // The step grows with the value (1, 2, 3, 5, 7, 10, 14, ...), so small counts are tried
    // densely and millions are still reached in few rounds.
    for (std::uint32_t legtobb = 1; legtobb < 5000000; legtobb += legtobb / 3 + 1) {
        for (const std::size_t legfeljebb : {std::size_t{3}, std::size_t{6}, std::size_t{7}}) {
            SCOPED_TRACE(std::to_string(legtobb) + " / " + std::to_string(legfeljebb));
            // The typical count may be 0 or, for a small legtobb, lie above the largest count; the
            // key must stay well formed in both cases.
            for (const std::uint32_t jellemzo : {0U, 1U, 6U, 15U, legtobb / 2, legtobb}) {
                const auto osztalyok = surusegOsztalyok(legtobb, legfeljebb, jellemzo);
                ASSERT_FALSE(osztalyok.empty());
                EXPECT_LE(osztalyok.size(), legfeljebb);
                EXPECT_EQ(osztalyok.front().also, 1U);
                EXPECT_EQ(osztalyok.back().felso, legtobb);
                EXPECT_EQ(osztalyok.front().szin, also);
                for (std::size_t k = 0; k < osztalyok.size(); ++k) {
                    EXPECT_LE(osztalyok[k].also, osztalyok[k].felso);
                    if (k > 0) {
                        // Together with the first class starting at 1 and the last ending at
                        // legtobb, this puts every count in exactly one class, without gap or
                        // overlap.
                        EXPECT_EQ(osztalyok[k].also, osztalyok[k - 1].felso + 1);
                        EXPECT_LT(vilagossag(osztalyok[k].szin), vilagossag(osztalyok[k - 1].szin));
                    }
                }
            }
        }
    }
}

// A typical count keeps the band around it in one class; below a band that reaches 2 the
// classes are the logarithmic ones.
TEST(SurusegTest, TheTypicalCountsShareOneClass) {
    using Osztalyok = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // The expected bands match the typical count plus or minus twice its square root: 15 gives 7.3
    // to 22.7, so 8-22, and 1000 gives 937-1063. Logarithmic cuts inside the band go, such as 16
    // in the first case. For 25 the band 15-35 is cut at the largest count, 30. For 3 it would
    // reach below 2, so the plain classes stay.
    const struct {
        std::uint32_t legtobb;
        std::uint32_t jellemzo;
        Osztalyok osztalyok;
    } esetek[] = {
        {38, 15, {{1, 1}, {2, 3}, {4, 7}, {8, 22}, {23, 31}, {32, 38}}},
        {38, 3, {{1, 1}, {2, 3}, {4, 7}, {8, 15}, {16, 31}, {32, 38}}},
        {30, 25, {{1, 1}, {2, 3}, {4, 7}, {8, 14}, {15, 30}}},
        {1000000,
         1000,
         {{1, 6},
          {7, 51},
          {52, 936},
          {937, 1063},
          {1064, 18999},
          {19000, 139999},
          {140000, 1000000}}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::to_string(e.legtobb) + " / " + std::to_string(e.jellemzo));
        Osztalyok kapott;
        for (const SurusegOsztaly& o : surusegOsztalyok(e.legtobb, 7, e.jellemzo)) {
            kapott.emplace_back(o.also, o.felso);
        }
        EXPECT_EQ(kapott, e.osztalyok);
    }
}

// Points uniform over the plot at some fifteen a cell (of 4 px, for fewer points): their
// own classes hold nearly every cell in one, where the plain logarithmic ones split them
// at 15/16.
TEST(SurusegTest, UniformDataIsOneShadeNotASpeckle) {
    std::mt19937 veletlen(15);
    std::uniform_real_distribution<double> eloszlas(0, 100);
    std::vector<Pont> pontok;
    pontok.reserve(600000);
    for (int i = 0; i < 600000; ++i) {
        pontok.emplace_back(eloszlas(veletlen), eloszlas(veletlen));
    }
    const Lekepezes m(hatarok(pontok, {}));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 4));
    const std::uint32_t jellemzo = jellemzoDarab(s);
    // The comparison below means something only while the typical count lies near the cut at 16,
    // so the test stops if the plot's size moves it away.
    ASSERT_GE(jellemzo, 12U);
    ASSERT_LE(jellemzo, 18U);
    // Gives the share of the occupied cells that the fullest class holds. Empty cells add nothing,
    // but osztalyIndex is still called with 0 for them and must return a valid index.
    const auto legnagyobbResz = [&](const std::vector<SurusegOsztaly>& osztalyok) {
        std::vector<std::size_t> cellak(osztalyok.size());
        for (const std::uint32_t d : s.darab) {
            cellak[osztalyIndex(osztalyok, d)] += d > 0;
        }
        return static_cast<double>(*std::max_element(cellak.begin(), cellak.end())) /
               static_cast<double>(s.foglaltCella);
    };
    // Counts of uniform points are spread nearly as a Poisson distribution. Around 15, some 95% of
    // them fall in 8-22 but only about 55% in 8-15, which leaves room on both sides of the limits
    // 0.9 and 0.7.
    EXPECT_GE(legnagyobbResz(surusegOsztalyok(s.legtobb, 7, jellemzo)), 0.9);
    EXPECT_LT(legnagyobbResz(surusegOsztalyok(s.legtobb)), 0.7);
}

// The occupied cells hold 1, 1, 3 and 4 points. Of the two middle counts the upper one, 3, is
// expected. Were empty cells included, the median would be pulled toward 0.
TEST(SurusegTest, TypicalCountIsTheMedianOfTheCellsThatHoldAPoint) {
    std::vector<Pont> pontok{Pont(0, 0), Pont(10, 10)};
    pontok.insert(pontok.end(), 3, Pont(5, 5));
    pontok.insert(pontok.end(), 4, Pont(2, 8));
    const Lekepezes m(hatarok(pontok, {}));
    EXPECT_EQ(jellemzoDarab(surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2))), 3U);
    EXPECT_EQ(jellemzoDarab(surusegSzamol({}, m, Racs::rajzTerulet(m, 2))), 0U);
}

TEST(SurusegTest, EachCountFallsInItsClass) {
    // Seven powers of two cover counts up to 127, and 128 would start an eighth, so these two
    // values stand on either side of the change in how classes are cut.
    for (const std::uint32_t legtobb : {1U, 5U, 64U, 127U, 128U, 3000U}) {
        const auto osztalyok = surusegOsztalyok(legtobb);
        for (std::uint32_t d = 1; d <= legtobb; ++d) {
            const SurusegOsztaly& o = osztalyok[osztalyIndex(osztalyok, d)];
            ASSERT_LE(o.also, d) << legtobb;
            ASSERT_GE(o.felso, d) << legtobb;
        }
    }
}

// Palette entry 0 is kept for empty cells, so class k is drawn with entry k + 1. A largest count
// of 9 gives the classes 1, 2-3, 4-7 and 8-9, hence five entries and the indices 1, 1 and 4.
TEST(SurusegTest, RasterMarksEmptyCellsTransparentAndOthersByClass) {
    std::vector<Pont> pontok{Pont(0, 0), Pont(10, 10)};
    pontok.insert(pontok.end(), 9, Pont(5, 5));
    const Lekepezes m(hatarok(pontok, {}));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2));
    const auto osztalyok = surusegOsztalyok(s.legtobb);
    const IndexKep kep = surusegKep(s, osztalyok);
    const std::vector<PalettaSzin> paletta = surusegPaletta(osztalyok);
    ASSERT_EQ(paletta.size(), osztalyok.size() + 1);
    EXPECT_EQ(paletta[0].a, 0);
    ASSERT_EQ(kep.keppontok.size(), s.darab.size());
    // A multiset keeps the two equal indices apart and ignores cell order, so the final comparison
    // also proves that exactly three cells are occupied.
    std::multiset<int> indexek;
    for (std::size_t n = 0; n < s.darab.size(); ++n) {
        if (s.darab[n] == 0) {
            EXPECT_EQ(kep.keppontok[n], 0);
        } else {
            indexek.insert(kep.keppontok[n]);
            EXPECT_EQ(paletta[kep.keppontok[n]],
                      osztalyok[osztalyIndex(osztalyok, s.darab[n])].szin);
        }
    }
    // Two single points in the first class, the nine in the last (8-9).
    EXPECT_EQ(indexek, (std::multiset<int>{1, 1, static_cast<int>(osztalyok.size())}));
}

TEST(SurusegTest, CoarseGridSumsItsFineCellsExactly) {
    const std::vector<Pont> pontok = veletlenPontok(20000, 2);
    const Lekepezes m(hatarok(pontok, {}));
    // Cells of 37 make the fine grid coarse itself: a side of up to 1443 units has fewer than 40
    // of them, and the result must then not have more cells than its source.
    for (const double cella : {2.0, 37.0}) {
        SCOPED_TRACE(cella);
        const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, cella));
        const DurvaRacs d = durvaRacs(s, 40, 40);
        EXPECT_EQ(d.oszlopok(), std::min<std::size_t>(40, s.racs.oszlopok));
        EXPECT_EQ(d.sorok(), std::min<std::size_t>(40, s.racs.sorok));
        EXPECT_EQ(d.oszlopHatar.front(), 0U);
        EXPECT_EQ(d.oszlopHatar.back(), s.racs.oszlopok);
        EXPECT_EQ(d.sorHatar.back(), s.racs.sorok);
        std::uint64_t osszes = 0;
        for (std::size_t j = 0; j < d.sorok(); ++j) {
            for (std::size_t i = 0; i < d.oszlopok(); ++i) {
                // Coarse cell i covers the fine columns from oszlopHatar[i] up to, but not
                // including, oszlopHatar[i + 1]. Strictly rising limits mean that none is empty
                // and no fine cell is summed twice.
                ASSERT_LT(d.oszlopHatar[i], d.oszlopHatar[i + 1]);
                ASSERT_LT(d.sorHatar[j], d.sorHatar[j + 1]);
                std::uint64_t vart = 0;
                for (std::size_t sor = d.sorHatar[j]; sor < d.sorHatar[j + 1]; ++sor) {
                    for (std::size_t o = d.oszlopHatar[i]; o < d.oszlopHatar[i + 1]; ++o) {
                        vart += s.darab[sor * s.racs.oszlopok + o];
                    }
                }
                EXPECT_EQ(d.at(i, j), vart);
                osszes += d.at(i, j);
            }
        }
        EXPECT_EQ(osszes, pontok.size());
    }
}

TEST(SurusegTest, PageGoesBackToThePlane) {
    // An ordinary range, a narrow one far from zero, where subtracting large coordinates could
    // lose digits, and a tiny one.
    const Hatarok esetek[] = {
        hatarok({Pont(0, 0), Pont(300, 120)}, {}),
        hatarok({Pont(1e9 - 5, -3), Pont(1e9 + 5, 3)}, {}),
        hatarok({Pont(-1e-6, -2e-6), Pont(1e-6, 0)}, {}),
    };
    for (const Hatarok& h : esetek) {
        const Lekepezes m(h);
        // The tolerance follows the width of the plane shown, as a fixed one would be meaningless
        // across these cases: 1e-9 would be a visible part of a range of 2e-6.
        const double skala = m.xFelso() - m.xAlso();
        for (const double t : {0.0, 0.25, 0.5, 1.0}) {
            const double x = h.xmin + t * (h.xmax - h.xmin);
            const double y = h.ymin + t * (h.ymax - h.ymin);
            SCOPED_TRACE(x);
            EXPECT_NEAR(sikX(m, m.oldalX(x)), x, 1e-9 * skala);
            EXPECT_NEAR(sikY(m, m.oldalY(y)), y, 1e-9 * skala);
        }
        // The page's y grows downward, so the upper margin answers to the largest y while the left
        // margin answers to the smallest x.
        EXPECT_DOUBLE_EQ(sikX(m, m.balMargo()), m.xAlso());
        EXPECT_DOUBLE_EQ(sikY(m, m.felsoMargo()), m.yFelso());
    }
}

}  // namespace
