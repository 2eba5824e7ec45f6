// The threshold of a radius for sums of squares, found from the radius's square by
// stepping to the neighbouring doubles.
#include "kuszob.h"

#include <cmath>
#include <limits>

double negyzetKuszob(double r) {
    if (std::isnan(r)) {
        return r;
    }
    constexpr double vegtelen = std::numeric_limits<double>::infinity();
    if (r < 0) {
        return -vegtelen;  // no root is negative, and the root of -0 is -0 > r
    }
    // The rounded square lies within a unit or two in the last place of the answer. It is
    // infinity when it overflows, where the answer is DBL_MAX unless r is infinite, and
    // zero or subnormal when it underflows, where the answer is within a step or two of
    // it as well. Every step keeps the square root monotone, so the loops stop at the
    // largest t with sqrt(t) <= r; the first stops at 0 at the latest, as sqrt(0) = 0.
    double t = r * r;
    while (std::sqrt(t) > r) {
        t = std::nextafter(t, 0.0);
    }
    while (t < vegtelen) {
        const double kovetkezo = std::nextafter(t, vegtelen);
        if (!(std::sqrt(kovetkezo) <= r)) {
            break;
        }
        t = kovetkezo;
    }
    return t;
}
