// Outline coverage of many circles on a grid, and its grey haze palette.
#include "korraszter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "kuszob.h"

namespace {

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
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint32_t>(tort * KorvonalRaszter::egesz + 0.5);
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

bool KorvonalRaszter::tartomany(double a, double b, std::size_t darab, std::size_t& elso,
                                std::size_t& utolso) {
    const double e = std::max(0.0, std::ceil(a));
    const double u = std::min(static_cast<double>(darab) - 1, std::floor(b));
    if (!(e <= u)) {
        return false;
    }
    elso = static_cast<std::size_t>(e);
    utolso = static_cast<std::size_t>(u);
    return true;
}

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
