// The label collision grid, and the marks' grid that labels avoid where they can.
#include "cimkehely.h"

#include <algorithm>
#include <cmath>

#include "pi.h"

namespace {

// Distances from the outline tried in turn: just beside it, then a little away with a
// leader line; farther a number no longer reads as its circle's.
constexpr double tavolsagok[] = {3, 10, 18};

constexpr double iranyok[] = {45,   135,  315,   225,   90,    0,     270,   180,
                              22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};

// A mark's own line is thin: a label box checked with this inset may touch it.
constexpr double jelBehuzas = 1.5;

// Steps along an outline or a line at most, so that a huge circle costs no more than a
// picture's worth of cells.
constexpr double legtobbLepes = 20000;

}  // namespace

CimkeRacs::CimkeRacs(double bal, double fent, double jobb, double also)
    : bal_(bal),
      fent_(fent),
      jobb_(jobb),
      also_(also),
      szel_(static_cast<std::size_t>(std::ceil(jobb / cella)) + 1),
      foglalt_(szel_ * (static_cast<std::size_t>(std::ceil(also / cella)) + 1)),
      jelSzel_(static_cast<std::size_t>(std::ceil(jobb / jelCella)) + 1),
      jelSor_(static_cast<std::size_t>(std::ceil(also / jelCella)) + 1),
      jel_(jelSzel_ * jelSor_),
      pont_(jelSzel_ * jelSor_) {}

void CimkeRacs::jelPont(double x, double y) {
    if (!(x >= 0 && y >= 0)) {
        return;  // NaN too
    }
    const double i = std::floor(x / jelCella);
    const double j = std::floor(y / jelCella);
    if (i < static_cast<double>(jelSzel_) && j < static_cast<double>(jelSor_)) {
        jel_[static_cast<std::size_t>(j) * jelSzel_ + static_cast<std::size_t>(i)] = true;
    }
}

// The walks below step in page pixels, or count steps in whole numbers, across a plot
// of a few thousand pixels at most, so each sum is exact enough and always moves on.
// NOLINTBEGIN(clang-analyzer-security.FloatLoopCounter)
void CimkeRacs::jelol(double x, double y, double szel, double mag) {
    const double x0 = std::max(x, bal_);
    const double y0 = std::max(y, fent_);
    const double x1 = std::min(x + szel, jobb_);
    const double y1 = std::min(y + mag, also_);
    for (double v = y0; v <= y1; v += jelCella / 2) {
        for (double u = x0; u <= x1; u += jelCella / 2) {
            jelPont(u, v);
        }
    }
}

void CimkeRacs::korvonalJelol(double x, double y, double r) {
    const double lepesek = std::min(legtobbLepes, std::ceil(2 * pi * r / (jelCella / 2)));
    for (double k = 0; k < lepesek; ++k) {
        const double szog = 2 * pi * k / lepesek;
        const double px = x + r * std::cos(szog);
        const double py = y - r * std::sin(szog);
        if (px >= bal_ && px <= jobb_ && py >= fent_ && py <= also_) {
            jelPont(px, py);
        }
    }
}

void CimkeRacs::szakaszJelol(double x0, double y0, double x1, double y1) {
    const double hossz = std::hypot(x1 - x0, y1 - y0);
    const double lepesek = std::min(legtobbLepes, std::ceil(hossz / (jelCella / 2)) + 1);
    for (double k = 0; k <= lepesek; ++k) {
        const double t = k / lepesek;
        const double px = x0 + t * (x1 - x0);
        const double py = y0 + t * (y1 - y0);
        if (px >= bal_ && px <= jobb_ && py >= fent_ && py <= also_) {
            jelPont(px, py);
        }
    }
}

void CimkeRacs::pontJelol(double x, double y, double r) {
    // The dot's box and its white edge: a label's halo may reach 1.5 px beyond its box.
    const double sz = r + 1.5 + 1.5;
    const double x0 = std::max(x - sz, bal_);
    const double y0 = std::max(y - sz, fent_);
    const double x1 = std::min(x + sz, jobb_);
    const double y1 = std::min(y + sz, also_);
    for (double v = y0; v <= y1 + jelCella / 2; v += jelCella / 2) {
        for (double u = x0; u <= x1 + jelCella / 2; u += jelCella / 2) {
            const double i = std::floor(std::min(u, x1) / jelCella);
            const double j = std::floor(std::min(v, y1) / jelCella);
            if (i >= 0 && j >= 0 && i < static_cast<double>(jelSzel_) &&
                j < static_cast<double>(jelSor_)) {
                pont_[static_cast<std::size_t>(j) * jelSzel_ + static_cast<std::size_t>(i)] = true;
            }
        }
    }
}
// NOLINTEND(clang-analyzer-security.FloatLoopCounter)

std::optional<CimkeHely> CimkeRacs::hely(double x, double y, double r, double szel, double mag,
                                         Elhelyezes mod) {
    std::optional<CimkeHely> elso;         // the box's top left corner, first within the plot
    std::optional<CimkeHely> jelekFolott;  // just outside, free of labels, over marks
    for (const double tav : tavolsagok) {
        for (const double fok : iranyok) {
            const double rad = fok * pi / 180;
            const double cosA = std::cos(rad);
            const double sinA = std::sin(rad);
            const double px = x + (r + tav) * cosA;
            const double py = y - (r + tav) * sinA;
            const double balX = cosA > 0.2 ? px : (cosA < -0.2 ? px - szel : px - szel / 2);
            const double felsoY = sinA > 0.2 ? py - mag : (sinA < -0.2 ? py : py - mag / 2);
            if (!teruletben(balX, felsoY, szel, mag) || !szabad(balX, felsoY, szel, mag) ||
                !pontatlan(balX, felsoY, szel, mag)) {
                if (!elso && tav == tavolsagok[0] && teruletben(balX, felsoY, szel, mag) &&
                    pontatlan(balX, felsoY, szel, mag)) {
                    elso = CimkeHely{balX, felsoY};
                }
                continue;
            }
            if (tav == tavolsagok[0]) {
                elso = elso ? elso : CimkeHely{balX, felsoY};
                jelekFolott = jelekFolott ? jelekFolott : CimkeHely{balX, felsoY};
            }
            if (!jeltelen(balX, felsoY, szel, mag)) {
                continue;
            }
            CimkeHely h = lefoglal(balX, felsoY, szel, mag);
            if (tav > tavolsagok[0]) {
                h.vezeto = true;
                h.vx0 = x + (r + 1) * cosA;
                h.vy0 = y - (r + 1) * sinA;
                h.vx1 = x + (r + tav - 2) * cosA;
                h.vy1 = y - (r + tav - 2) * sinA;
            }
            return h;
        }
    }
    if (jelekFolott && mod != Elhelyezes::jeltelen) {
        return lefoglal(jelekFolott->x, jelekFolott->y, szel, mag);
    }
    if (!elso && teruletben(x + 3, y - mag - 3, szel, mag) &&
        pontatlan(x + 3, y - mag - 3, szel, mag)) {
        elso = CimkeHely{x + 3, y - mag - 3};
    }
    if (mod != Elhelyezes::mindenkepp || !elso) {
        return std::nullopt;
    }
    return lefoglal(elso->x, elso->y, szel, mag);
}

bool CimkeRacs::teruletben(double x, double y, double szel, double mag) const {
    return x >= bal_ + 2 && x + szel <= jobb_ - 2 && y >= fent_ + 2 && y + mag <= also_ - 2;
}

template <typename F>
bool CimkeRacs::cellak(double x, double y, double szel, double mag, F f) const {
    const auto cellaja = [](double v) { return static_cast<std::size_t>(v / cella); };
    for (std::size_t j = cellaja(y); j <= cellaja(y + mag); ++j) {
        for (std::size_t i = cellaja(x); i <= cellaja(x + szel); ++i) {
            if (!f(j * szel_ + i)) {
                return false;
            }
        }
    }
    return true;
}

bool CimkeRacs::szabad(double x, double y, double szel, double mag) const {
    return cellak(x, y, szel, mag, [&](std::size_t c) { return !foglalt_[c]; });
}

bool CimkeRacs::jelCellak(const std::vector<bool>& racs, std::size_t szel, double x, double y,
                          double w, double h) {
    const auto cellaja = [](double v) { return static_cast<std::size_t>(v / jelCella); };
    for (std::size_t j = cellaja(y); j <= cellaja(y + h); ++j) {
        for (std::size_t i = cellaja(x); i <= cellaja(x + w); ++i) {
            if (racs[j * szel + i]) {
                return false;
            }
        }
    }
    return true;
}

bool CimkeRacs::jeltelen(double x, double y, double szel, double mag) const {
    return jelCellak(jel_, jelSzel_, x + jelBehuzas, y + jelBehuzas, szel - 2 * jelBehuzas,
                     mag - 2 * jelBehuzas);
}

bool CimkeRacs::pontatlan(double x, double y, double szel, double mag) const {
    return jelCellak(pont_, jelSzel_, x, y, szel, mag);
}

CimkeHely CimkeRacs::lefoglal(double x, double y, double szel, double mag) {
    cellak(x, y, szel, mag, [&](std::size_t c) {
        foglalt_[c] = true;
        return true;
    });
    return {x, y + mag - 2, false, 0, 0, 0, 0};
}
