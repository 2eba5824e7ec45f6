// Outline coverage of many circles on a grid, and its grey haze palette.
#include "korraszter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "kuszob.h"

namespace {

constexpr std::uint32_t egesz = 256;  // one cell's side of outline
constexpr double gyok2 = 1.4142135623730951;
// Outlines of a class share their radius to a quarter of a cell, and their centre, the
// nearest cell centre or corner: within five eighths of a cell of each other along
// their whole length, closer than a grey haze of cells shows.
constexpr double sugarLepes = 0.25;
// Slots for classes gathered before they are drawn: 512 KB, room for a few thousand
// classes before two meet in a slot.
constexpr int gyujtoBitek = 14;
constexpr std::size_t gyujtoMeret = std::size_t{1} << gyujtoBitek;

double osztalyba(double v, double lepes) {
    return std::round(v / lepes) * lepes;
}

// The slot of a class: the bit patterns of its numbers mixed by odd multipliers, whose
// top bits depend on all of theirs (the low bits of a quarter-cell value are zeros).
std::size_t rekesz(double x, double y, double r) {
    const std::uint64_t h = bitMinta(x) * 0x9E3779B97F4A7C15u ^ bitMinta(y) * 0xC2B2AE3D27D4EB4Fu ^
                            bitMinta(r) * 0x165667B19E3779F9u;
    return static_cast<std::size_t>(h >> (64 - gyujtoBitek));
}

// A share from 0 to 1 of one cell's weight, rounded; a plain conversion, since the share
// is never negative, costs a tenth of a library call in the inner loop.
std::uint32_t sulyResz(double tort) {
    return static_cast<std::uint32_t>(tort * egesz + 0.5);
}

// Whole cells from a to b, both included, within [0, darab): false when none.
bool tartomany(double a, double b, std::size_t darab, std::size_t& elso, std::size_t& utolso) {
    const double e = std::max(0.0, std::ceil(a));
    const double u = std::min(static_cast<double>(darab) - 1, std::floor(b));
    if (!(e <= u)) {
        return false;
    }
    elso = static_cast<std::size_t>(e);
    utolso = static_cast<std::size_t>(u);
    return true;
}

// Cuts the segment from (x0, y0) to (x1, y1) to the box [0, w] x [0, h] (Liang and
// Barsky): false when nothing of it lies inside.
bool vag(double& x0, double& y0, double& x1, double& y1, double w, double h) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0;
    double t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0, w - x0, y0, h - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (!(t0 <= t1)) {
        return false;
    }
    const double ux0 = x0 + t0 * dx;
    const double uy0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ux0;
    y0 = uy0;
    return true;
}

// Centres and radii up to this many cells from the grid's corner are walked in whole
// quarters of a cell: their squares stay well within 64 bits.
constexpr double egeszHatar = 1 << 26;

// Whether the crossing a half chord of square s from the centre reaches the edge e from
// it (e <= sqrt(s)), in quarter cells.
bool elerte(std::int64_t e, std::int64_t s) {
    return (e <= 0) | (e * e <= s);
}

// The nearest to (x, y) of the cells' centres and corners, the points about which the
// grid is symmetric in all eight ways: none is farther than half a cell.
void racspontra(double& x, double& y) {
    const double kx = std::floor(x) + 0.5;
    const double ky = std::floor(y) + 0.5;
    const double sx = std::round(x);
    const double sy = std::round(y);
    if ((x - kx) * (x - kx) + (y - ky) * (y - ky) <= (x - sx) * (x - sx) + (y - sy) * (y - sy)) {
        x = kx;
        y = ky;
    } else {
        x = sx;
        y = sy;
    }
}

}  // namespace

KorvonalRaszter::KorvonalRaszter(const Racs& racs)
    : racs_(racs),
      gyujto_(gyujtoMeret, Osztaly{0, 0, 0, 0}),
      fedes_(racs.oszlopok * racs.sorok, 0),
      oszloponkent_(racs.oszlopok * racs.sorok, 0) {}

// Shares a weight between the two cells nearest a position along the cross axis, as a
// line drawn with soft edges would: oszlop and sor are in cells, cell centres at +0.5.
void KorvonalRaszter::tesz(double oszlop, double sor, std::uint32_t suly) {
    const double i = std::floor(oszlop);
    const double j = std::floor(sor);
    if (!(i >= 0 && j >= 0 && i < static_cast<double>(racs_.oszlopok) &&
          j < static_cast<double>(racs_.sorok))) {
        return;  // outside, or not a number
    }
    fedes_[static_cast<std::size_t>(j) * racs_.oszlopok + static_cast<std::size_t>(i)] += suly;
}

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

void KorvonalRaszter::hozzaad(double x, double y, double r) {
    // In cells from the grid's top left corner.
    const double cx = (x - racs_.bal) / racs_.cella;
    const double cy = (y - racs_.fent) / racs_.cella;
    const double cr = r / racs_.cella;
    const double w = static_cast<double>(racs_.oszlopok);
    const double h = static_cast<double>(racs_.sorok);
    if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(cr) && cr >= 0)) {
        return;
    }
    // Misses the grid, or holds it whole: its farthest corner lies inside.
    if (cx + cr < 0 || cx - cr > w || cy + cr < 0 || cy - cr > h) {
        return;
    }
    const double tx = std::max(cx, w - cx);
    const double ty = std::max(cy, h - cy);
    // Squared, which the largest radii overflow to infinity: then beyond any corner.
    if (cr * cr > tx * tx + ty * ty) {
        return;
    }
    ++korDarab_;
    if (cr < 1) {
        tesz(cx, cy, egesz);  // within a cell or two: the cell of its centre
        return;
    }
    Osztaly o{cx, cy, osztalyba(cr, sugarLepes), 1};
    racspontra(o.x, o.y);
    Osztaly& hely = gyujto_[rekesz(o.x, o.y, o.r)];
    if (hely.szam > 0 && hely.x == o.x && hely.y == o.y && hely.r == o.r &&
        hely.szam < UINT32_MAX / egesz) {
        ++hely.szam;
        return;
    }
    osztalyRajza(hely);
    hely = o;
    vanGyujtott_ = true;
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

void KorvonalRaszter::osztalyokRajza() const {
    if (!vanGyujtott_) {
        return;
    }
    for (Osztaly& o : gyujto_) {
        osztalyRajza(o);
    }
    vanGyujtott_ = false;
    for (std::size_t i = 0; i < racs_.oszlopok; ++i) {
        for (std::size_t j = 0; j < racs_.sorok; ++j) {
            fedes_[j * racs_.oszlopok + i] += std::exchange(oszloponkent_[i * racs_.sorok + j], 0);
        }
    }
}

// A segment in cells, cut to the grid, with u along its longer extent (x, or y when
// `meredek`): one step per column (or row), shared between the two cells nearest across.
void KorvonalRaszter::szakaszLepesek(double u0, double v0, double u1, double v1, bool meredek) {
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const auto tegye = [&](double u, double v, std::uint32_t suly) {
        meredek ? tesz(v, u, suly) : tesz(u, v, suly);
    };
    std::size_t elso = 0;
    std::size_t utolso = 0;
    if (!tartomany(u0 - 0.5, u1 - 0.5, meredek ? racs_.sorok : racs_.oszlopok, elso, utolso)) {
        tegye(u0, v0, egesz);  // shorter than a cell, between two cell centres
        return;
    }
    lepesek_ += utolso - elso + 1;
    const double lejtes = u1 > u0 ? (v1 - v0) / (u1 - u0) : 0;
    for (std::size_t i = elso; i <= utolso; ++i) {
        const double f = v0 + (static_cast<double>(i) + 0.5 - u0) * lejtes - 0.5;
        const double also = std::floor(f);
        const auto felsoSuly = sulyResz(f - also);
        tegye(static_cast<double>(i), also, egesz - felsoSuly);
        tegye(static_cast<double>(i), also + 1, felsoSuly);
    }
}

void KorvonalRaszter::szakaszHozzaad(double x0, double y0, double x1, double y1) {
    double ax = (x0 - racs_.bal) / racs_.cella;
    double ay = (y0 - racs_.fent) / racs_.cella;
    double bx = (x1 - racs_.bal) / racs_.cella;
    double by = (y1 - racs_.fent) / racs_.cella;
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by)) ||
        !vag(ax, ay, bx, by, static_cast<double>(racs_.oszlopok),
             static_cast<double>(racs_.sorok))) {
        return;
    }
    ++szakaszDarab_;
    if (std::fabs(bx - ax) >= std::fabs(by - ay)) {
        szakaszLepesek(ax, ay, bx, by, false);
    } else {
        szakaszLepesek(ay, ax, by, bx, true);
    }
}

IndexKep KorvonalRaszter::kep(std::size_t szintek) const {
    osztalyokRajza();
    szintek = std::clamp<std::size_t>(szintek, 1, 255);
    IndexKep ki(racs_.oszlopok, racs_.sorok);
    const std::uint32_t kuszob = egesz / 8;
    const std::uint32_t legtobb =
        fedes_.empty() ? 0 : *std::max_element(fedes_.begin(), fedes_.end());
    if (legtobb < kuszob) {
        return ki;
    }
    // log(f / kuszob) over log(legtobb / kuszob) picks the level: the faintest at the
    // threshold, the strongest for the most covered cell.
    const double tartomanyLog = std::log(static_cast<double>(legtobb) / kuszob);
    for (std::size_t n = 0; n < fedes_.size(); ++n) {
        const std::uint32_t f = fedes_[n];
        if (f < kuszob) {
            continue;
        }
        const double resz =
            tartomanyLog > 0 ? std::log(static_cast<double>(f) / kuszob) / tartomanyLog : 1;
        const auto szint =
            static_cast<std::size_t>(std::lround(resz * static_cast<double>(szintek - 1)));
        ki.keppontok[n] = static_cast<std::uint8_t>(1 + std::min(szint, szintek - 1));
    }
    return ki;
}

std::vector<PalettaSzin> KorvonalRaszter::paletta(std::size_t szintek) {
    szintek = std::clamp<std::size_t>(szintek, 1, 255);
    std::vector<PalettaSzin> p{{255, 255, 255, 0}};
    for (std::size_t k = 0; k < szintek; ++k) {
        const double resz =
            szintek == 1 ? 1 : static_cast<double>(k) / static_cast<double>(szintek - 1);
        const double fedes = legkisebbFedes + resz * (legnagyobbFedes - legkisebbFedes);
        p.push_back({szurke, szurke, szurke, static_cast<std::uint8_t>(std::lround(fedes * 255))});
    }
    return p;
}
