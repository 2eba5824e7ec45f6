// The label collision grid.
#include "cimkehely.h"

#include <cmath>

#include "pi.h"

// Places labels greedily: each call to hely tries boxes around a circle, tests them against the
// plot and the grid, and marks the cells of the box it settles on, so the order of calls decides
// who gets the better places. The grid counts cells from the page's origin, not from the plot's
// corner, and its spare column and row take boxes that end on the far edge.
CimkeRacs::CimkeRacs(double bal, double fent, double jobb, double also)
    : bal_(bal),
      fent_(fent),
      jobb_(jobb),
      also_(also),
      szel_(static_cast<std::size_t>(std::ceil(jobb / cella)) + 1),
      foglalt_(szel_ * (static_cast<std::size_t>(std::ceil(also / cella)) + 1)) {}

std::optional<CimkeHely> CimkeRacs::hely(double x, double y, double r, double szel, double mag,
                                         bool mindenkepp) {
    static constexpr double iranyok[] = {45,   135,  315,   225,   90,    0,     270,   180,
                                         22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    std::optional<CimkeHely> elso;  // the box's top left corner, first within the plot
    for (const double fok : iranyok) {
        const double rad = fok * pi / 180;
        const double px = x + (r + 3) * std::cos(rad);
        // Minus because y grows downwards on the page: 90 degrees is above the circle.
        const double py = y - (r + 3) * std::sin(rad);
        const double cosA = std::cos(rad);
        const double sinA = std::sin(rad);
        // The box extends away from the circle; where the direction is nearly vertical it is
        // centred instead. At 22.5 degrees both cosine and sine exceed 0.2, so its lower left
        // corner is at (px, py).
        const double balX = cosA > 0.2 ? px : (cosA < -0.2 ? px - szel : px - szel / 2);
        const double felsoY = sinA > 0.2 ? py - mag : (sinA < -0.2 ? py : py - mag / 2);
        if (!teruletben(balX, felsoY, szel, mag)) {
            continue;
        }
        if (!elso) {
            elso = CimkeHely{balX, felsoY};
        }
        if (szabad(balX, felsoY, szel, mag)) {
            return lefoglal(balX, felsoY, szel, mag);
        }
    }
    // Reached with no direction inside the plot, as when the outline runs beyond it; r plays no
    // part here.
    if (!elso && teruletben(x + 3, y - mag - 3, szel, mag)) {
        elso = CimkeHely{x + 3, y - mag - 3};
    }
    if (!mindenkepp || !elso) {
        return std::nullopt;
    }
    // This place may cover earlier labels.
    return lefoglal(elso->x, elso->y, szel, mag);
}

bool CimkeRacs::teruletben(double x, double y, double szel, double mag) const {
    // Checked before any cell is looked up, since cellak does no bounds check of its own.
    return x >= bal_ + 2 && x + szel <= jobb_ - 2 && y >= fent_ + 2 && y + mag <= also_ - 2;
}

template <typename F>
bool CimkeRacs::cellak(double x, double y, double szel, double mag, F f) const {
    const auto cellaja = [](double v) { return static_cast<std::size_t>(v / cella); };
    // Both ends are included: x = 10 with szel = 8 visits columns 2 to 4.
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

CimkeHely CimkeRacs::lefoglal(double x, double y, double szel, double mag) {
    cellak(x, y, szel, mag, [&](std::size_t c) {
        foglalt_[c] = true;
        // True keeps cellak going through the whole box.
        return true;
    });
    // Turns the top edge into a baseline 2 pixels above the bottom: y = 100, mag = 12 gives 110.
    return {x, y + mag - 2};
}
