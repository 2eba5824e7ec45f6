// Pont: a point of the plane, a plain value type with public coordinates.
// Every member is defined here; there is no source file for it.
#ifndef PONT_H
#define PONT_H

#include <cfloat>
#include <charconv>
#include <cmath>
#include <iostream>
#include <ostream>

// Writes v as a stream in its default state writes a double: at most six significant
// digits, trailing zeros dropped, exponent notation only for extreme magnitudes. The
// standard defines std::to_chars in general format with precision 6 as exactly the text
// of %.6g, the format such a stream uses, and it is several times faster. Every number
// the program writes goes through here; the streams' format state is never changed.
inline void szamKiir(std::ostream& out, double v) {
    char szoveg[32];  // the longest form, such as -2.22507e-308, takes 13
    const char* const vege =
        std::to_chars(szoveg, szoveg + sizeof szoveg, v, std::chars_format::general, 6).ptr;
    out.write(szoveg, vege - szoveg);
}

class Pont {
public:
    double x;
    double y;

    // Also the default constructor: a point made without arguments is the origin.
    explicit Pont(double a = 0, double b = 0) : x(a), y(b) {}

    // Writes "(x,y)" to standard output without a line break; the caller ends the line.
    void kiir() const {
        std::cout << "(";
        szamKiir(std::cout, x);
        std::cout << ",";
        szamKiir(std::cout, y);
        std::cout << ")";
    }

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
        // One range test keeps the ordinary case cheap in the search's inner loop.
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

#endif  // PONT_H
