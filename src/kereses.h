// The containment test of one circle against a list of points, shared by the programs
// that search for a circle holding every point.
#ifndef KERESES_H
#define KERESES_H

#include <cstddef>
#include <vector>

#include "Kor.h"
#include "Pont.h"

// Position of the first point of p, in list order, that lies outside k, or p.size() when
// every point lies in it. The points after the first one outside are never tested, so a
// failed test costs no more than the plain yes-or-no question, and its answer shows why
// the circle fails.
inline std::size_t elsoKulsoPont(const Kor& k, const std::vector<Pont>& p) {
    std::size_t i = 0;
    while (i < p.size() && k.rajtaVane(p[i])) {
        ++i;
    }
    return i;
}

#endif  // KERESES_H
