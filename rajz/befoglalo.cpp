// Convex hull by the monotone chain, smallest enclosing circle by Welzl's algorithm.
#include "befoglalo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

namespace {

double korlatoz(double v) {
    return std::clamp(v, -DBL_MAX, DBL_MAX);
}

// Maps the points' box onto [-1, 1] around its centre and back; halving first keeps
// every step finite.
class Egysegre {
public:
    explicit Egysegre(const std::vector<Pont>& pontok) {
        if (pontok.empty()) {
            return;
        }
        double x0 = pontok[0].x, x1 = x0, y0 = pontok[0].y, y1 = y0;
        for (const Pont& p : pontok) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        kx_ = x0 / 2 + x1 / 2;
        ky_ = y0 / 2 + y1 / 2;
        h_ = std::max(std::max(x1 / 2 - kx_ / 2, kx_ / 2 - x0 / 2),
                      std::max(y1 / 2 - ky_ / 2, ky_ / 2 - y0 / 2));
        if (h_ == 0) {
            h_ = 1;  // one place: it maps to the origin
        }
    }

    Pont oda(const Pont& p) const {
        return Pont((p.x / 2 - kx_ / 2) / h_, (p.y / 2 - ky_ / 2) / h_);
    }
    Pont vissza(const Pont& q) const {
        return Pont(korlatoz(2 * (kx_ / 2 + h_ * q.x)), korlatoz(2 * (ky_ / 2 + h_ * q.y)));
    }
    double hossz(double r) const { return korlatoz(2 * (h_ * r)); }

private:
    double kx_ = 0;
    double ky_ = 0;
    double h_ = 1;
};

double keresztSzorzat(const Pont& o, const Pont& a, const Pont& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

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

std::vector<Pont> konvexBurok(const std::vector<Pont>& pontok) {
    std::vector<Pont> p;
    p.reserve(pontok.size());
    for (const Pont& q : pontok) {
        if (std::isfinite(q.x) && std::isfinite(q.y)) {
            p.push_back(q);
        }
    }
    const auto elobb = [](const Pont& a, const Pont& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    };
    std::sort(p.begin(), p.end(), elobb);
    p.erase(std::unique(p.begin(), p.end(),
                        [](const Pont& a, const Pont& b) { return a.x == b.x && a.y == b.y; }),
            p.end());
    if (p.size() < 3) {
        return p;
    }
    // Cross products in the unit box, where they cannot overflow.
    const Egysegre e(p);
    std::vector<Pont> u;
    u.reserve(p.size());
    for (const Pont& q : p) {
        u.push_back(e.oda(q));
    }
    std::vector<std::size_t> burok(2 * p.size());
    std::size_t n = 0;
    const auto lanc = [&](std::size_t i, std::size_t alja) {
        while (n >= alja + 2 && keresztSzorzat(u[burok[n - 2]], u[burok[n - 1]], u[i]) <= 0) {
            --n;
        }
        burok[n++] = i;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        lanc(i, 0);  // the lower chain
    }
    const std::size_t also = n - 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        lanc(i, also);  // the upper chain
    }
    std::vector<Pont> csucsok;
    csucsok.reserve(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {  // the last repeats the first
        csucsok.push_back(p[burok[i]]);
    }
    return csucsok;
}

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
    return {e.vissza(k.kp), e.hossz(k.r)};
}

double szuksegesSugar(const Pont& kp, const std::vector<Pont>& burok) {
    double r = 0;
    for (const Pont& p : burok) {
        r = std::max(r, kp.tavolsag(p));
    }
    return r;
}
