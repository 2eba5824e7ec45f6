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
    // The rounded square is the answer or one step from it (a step down where it rounded
    // up in the subnormal range, or overflowed to infinity, where the answer is DBL_MAX
    // unless r is infinite). As the square root never decreases when its argument grows,
    // stepping down while the root exceeds r, then up while the next double's root does
    // not, ends at the largest t with sqrt(t) <= r, however far the start was. Stepping
    // down stops at 0 at the latest, as sqrt(0) = 0.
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
