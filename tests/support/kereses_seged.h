// Shared by the search's and the threshold's unit tests and the search's fuzz target: the
// search as the distance and the comparison decide it, points placed a number of units in
// the last place from a value, radii across the doubles, and the comparison of the two
// searches at every point where one stops.
#ifndef KERESES_SEGED_H
#define KERESES_SEGED_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "kereses.h"

// The search as the distance and the comparison decide it, point by point.
inline std::size_t rajtaVaneSzerint(const Kor& k, const std::vector<Pont>& p) {
    std::size_t i = 0;
    while (i < p.size() && k.rajtaVane(p[i])) {
        ++i;
    }
    return i;
}

// v moved n units in the last place, towards infinity for a positive n.
inline double lepes(double v, int n) {
    const double irany =
        n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < (n > 0 ? n : -n); ++i) {
        v = std::nextafter(v, irany);
    }
    return v;
}

// A double's exact value in hexadecimal, for a failure's message.
inline std::string hexa(double v) {
    char szoveg[40];
    std::snprintf(szoveg, sizeof szoveg, "%a", v);
    return szoveg;
}

// Radii from the smallest normal double to the largest: a sweep over every seventh binary
// exponent with mantissas that round their squares up, down or not at all; the two ends
// and their neighbours; the neighbours of the radii where the square stops overflowing
// (about 1.34e154), stops falling below the normal range (2^-511) and stops vanishing
// (2^-537); and radii whose squares are exact.
inline std::vector<double> sugarak() {
    std::vector<double> r;
    const double mantisszak[] = {1.0, 1.1, 1.4142135623730951, 1.7320508075688772,
                                 std::nextafter(2.0, 0.0)};
    for (int kitevo = -1022; kitevo <= 1023; kitevo += 7) {
        for (const double m : mantisszak) {
            r.push_back(std::ldexp(m, kitevo));
        }
    }
    const double hatarok[] = {DBL_MIN,
                              DBL_MAX,
                              std::sqrt(DBL_MAX),
                              std::ldexp(1.0, 512),
                              std::ldexp(1.0, -511),
                              std::sqrt(DBL_MIN * 1.5),
                              std::ldexp(1.0, -537)};
    for (const double h : hatarok) {
        for (int n = -3; n <= 3; ++n) {
            const double v = lepes(h, n);
            if (v >= DBL_MIN && v <= DBL_MAX) {
                r.push_back(v);
            }
        }
    }
    for (const double v : {1.0, 3.0, 5.0, 0.75, 25.0, 1e7, 4096.0, 0x1p-300 * 5, 0x1p+300 * 5}) {
        r.push_back(v);
    }
    return r;
}

// Runs the search from the start, and again from just after each first point outside it
// names, against the distance's search on the same points. Returns the position in p
// where the two first differ, or p.size() when they agree throughout: so every point's
// answer and every first position outside are compared.
inline std::size_t elsoElteres(const Kor& k, const std::vector<Pont>& p) {
    std::size_t eleje = 0;
    while (eleje < p.size()) {
        const std::vector<Pont> maradek(p.begin() + static_cast<std::ptrdiff_t>(eleje), p.end());
        const std::size_t vart = rajtaVaneSzerint(k, maradek);
        const std::size_t kapott = elsoKulsoPont(k, maradek);
        if (kapott != vart) {
            return eleje + (kapott < vart ? kapott : vart);
        }
        eleje += vart + 1;
    }
    return p.size();
}

#endif  // KERESES_SEGED_H
