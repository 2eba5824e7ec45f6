// Pont: a point of the plane, a plain value type with public coordinates.
// Every member is defined here; there is no source file for it.
#ifndef PONT_H
#define PONT_H

#include <cfloat>
#include <charconv>
#include <cmath>
#include <iostream>
#include <ostream>

namespace szamiras {

// Exact powers of ten: every one of them up to 1e22 is a double.
constexpr double tizHatvanyai[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// Writes the six digits of n, 100000 <= n <= 999999, and returns the end.
inline char* hatJegy(char* ki, long n) {
    for (int i = 5; i >= 0; --i) {
        ki[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return ki + 6;
}

// The text of %.6g for 1e-5 <= |v| < 1e6, where it has no more than five leading or
// trailing zeros: |v| is scaled by an exact power of ten so that six digits stand before
// the point, and rounded once. Rounding to the nearest double keeps the order of the
// scaled value and every integer plus one half, so the rounding to an integer is the
// exact one unless the scaled value is such a half itself; that case, and every other
// magnitude, returns nullptr for the general path to decide.
inline char* hatJegyes(char* ki, double v) {
    const double a = v < 0 ? -v : v;
    if (!(a >= 1e-5 && a < 1e6)) {
        return nullptr;  // NaN too
    }
    int k = 0;
    double skala = a;
    while (skala < 1e5) {
        skala = a * tizHatvanyai[++k];
    }
    long n = static_cast<long>(skala);
    const double tort = skala - static_cast<double>(n);  // exact: n <= skala < n + 1
    if (tort == 0.5) {
        return nullptr;
    }
    n += tort > 0.5;
    int kitevo = 5 - k;  // of the rounded value, in the sense of %e
    if (n == 1000000) {  // the rounding carried into a seventh digit
        n = 100000;
        ++kitevo;
    }

    char jegyek[6];
    hatJegy(jegyek, n);
    int utolso = 5;  // trailing zeros are dropped
    while (jegyek[utolso] == '0') {
        --utolso;
    }
    if (v < 0) {
        *ki++ = '-';
    }
    if (kitevo < -4 || kitevo >= 6) {
        *ki++ = jegyek[0];
        if (utolso > 0) {
            *ki++ = '.';
            for (int i = 1; i <= utolso; ++i) {
                *ki++ = jegyek[i];
            }
        }
        const int nagysag = kitevo < 0 ? -kitevo : kitevo;  // one digit here
        *ki++ = 'e';
        *ki++ = kitevo < 0 ? '-' : '+';
        *ki++ = '0';
        *ki++ = static_cast<char>('0' + nagysag);
        return ki;
    }
    if (kitevo < 0) {
        *ki++ = '0';
        *ki++ = '.';
        for (int i = -1; i > kitevo; --i) {
            *ki++ = '0';
        }
        for (int i = 0; i <= utolso; ++i) {
            *ki++ = jegyek[i];
        }
        return ki;
    }
    for (int i = 0; i <= kitevo; ++i) {
        *ki++ = jegyek[i];
    }
    if (utolso > kitevo) {
        *ki++ = '.';
        for (int i = kitevo + 1; i <= utolso; ++i) {
            *ki++ = jegyek[i];
        }
    }
    return ki;
}

}  // namespace szamiras

// The text of v as a stream in its default state writes a double: at most six
// significant digits, trailing zeros dropped, exponent notation only for extreme
// magnitudes. That is the text of %.6g; the common magnitudes take a short exact path,
// and the rest std::to_chars in general format with precision 6, which the standard
// defines as that text. Writes at most szamHossz characters at ki and returns the end.
constexpr std::size_t szamHossz = 32;  // the longest form, such as -2.22507e-308, takes 13
inline char* szamIr(char* ki, double v) {
    char* const vege = szamiras::hatJegyes(ki, v);
    if (vege != nullptr) {
        return vege;
    }
    return std::to_chars(ki, ki + szamHossz, v, std::chars_format::general, 6).ptr;
}

// Writes v as szamIr does. Every number the program writes goes through here or szamIr;
// the streams' format state is never changed.
inline void szamKiir(std::ostream& out, double v) {
    char szoveg[szamHossz];
    out.write(szoveg, szamIr(szoveg, v) - szoveg);
}

class Pont {
public:
    double x;
    double y;

    // Also the default constructor: a point made without arguments is the origin.
    explicit Pont(double a = 0, double b = 0) : x(a), y(b) {}

    // Writes "(x,y)" to standard output without a line break; the caller ends the line.
    // The text is composed first and handed over in one piece.
    void kiir() const {
        char szoveg[2 * szamHossz + 3];
        char* p = szoveg;
        *p++ = '(';
        p = szamIr(p, x);
        *p++ = ',';
        p = szamIr(p, y);
        *p++ = ')';
        std::cout.write(szoveg, p - szoveg);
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
