// Unit tests of the circle outlines' haze: coverage lies along each outline and nowhere
// else, clipped to the grid, with work bounded by the grid however large the circle; and
// the levels and the grey palette of the raster.
#include "korraszter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pi.h"

namespace {

// A grid of `w` x `h` cells of 2 px from the page's (10, 20).
Racs racs(std::size_t w, std::size_t h) {
    Racs r;
    r.bal = 10;
    r.fent = 20;
    r.cella = 2;
    r.oszlopok = w;
    r.sorok = h;
    return r;
}

double fedesOsszeg(const KorvonalRaszter& k) {
    double osszes = 0;
    for (const std::uint32_t f : k.fedes()) {
        osszes += f;
    }
    return osszes / 256;
}

// Every covered cell lies within a cell and a half of the outline, and every point of the
// outline inside the grid, and at least `szegely` cells from its edges, has a covered
// cell at most one cell away.
void korvonalMenten(const KorvonalRaszter& k, double x, double y, double r, double szegely = 0) {
    const Racs& g = k.racs();
    const double cx = (x - g.bal) / g.cella;
    const double cy = (y - g.fent) / g.cella;
    const double cr = r / g.cella;
    for (std::size_t j = 0; j < g.sorok; ++j) {
        for (std::size_t i = 0; i < g.oszlopok; ++i) {
            if (k.fedes()[j * g.oszlopok + i] > 0) {
                const double d = std::hypot(static_cast<double>(i) + 0.5 - cx,
                                            static_cast<double>(j) + 0.5 - cy);
                ASSERT_NEAR(d, cr, 1.5) << "cell " << i << "," << j;
            }
        }
    }
    const auto fedett = [&](long i, long j) {
        return i >= 0 && j >= 0 && i < static_cast<long>(g.oszlopok) &&
               j < static_cast<long>(g.sorok) &&
               k.fedes()[static_cast<std::size_t>(j) * g.oszlopok + static_cast<std::size_t>(i)] >
                   0;
    };
    for (int fok = 0; fok < 3600; ++fok) {
        const double a = fok * pi / 1800;
        const double px = cx + cr * std::cos(a);
        const double py = cy + cr * std::sin(a);
        if (px < szegely || py < szegely || px >= static_cast<double>(g.oszlopok) - szegely ||
            py >= static_cast<double>(g.sorok) - szegely) {
            continue;
        }
        const auto i = static_cast<long>(std::floor(px));
        const auto j = static_cast<long>(std::floor(py));
        bool van = false;
        for (long di = -1; di <= 1; ++di) {
            for (long dj = -1; dj <= 1; ++dj) {
                van = van || fedett(i + di, j + dj);
            }
        }
        ASSERT_TRUE(van) << "outline at " << px << "," << py << " left out";
    }
}

TEST(KorraszterTest, CoverageFollowsTheOutlineClippedToTheGrid) {
    struct Eset {
        double x;
        double y;
        double r;
        const char* mi;
    };
    // Page pixels; the grid spans x 10..210 and y 20..140.
    const Eset esetek[] = {
        {110, 80, 40, "inside"},
        {110, 80, 3, "a few cells"},
        {10, 20, 50, "on the corner"},
        {110, 80, 100, "cut on every side"},
        {-300, 80, 330, "far, an arc"},
        {110, 2000, 1925, "far below, nearly straight"},
        {110.7, 80.3, 17.9, "off-grid"},
        {110, 1e9 + 100, 1e9, "beyond the whole numbers' reach, nearly straight"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        KorvonalRaszter k(racs(100, 60));
        k.hozzaad(e.x, e.y, e.r);
        EXPECT_EQ(k.korDarab(), 1U);
        EXPECT_GT(fedesOsszeg(k), 0);
        korvonalMenten(k, e.x, e.y, e.r);
    }
}

// The outline as plainly as it can be told, for a centre on a cell's centre or corner:
// for each column, the two cells in which the outline crosses the column's centre line,
// where that cell lies no farther from the centre across than the column along; and so
// for each row, where it lies farther (a cell on the diagonal comes once, from its
// column). A crossing on a cell's edge goes to the cell beyond it from the centre. A
// whole outline's weight, 256, to a cell.
std::vector<std::uint32_t> egyszeruKorvonal(const Racs& g, double cx, double cy, double cr) {
    std::vector<std::uint32_t> f(g.oszlopok * g.sorok, 0);
    const auto tegye = [&](double i, double j) {
        if (i >= 0 && j >= 0 && i < static_cast<double>(g.oszlopok) &&
            j < static_cast<double>(g.sorok)) {
            f[static_cast<std::size_t>(j) * g.oszlopok + static_cast<std::size_t>(i)] += 256;
        }
    };
    // Cells from the centre: the centre's own cell, or the two at a corner, are 0.
    const auto tavolsag = [](double k, double c) {
        return std::fabs(k + 0.5 - c) - (c == std::floor(c) ? 0.5 : 0);
    };
    for (int k = -1000; k < 1000; ++k) {
        const double du = k + 0.5 - cx;
        if (std::fabs(du) <= cr) {
            const double dv = std::sqrt(cr * cr - du * du);
            for (const double j : {std::floor(cy + dv), std::ceil(cy - dv) - 1}) {
                if (tavolsag(k, cx) <= tavolsag(j, cy)) {
                    tegye(k, j);
                }
            }
        }
        const double dw = k + 0.5 - cy;
        if (std::fabs(dw) <= cr) {
            const double dv = std::sqrt(cr * cr - dw * dw);
            for (const double i : {std::floor(cx + dv), std::ceil(cx - dv) - 1}) {
                if (tavolsag(k, cy) < tavolsag(i, cx)) {
                    tegye(i, k);
                }
            }
        }
    }
    return f;
}

// Outlines are drawn about the cells' centres and corners, with radii in quarter cells,
// each outline moved by at most five eighths of a cell: half a cell for the centre, an
// eighth for the radius. For circles already there the walk gives exactly the plain
// crossings, wholly inside the grid or cut by it, small or larger than the grid; any
// other circle's cells lie along its outline, where it runs a cell or more inside the
// grid (nearer the edge, its moved outline may leave the grid).
TEST(KorraszterTest, TheWalkGivesThePlainCrossings) {
    std::mt19937 veletlen(32);
    std::uniform_int_distribution<int> hol(-40, 240);  // in half cells
    std::uniform_int_distribution<int> sugar(4, 480);  // in quarter cells
    std::uniform_real_distribution<double> akarhol(-20, 140);
    std::uniform_real_distribution<double> akarmekkora(1, 120);
    const Racs g = racs(100, 60);
    for (int n = 0; n < 400; ++n) {
        int hx = hol(veletlen);
        const int hy = hol(veletlen) / 2 * 2 + (hx % 2 != 0 ? 1 : 0);  // centre or corner
        const double cx = hx / 2.0;
        const double cy = hy / 2.0;
        const double cr = sugar(veletlen) / 4.0;
        SCOPED_TRACE(std::to_string(cx) + "," + std::to_string(cy) + " " + std::to_string(cr));
        KorvonalRaszter k(g);
        k.hozzaad(g.bal + cx * g.cella, g.fent + cy * g.cella, cr * g.cella);
        if (k.korDarab() == 1) {
            ASSERT_EQ(k.fedes(), egyszeruKorvonal(g, cx, cy, cr));
        }
        const double x = g.bal + akarhol(veletlen);
        const double y = g.fent + akarhol(veletlen);
        const double r = akarmekkora(veletlen);
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(r));
        KorvonalRaszter barhol(g);
        barhol.hozzaad(x, y, r);
        korvonalMenten(barhol, x, y, r, 1);
    }
}

TEST(KorraszterTest, AWholeOutlineAddsAboutItsLength) {
    for (const double r : {4.0, 20.0, 50.0}) {
        SCOPED_TRACE(r);
        KorvonalRaszter k(racs(100, 100));
        k.hozzaad(110, 120, r);
        // In cells: one step a column or row of each quarter, sqrt(2) r wide, so 4 sqrt(2)
        // r in all against the true 2 pi r.
        const double cr = r / 2;
        EXPECT_NEAR(fedesOsszeg(k), 4 * std::sqrt(2.0) * cr, 4.5);
        EXPECT_LE(k.lepesek(), static_cast<std::size_t>(4 * std::sqrt(2.0) * cr + 4));
    }
}

TEST(KorraszterTest, WorkIsBoundedByTheGridHoweverLargeTheCircle) {
    KorvonalRaszter k(racs(100, 60));
    // Circles through the grid with radii of up to a billion pixels.
    for (int kitevo = 2; kitevo < 9; ++kitevo) {
        const double r = std::pow(10.0, kitevo);
        const std::size_t elotte = k.lepesek();
        k.hozzaad(110 - r + 50, 80, r);
        EXPECT_LE(k.lepesek() - elotte, 100U + 60U) << r;
    }
    EXPECT_EQ(k.korDarab(), 7U);
}

// Outlines whose centres have the same nearest cell centre or corner, and whose radii
// round to the same quarter of a cell, are one class, drawn once with their number as
// weight: as many steps as one of them, and that many times its coverage, cell by cell.
// One whose centre lies nearer another corner is a class of its own, and the coverage is
// the two classes' own, each times its number, however often they meet.
TEST(KorraszterTest, CirclesOfOneClassCostTheStepsOfOne) {
    const auto egyKor = [](double eltolas) {
        KorvonalRaszter k(racs(100, 60));
        k.hozzaad(110.3 + eltolas, 80.1, 40.2);
        return k;
    };
    const KorvonalRaszter egy = egyKor(0);
    struct Eset {
        std::uint32_t szam;
        double eltolas;  // in pixels, of a cell of 2
        bool masikOsztaly;
    };
    for (const Eset& e : {Eset{1000, 0.1, false}, Eset{100000, 0.2, false}, Eset{10, 1.0, true}}) {
        SCOPED_TRACE(e.szam);
        KorvonalRaszter sok(racs(100, 60));
        for (std::uint32_t n = 0; n < e.szam; ++n) {
            sok.hozzaad(110.3 + (n % 2 == 0 ? 0 : e.eltolas), 80.1, 40.2);
        }
        EXPECT_EQ(sok.korDarab(), e.szam);
        const KorvonalRaszter masik = egyKor(e.masikOsztaly ? e.eltolas : 0);
        if (!e.masikOsztaly) {
            EXPECT_EQ(sok.lepesek(), egy.lepesek());
        }
        for (std::size_t c = 0; c < egy.fedes().size(); ++c) {
            ASSERT_EQ(sok.fedes()[c],
                      egy.fedes()[c] * (e.szam - e.szam / 2) + masik.fedes()[c] * (e.szam / 2))
                << c;
        }
        if (e.masikOsztaly) {
            EXPECT_NE(sok.fedes(), egy.fedes());
            korvonalMenten(sok, 110.3, 80.1, 40.2);
        }
    }
}

TEST(KorraszterTest, CirclesThatShowNoOutlineAddNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double esetek[][3] = {
        {110, 80, 1e6},    // holds the whole grid
        {110, 80, 1e300},  // that too, without overflow
        {-100, 80, 50},    // left of the grid
        {110, 300, 100},   // below it
        {nan, 80, 5},     {110, inf, 5}, {110, 80, nan}, {110, 80, -3},
    };
    KorvonalRaszter k(racs(100, 60));
    for (const auto& e : esetek) {
        k.hozzaad(e[0], e[1], e[2]);
    }
    EXPECT_EQ(k.korDarab(), 0U);
    EXPECT_EQ(k.lepesek(), 0U);
    EXPECT_EQ(fedesOsszeg(k), 0);
    const IndexKep kep = k.kep();
    EXPECT_EQ(kep.keppontok, std::vector<std::uint8_t>(std::size_t{100} * 60, 0));
}

TEST(KorraszterTest, ATinyCircleMarksTheCellOfItsCentre) {
    KorvonalRaszter k(racs(10, 10));
    k.hozzaad(10 + 2 * 3.5, 20 + 2 * 7.2, 0.6);
    EXPECT_EQ(k.korDarab(), 1U);
    EXPECT_EQ(k.fedes()[7 * 10 + 3], 256U);
    EXPECT_EQ(fedesOsszeg(k), 1);
}

TEST(KorraszterTest, LevelsGrowWithCoverageAndThePaletteIsOneGreyGrowingOpaque) {
    KorvonalRaszter k(racs(100, 60));
    for (int n = 0; n < 200; ++n) {
        k.hozzaad(110, 80, 20 + 0.01 * n);  // a bundle on one ring
    }
    k.hozzaad(110, 80, 50);  // one lone outline
    const std::size_t szintek = 15;
    const IndexKep kep = k.kep(szintek);
    const auto paletta = KorvonalRaszter::paletta(szintek);
    ASSERT_EQ(paletta.size(), szintek + 1);
    EXPECT_EQ(paletta[0].a, 0);
    for (std::size_t s = 1; s < paletta.size(); ++s) {
        EXPECT_EQ(paletta[s].r, paletta[1].r);
        EXPECT_EQ(paletta[s].g, paletta[1].r);
        EXPECT_EQ(paletta[s].b, paletta[1].r);
        EXPECT_GT(paletta[s].a, 0);
        if (s > 1) {
            EXPECT_GT(paletta[s].a, paletta[s - 1].a);
        }
    }
    // Below an eighth of a crossing nothing; more coverage never a lower level; the
    // most covered cell at the top level.
    std::uint32_t legtobb = 0;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> parok;
    for (std::size_t n = 0; n < kep.keppontok.size(); ++n) {
        const std::uint32_t f = k.fedes()[n];
        legtobb = std::max(legtobb, f);
        EXPECT_EQ(kep.keppontok[n] == 0, f < 32) << f;
        EXPECT_LE(kep.keppontok[n], szintek);
        parok.emplace_back(f, kep.keppontok[n]);
    }
    ASSERT_FALSE(parok.empty());
    std::sort(parok.begin(), parok.end());
    for (std::size_t n = 1; n < parok.size(); ++n) {
        EXPECT_LE(parok[n - 1].second, parok[n].second);
    }
    EXPECT_EQ(parok.back().second, szintek);
    // The lone outline (top at cell row 5) is fainter than the bundle (rows 19 and 20),
    // both in column 50.
    const auto legmagasabb = [&](std::size_t sor0, std::size_t sor1) {
        std::uint8_t m = 0;
        for (std::size_t sor = sor0; sor <= sor1; ++sor) {
            m = std::max(m, kep.at(50, sor));
        }
        return m;
    };
    EXPECT_GT(legmagasabb(3, 6), 0);
    EXPECT_LT(legmagasabb(3, 6), legmagasabb(17, 22));
}

// Every covered cell lies within a cell and a half of the segment's line, and points of the
// segment inside the grid have a covered cell at most one cell away.
void szakaszMenten(const KorvonalRaszter& k, double x0, double y0, double x1, double y1) {
    const Racs& g = k.racs();
    const double ax = (x0 - g.bal) / g.cella;
    const double ay = (y0 - g.fent) / g.cella;
    const double bx = (x1 - g.bal) / g.cella;
    const double by = (y1 - g.fent) / g.cella;
    const double hossz = std::hypot(bx - ax, by - ay);
    for (std::size_t j = 0; j < g.sorok; ++j) {
        for (std::size_t i = 0; i < g.oszlopok; ++i) {
            if (k.fedes()[j * g.oszlopok + i] == 0) {
                continue;
            }
            const double px = static_cast<double>(i) + 0.5 - ax;
            const double py = static_cast<double>(j) + 0.5 - ay;
            const double t =
                std::clamp((px * (bx - ax) + py * (by - ay)) / (hossz * hossz), 0.0, 1.0);
            ASSERT_LT(std::hypot(px - t * (bx - ax), py - t * (by - ay)), 1.5)
                << "cell " << i << "," << j;
        }
    }
    for (int n = 0; n <= 1000; ++n) {
        const double px = ax + (bx - ax) * n / 1000;
        const double py = ay + (by - ay) * n / 1000;
        if (px < 0 || py < 0 || px >= static_cast<double>(g.oszlopok) ||
            py >= static_cast<double>(g.sorok)) {
            continue;
        }
        bool van = false;
        for (long di = -1; di <= 1; ++di) {
            for (long dj = -1; dj <= 1; ++dj) {
                const long i = static_cast<long>(px) + di;
                const long j = static_cast<long>(py) + dj;
                van = van || (i >= 0 && j >= 0 && i < static_cast<long>(g.oszlopok) &&
                              j < static_cast<long>(g.sorok) &&
                              k.fedes()[static_cast<std::size_t>(j) * g.oszlopok +
                                        static_cast<std::size_t>(i)] > 0);
            }
        }
        ASSERT_TRUE(van) << "segment at " << px << "," << py << " left out";
    }
}

TEST(KorraszterTest, SegmentsRunAlongTheirLineClippedToTheGrid) {
    // Page pixels; the grid spans x 10..210 and y 20..140.
    const double esetek[][4] = {
        {20, 30, 200, 130},      // inside, flat
        {100, 25, 120, 135},     // inside, steep
        {200, 130, 20, 30},      // backwards
        {-500, 80, 900, 80},     // across, level
        {110, -1e9, 110, 1e9},   // across, upright, from far away
        {-1e7, -1e7, 1e7, 1e7},  // a diagonal from far away
        {50, 50, 50.4, 50.2},    // shorter than a cell
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::to_string(e[0]) + "," + std::to_string(e[1]) + " " +
                     std::to_string(e[2]) + "," + std::to_string(e[3]));
        KorvonalRaszter k(racs(100, 60));
        k.szakaszHozzaad(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(k.szakaszDarab(), 1U);
        EXPECT_GT(fedesOsszeg(k), 0);
        EXPECT_LE(k.lepesek(), 100U);
        szakaszMenten(k, e[0], e[1], e[2], e[3]);
    }
    KorvonalRaszter k(racs(100, 60));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    k.szakaszHozzaad(-100, 10, -10, 200);  // passes by the corner
    k.szakaszHozzaad(20, 30, nan, 40);
    k.szakaszHozzaad(20, 30, 20, 30 + std::numeric_limits<double>::infinity());
    EXPECT_EQ(k.szakaszDarab(), 0U);
    EXPECT_EQ(fedesOsszeg(k), 0);
}

}  // namespace
