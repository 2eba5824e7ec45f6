// Convex hull by the monotone chain, smallest enclosing circle by Welzl's algorithm.
#include "befoglalo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "veges.h"

namespace {

// Maps the points' box onto [-1, 1] around its centre and back; halving first keeps
// every step finite.
class Egysegre {
public:
    // The box of the drawable points; an empty set gives the unit box itself.
    explicit Egysegre(const std::vector<Pont>& pontok) {
        double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX, y1 = -DBL_MAX;
        for (const Pont& p : pontok) {
            if (!rajzolhato(p)) {
                continue;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        if (x0 > x1) {
            return;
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
// A point is left to the hull's sort unless it is this clearly inside the filter polygon.
constexpr double szuresHatar = 1e-12;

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

// The points that may be corners of the hull: those not strictly inside the polygon of
// the points farthest in eight directions (Akl and Toussaint's filter), which leaves few
// of a large set to sort.
std::vector<Pont> jeloltek(const std::vector<Pont>& pontok, const Egysegre& e) {
    static constexpr double iranyok[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                             {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    Pont szelso[8];
    double legtobb[8];
    bool van = false;
    for (const Pont& p : pontok) {
        if (!rajzolhato(p)) {
            continue;
        }
        const Pont u = e.oda(p);
        for (std::size_t i = 0; i < 8; ++i) {
            const double v = iranyok[i][0] * u.x + iranyok[i][1] * u.y;
            if (!van || v > legtobb[i]) {
                legtobb[i] = v;
                szelso[i] = u;
            }
        }
        van = true;
    }
    std::vector<Pont> sokszog;  // counter-clockwise, as the directions turn
    for (const Pont& u : szelso) {
        if (van && (sokszog.empty() || u.x != sokszog.back().x || u.y != sokszog.back().y)) {
            sokszog.push_back(u);
        }
    }
    while (sokszog.size() > 1 && sokszog.back().x == sokszog[0].x &&
           sokszog.back().y == sokszog[0].y) {
        sokszog.pop_back();
    }
    std::vector<Pont> ki;
    for (const Pont& p : pontok) {
        if (!rajzolhato(p)) {
            continue;
        }
        bool belul = sokszog.size() >= 3;
        const Pont u = e.oda(p);
        for (std::size_t i = 0; belul && i < sokszog.size(); ++i) {
            belul = keresztSzorzat(sokszog[i], sokszog[(i + 1) % sokszog.size()], u) > szuresHatar;
        }
        if (!belul) {
            ki.push_back(p);
        }
    }
    return ki;
}

}  // namespace

std::vector<Pont> konvexBurok(const std::vector<Pont>& pontok) {
    const Egysegre e(pontok);
    std::vector<Pont> p = jeloltek(pontok, e);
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
    std::vector<Pont> burok;
    const auto lanc = [&](const Pont& q, std::size_t alja) {
        while (burok.size() >= alja + 2 &&
               keresztSzorzat(e.oda(burok[burok.size() - 2]), e.oda(burok.back()), e.oda(q)) <= 0) {
            burok.pop_back();
        }
        burok.push_back(q);
    };
    for (const Pont& q : p) {
        lanc(q, 0);  // the lower chain
    }
    const std::size_t also = burok.size() - 1;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        lanc(p[i], also);  // the upper chain
    }
    burok.pop_back();  // the last repeats the first
    return burok;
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
