// Shared by the search's unit tests and its fuzz target: the search as the distance and
// the comparison decide it, points placed a number of units in the last place from a
// value, and the comparison of the two searches at every point where one stops.
#ifndef KERESES_SEGED_H
#define KERESES_SEGED_H

#include <cmath>
#include <cstddef>
#include <limits>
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
