// The smallest enclosing circle by Welzl's algorithm, and the radii that hold the points.
#include "befoglalo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "egysegre.h"

namespace {

using namespace burokresz;

double tav(const Pont& a, const Pont& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// In the unit box a point this close outside a circle counts as on it: the circles are
// built from rounded coordinates.
constexpr double turesHatar = 1e-12;

bool benne(const BefoglaloKor& k, const Pont& p) {
    return tav(k.kp, p) <= k.r + turesHatar;
}

BefoglaloKor ketPont(const Pont& a, const Pont& b) {
    const Pont kp(a.x / 2 + b.x / 2, a.y / 2 + b.y / 2);
    return {kp, std::max(tav(kp, a), tav(kp, b))};
}

// The circle through three points; when they lie on one line, the circle on the farthest
// two of them.
BefoglaloKor haromPont(const Pont& a, const Pont& b, const Pont& c) {
    const double bx = b.x - a.x, by = b.y - a.y;
    const double cx = c.x - a.x, cy = c.y - a.y;
    const double d = 2 * (bx * cy - by * cx);
    const double b2 = bx * bx + by * by;
    const double c2 = cx * cx + cy * cy;
    if (d != 0) {
        const Pont kp(a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d);
        const BefoglaloKor k{kp, std::max({tav(kp, a), tav(kp, b), tav(kp, c)})};
        if (std::isfinite(k.r)) {
            return k;
        }
    }
    BefoglaloKor k = ketPont(a, b);
    for (const BefoglaloKor& masik : {ketPont(a, c), ketPont(b, c)}) {
        if (masik.r > k.r) {
            k = masik;
        }
    }
    return k;
}

// Fisher and Yates with a generator whose sequence the standard fixes, so that the order,
// unlike std::shuffle's, is the same with every library.
void kever(std::vector<Pont>& p) {
    std::mt19937 gen(20261222U);
    for (std::size_t i = p.size(); i > 1; --i) {
        std::swap(p[i - 1], p[gen() % i]);
    }
}

}  // namespace

BefoglaloKor legkisebbKor(const std::vector<Pont>& pontok) {
    if (pontok.empty()) {
        return BefoglaloKor{Pont(), 0};
    }
    const Egysegre e(pontok);
    std::vector<Pont> u;
    u.reserve(pontok.size());
    for (const Pont& q : pontok) {
        u.push_back(e.oda(q));
    }
    kever(u);
    BefoglaloKor k{u[0], 0};
    for (std::size_t i = 1; i < u.size(); ++i) {
        if (benne(k, u[i])) {
            continue;
        }
        k = {u[i], 0};  // u[i] lies on the smallest circle of the first i + 1 points
        for (std::size_t j = 0; j < i; ++j) {
            if (benne(k, u[j])) {
                continue;
            }
            k = ketPont(u[i], u[j]);  // and so does u[j]
            for (std::size_t m = 0; m < j; ++m) {
                if (!benne(k, u[m])) {
                    k = haromPont(u[i], u[j], u[m]);
                }
            }
        }
    }
    // Rounding the centre back can move it off the true one by more than the radius's own
    // rounding, as over a span of one unit in the last place: the radius then reaches the
    // farthest point from the centre as stored, so that the circle holds every point.
    const Pont kp = e.vissza(k.kp);
    double r = e.hossz(k.r);
    if (const double kell = szuksegesSugar(kp, pontok); std::isfinite(kell)) {
        r = std::max(r, kell);
    }
    return {kp, r};
}

double szuksegesSugar(const Pont& kp, const std::vector<Pont>& burok) {
    double r = 0;
    for (const Pont& p : burok) {
        r = std::max(r, kp.tavolsag(p));
    }
    return r;
}

bool tulNagy(const BefoglaloKor& k) {
    return k.r == DBL_MAX;
}

std::vector<Pont> hatarolok(const BefoglaloKor& k, const std::vector<Pont>& burok) {
    const double legtavolabb = szuksegesSugar(k.kp, burok);
    std::vector<Pont> rajta;
    for (const Pont& p : burok) {
        if (k.kp.tavolsag(p) >= legtavolabb * (1 - 1e-9)) {
            rajta.push_back(p);
        }
    }
    return rajta;
}
