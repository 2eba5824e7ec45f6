// The outline of one class of circles drawn into the coverage: walked as the midpoint
// circle is, eight cells a step, or for circles too large for that walk in whole numbers,
// column by column and row by row.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "korraszter.h"

namespace {

constexpr double gyok2 = 1.4142135623730951;

// Centres and radii up to this many cells from the grid's corner are walked in whole
// quarters of a cell: their squares stay well within 64 bits.
constexpr double egeszHatar = 1 << 26;

// Whether the crossing a half chord of square s from the centre reaches the edge e from
// it (e <= sqrt(s)), in quarter cells.
bool elerte(std::int64_t e, std::int64_t s) {
    return (e <= 0) | (e * e <= s);
}

}  // namespace

// Two opposite quarters of a circle (in cells), one step per cell along u, where the
// outline runs within 45 degrees of u: with u along x, the top and bottom quarters, one
// step per column; with `meredek`, u along y, the left and right ones, one step per row.
// Each step gives the whole weight of the szam outlines of the class to the cell in which
// the outline crosses the column's (or row's) centre line, one for each quarter, a
// crossing on a cell's edge to the cell beyond it from the centre. The way of circles
// too large for the walk in whole numbers, nearly straight across the grid.
template <bool meredek>
void KorvonalRaszter::ivek(double x, double y, double r, std::uint32_t szam) const {
    const double u = meredek ? y : x;
    const double v = meredek ? x : y;
    std::size_t elso = 0;
    std::size_t utolso = 0;
    const double fel = r / gyok2;
    if (!tartomany(u - fel - 0.5, u + fel - 0.5, meredek ? racs_.sorok : racs_.oszlopok, elso,
                   utolso)) {
        return;
    }
    lepesek_ += utolso - elso + 1;
    const std::size_t keresztben = meredek ? racs_.oszlopok : racs_.sorok;
    const std::uint32_t suly = egesz * szam;
    // Cell j across in step k along; j may lie outside the grid, or be far from it.
    const auto tegye = [&](std::size_t k, std::int64_t j) {
        if (static_cast<std::uint64_t>(j) < keresztben) {
            const auto jj = static_cast<std::size_t>(j);
            if constexpr (meredek) {
                oszloponkent_[jj * racs_.sorok + k] += suly;
            } else {
                fedes_[jj * racs_.oszlopok + k] += suly;
            }
        }
    };
    for (std::size_t k = elso; k <= utolso; ++k) {
        const double du = static_cast<double>(k) + 0.5 - u;
        const double dv = std::sqrt((r - du) * (r + du));
        for (const double f : {std::ceil(v - dv) - 1, std::floor(v + dv)}) {
            if (f >= 0 && f < static_cast<double>(keresztben)) {
                tegye(k, static_cast<std::int64_t>(f));
            }
        }
    }
}

// Steps a0 to a1 of the eight-way walk of a circle about (i0, j0), the centre of that
// cell (c = 0) or its top left corner (c = 1), of radius kR quarter cells. Step a is the
// column a cells right of the centre; b, kept as the walk goes, is how many cells below
// the centre the outline crosses that column's centre line, and the walk ends where b
// falls below a, at the diagonal. In quarter cells the
// square of the half chord shrinks by a whole number a step, and b, which moves by at
// most one a step, towards the centre, is kept by comparing the squares of its edge's
// distance with it. Each step gives the cell to its seven mirror images about the
// centre and the diagonals too: the top and bottom quarters' cells to fedes_, the left
// and right ones' to oszloponkent_, where each quarter's steps fall on neighbouring
// cells in memory. `vagott`: some cells may lie outside the grid.
template <bool vagott>
void KorvonalRaszter::nyolcadok(std::int64_t i0, std::int64_t j0, std::int64_t c, std::int64_t kR,
                                std::int64_t a0, std::int64_t a1, std::uint32_t suly) const {
    const auto n = static_cast<std::int64_t>(racs_.oszlopok);
    const auto m = static_cast<std::int64_t>(racs_.sorok);
    std::uint32_t* const sorban = fedes_.data();
    std::uint32_t* const oszlopban = oszloponkent_.data();
    const auto tegye = [&](std::uint32_t* hova, std::int64_t hossz, std::int64_t szeles,
                           std::int64_t i, std::int64_t j) {
        if (!vagott || (static_cast<std::uint64_t>(i) < static_cast<std::uint64_t>(szeles) &&
                        static_cast<std::uint64_t>(j) < static_cast<std::uint64_t>(hossz))) {
            hova[j * szeles + i] += suly;
        }
    };
    std::int64_t d = 4 * a0 + 2 * c;   // to the column's centre line
    std::int64_t s = kR * kR - d * d;  // the half chord's square
    // The edge of cell b nearest the centre.
    const auto el = [c](std::int64_t b) { return 4 * b - 2 + 2 * c; };
    auto b = static_cast<std::int64_t>(
        std::floor((std::sqrt(static_cast<double>(s)) + 2 - 2 * static_cast<double>(c)) / 4));
    while (elerte(el(b + 1), s)) {
        ++b;
    }
    for (std::int64_t a = a0; a <= a1; ++a, s -= 8 * d + 16, d += 4) {
        // Taken without a branch, since the steps move or not as unpredictably as a
        // coin; the loop only makes sure.
        b -= !elerte(el(b), s);
        while (!elerte(el(b), s)) {
            --b;
        }
        if (a > b) {
            break;  // past the diagonal, which the mirror images draw
        }
        const std::int64_t jobbra = i0 + a;
        const std::int64_t balra = i0 - c - a;
        const std::int64_t le = j0 + b;
        const std::int64_t fel = j0 - c - b;
        tegye(sorban, m, n, jobbra, le);
        tegye(sorban, m, n, jobbra, fel);
        if (balra != jobbra) {
            tegye(sorban, m, n, balra, le);
            tegye(sorban, m, n, balra, fel);
        }
        if (a == b) {
            continue;  // on the diagonal, its own mirror image
        }
        // The same mirrored about the diagonals: row a below or above, cell b across.
        const std::int64_t lent = j0 + a;
        const std::int64_t fent = j0 - c - a;
        const std::int64_t jobb = i0 + b;
        const std::int64_t bal = i0 - c - b;
        tegye(oszlopban, n, m, lent, jobb);
        tegye(oszlopban, n, m, lent, bal);
        if (fent != lent) {
            tegye(oszlopban, n, m, fent, jobb);
            tegye(oszlopban, n, m, fent, bal);
        }
    }
}

// A class's outline by the eight-way walk: the steps that reach the grid in any of
// their eight images, in runs without overlap.
void KorvonalRaszter::korJaras(double x, double y, double r, std::uint32_t szam) const {
    const auto i0 = static_cast<std::int64_t>(std::floor(x));
    const auto j0 = static_cast<std::int64_t>(std::floor(y));
    const std::int64_t c = x == std::floor(x) ? 1 : 0;
    const auto kR = static_cast<std::int64_t>(r * 4);  // a whole number already
    const auto n = static_cast<std::int64_t>(racs_.oszlopok);
    const auto m = static_cast<std::int64_t>(racs_.sorok);
    // The steps end at the diagonal, where the cell across is no farther than the column,
    // one step at most beyond the column within 45 degrees: 2 d^2 <= kR^2.
    auto utolso =
        static_cast<std::int64_t>(std::floor((r / gyok2 * 4 - 2 * static_cast<double>(c)) / 4)) + 2;
    while (utolso >= 0 && 2 * (4 * utolso - 4 + 2 * c) * (4 * utolso - 4 + 2 * c) > kR * kR) {
        --utolso;
    }
    // Where the images of step a lie in the grid: right, left, below, above.
    std::pair<std::int64_t, std::int64_t> tartomanyok[] = {
        {-i0, n - 1 - i0}, {i0 - c - n + 1, i0 - c}, {-j0, m - 1 - j0}, {j0 - c - m + 1, j0 - c}};
    for (auto& [a, b] : tartomanyok) {
        a = std::max<std::int64_t>(a, 0);
        b = std::min(b, utolso);
    }
    std::sort(std::begin(tartomanyok), std::end(tartomanyok));
    // Wholly inside: no cell of it to test.
    const std::int64_t legtobb = (kR + 2) / 4 + 1;
    const bool vagott =
        i0 - c - legtobb < 0 || i0 + legtobb >= n || j0 - c - legtobb < 0 || j0 + legtobb >= m;
    const std::uint32_t suly = egesz * szam;
    std::int64_t kovetkezo = 0;  // the first step not yet walked
    for (std::size_t t = 0; t < 4; ++t) {
        std::int64_t a0 = std::max(tartomanyok[t].first, kovetkezo);
        std::int64_t a1 = tartomanyok[t].second;
        // Runs that meet or overlap are walked as one.
        while (t + 1 < 4 && tartomanyok[t + 1].first <= a1 + 1) {
            ++t;
            a1 = std::max(a1, tartomanyok[t].second);
        }
        if (a0 > a1) {
            continue;
        }
        lepesek_ += static_cast<std::size_t>(a1 - a0 + 1);
        if (vagott) {
            nyolcadok<true>(i0, j0, c, kR, a0, a1, suly);
        } else {
            nyolcadok<false>(i0, j0, c, kR, a0, a1, suly);
        }
        kovetkezo = a1 + 1;
    }
}

void KorvonalRaszter::osztalyRajza(Osztaly& o) const {
    if (o.szam == 0) {
        return;
    }
    if (o.r < egeszHatar && std::fabs(o.x) < egeszHatar && std::fabs(o.y) < egeszHatar) {
        korJaras(o.x, o.y, o.r, o.szam);
    } else {
        ivek<false>(o.x, o.y, o.r, o.szam);
        ivek<true>(o.x, o.y, o.r, o.szam);
    }
    o.szam = 0;
}
