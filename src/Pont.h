// Pont: a point of the plane, a plain value type with public coordinates, and its text
// form. Every member is defined here; there is no source file for it.
#ifndef PONT_H
#define PONT_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>

#include "szamiras.h"

class Pont {
public:
    double x;
    double y;

    // Also the default constructor: a point made without arguments is the origin.
    explicit Pont(double a = 0, double b = 0) : x(a), y(b) {}

    // Writes the point's text form to standard output without a line break; the caller
    // ends the line. The text is composed first and handed over in one piece.
    void kiir() const;

    void setXY(double a, double b) {
        x = a;
        y = b;
    }

    // Euclidean distance. The direct formula decides every ordinary case; only when the
    // squares overflow or fall below the normal range would it lose the answer, and then
    // std::hypot, which scales internally, takes over.
    double tavolsag(const Pont& p) const {
        const double dx = x - p.x;
        const double dy = y - p.y;
        const double negyzetosszeg = dx * dx + dy * dy;
        // One range test sends every ordinary case to the direct formula.
        if (negyzetosszeg >= DBL_MIN && negyzetosszeg <= DBL_MAX) {
            return std::sqrt(negyzetosszeg);
        }
        return szelsoTavolsag(negyzetosszeg, dx, dy);
    }

private:
    // The sum of squares is zero, subnormal, infinite or NaN. It lost the answer when it
    // overflowed although both differences are finite, or underflowed although the
    // points differ.
    static double szelsoTavolsag(double negyzetosszeg, double dx, double dy) {
        const bool tulcsordult =
            std::isinf(negyzetosszeg) && std::isfinite(dx) && std::isfinite(dy);
        const bool alulcsordult = negyzetosszeg < DBL_MIN && (dx != 0 || dy != 0);
        if (tulcsordult || alulcsordult) {
            return std::hypot(dx, dy);
        }
        return std::sqrt(negyzetosszeg);
    }
};

// Room for any text of pontIr.
constexpr std::size_t pontHossz = 2 * szamHossz + 3;

// Writes the point's text form "(x,y)" at ki, at most pontHossz characters, and returns
// the end. Every text of a point, in the listings and in the picture, is made here.
inline char* pontIr(char* ki, const Pont& p) {
    *ki++ = '(';
    ki = szamIr(ki, p.x);
    *ki++ = ',';
    ki = szamIr(ki, p.y);
    *ki++ = ')';
    return ki;
}

// Appends the same text to ki.
inline void pontIr(std::string& ki, const Pont& p) {
    char szoveg[pontHossz];
    ki.append(szoveg, static_cast<std::size_t>(pontIr(szoveg, p) - szoveg));
}

inline void Pont::kiir() const {
    char szoveg[pontHossz];
    std::cout.write(szoveg, pontIr(szoveg, *this) - szoveg);
}

#endif  // PONT_H
