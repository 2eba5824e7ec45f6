// What the picture can place on the page: finite values only. A point or circle with a
// NaN or infinite value is left out and counted, never drawn at a wrong place, and a sum,
// difference or product of the plane that passes the largest double is held there.
#ifndef VEGES_H
#define VEGES_H

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Kor.h"
#include "Pont.h"

inline double korlatoz(double v) {
    return std::clamp(v, -DBL_MAX, DBL_MAX);
}

inline bool rajzolhato(const Pont& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

inline bool rajzolhato(const Kor& k) {
    return rajzolhato(k.getkp()) && std::isfinite(k.getr());
}

#endif  // VEGES_H
