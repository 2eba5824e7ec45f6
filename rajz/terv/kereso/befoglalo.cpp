// Convex hull by the monotone chain, smallest enclosing circle by Welzl's algorithm.
#include "befoglalo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "reszlet.h"
#include "veges.h"

// The pieces of the filter's long loops (reszlet.h) and what they take: exported under
// emscripten, which needs names with linkage, so in a namespace of their own.
namespace burokresz {

// A rectangle of the plane, [x0, x1] x [y0, y1]; the default holds nothing.
struct Teglalap {
    double x0 = 1;
    double x1 = 0;
    double y0 = 1;
    double y1 = 0;

    bool benne(const Pont& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    Pont sarok(int i) const { return Pont(i & 1 ? x1 : x0, i & 2 ? y1 : y0); }
};

// d widened to hold the drawable points of [eleje, vege).
KOROK_RESZLET("burokDoboz")
void dobozBovit(const Pont* eleje, const Pont* const vege, Teglalap& d) {
    double x0 = d.x0, x1 = d.x1, y0 = d.y0, y1 = d.y1;
    for (; eleje != vege; ++eleje) {
        const Pont& p = *eleje;
        if (!rajzolhato(p)) {
            continue;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    d = {x0, x1, y0, y1};
}

// Maps the points' box onto [-1, 1] around its centre and back; halving first keeps
// every step finite.
class Egysegre {
public:
    // The box of the drawable points; an empty set gives the unit box itself.
    explicit Egysegre(const std::vector<Pont>& pontok) {
        Teglalap d{DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX};
        reszenkent(pontok,
                   [&d](const Pont* eleje, const Pont* vege) { dobozBovit(eleje, vege, d); });
        const double x0 = d.x0, x1 = d.x1, y0 = d.y0, y1 = d.y1;
        if (x0 > x1) {
            return;
        }
        doboz_ = {x0, x1, y0, y1};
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
    // The box of the drawable points; none for a set without one.
    const Teglalap& doboz() const { return doboz_; }

private:
    Teglalap doboz_;
    double kx_ = 0;
    double ky_ = 0;
    double h_ = 1;
};

}  // namespace burokresz

namespace {

using namespace burokresz;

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

// The value of u in each of eight directions, (1, 0), (1, 1), (0, 1), (-1, 1) and on round
// to (1, -1): the sums and differences that those products give, but for the sign of a zero.
void iranyban(const Pont& u, double (&v)[8]) {
    v[0] = u.x;
    v[1] = u.x + u.y;
    v[2] = u.y;
    v[3] = u.y - u.x;
    v[4] = -u.x;
    v[5] = -u.x - u.y;
    v[6] = -u.y;
    v[7] = u.x - u.y;
}

// The rectangles about the centre of the points' box, from nearly all of it down to a
// fifth, where each bound is finite: those that a large set's inside may fill.
std::vector<Teglalap> belsoTeglalapok(const Teglalap& d) {
    std::vector<Teglalap> r;
    if (d.x0 > d.x1) {
        return r;
    }
    const double kx = d.x0 / 2 + d.x1 / 2;
    const double ky = d.y0 / 2 + d.y1 / 2;
    for (const double resz : {0.999, 0.99, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.35, 0.2}) {
        const double fx = (d.x1 / 2 - d.x0 / 2) * resz;
        const double fy = (d.y1 / 2 - d.y0 / 2) * resz;
        const Teglalap t{kx - fx, kx + fx, ky - fy, ky + fy};
        if (std::isfinite(t.x0) && std::isfinite(t.x1) && std::isfinite(t.y0) &&
            std::isfinite(t.y1)) {
            r.push_back(t);
        }
    }
    return r;
}

// The largest of those rectangles whose every point meets jo, asked of its corners alone;
// none if no rectangle does. That serves only for a test that, as computed, is monotone in
// each coordinate: the mapping to the unit box is (each step of it rounds monotonically),
// and so are the directions' sums and the cross products of the filter, so on a rectangle
// such a value is least and greatest at corners.
template <class Jo>
Teglalap belsoTeglalap(const Egysegre& e, Jo jo) {
    for (const Teglalap& t : belsoTeglalapok(e.doboz())) {
        bool mind = true;
        for (int i = 0; mind && i < 4; ++i) {
            mind = jo(e.oda(t.sarok(i)));
        }
        if (mind) {
            return t;
        }
    }
    return {};
}

}  // namespace

namespace burokresz {

// The points farthest in the eight directions so far: a point takes a direction only
// where it lies farther than the one before, so that the first of the farthest is kept.
struct Szelsok {
    Pont szelso[8];
    double legtobb[8] = {};
    bool van = false;

    void jelol(const Pont& u) {
        double v[8];
        iranyban(u, v);
        for (std::size_t i = 0; i < 8; ++i) {
            if (!van || v[i] > legtobb[i]) {
                legtobb[i] = v[i];
                szelso[i] = u;
            }
        }
        van = true;
    }
};

// The drawable points of [eleje, vege) outside kozbul taken into sz.
KOROK_RESZLET("burokSzelsok")
void szelsokResz(const Pont* eleje, const Pont* const vege, const Egysegre& e,
                 const Teglalap& kozbul, Szelsok& sz) {
    for (; eleje != vege; ++eleje) {
        if (rajzolhato(*eleje) && !kozbul.benne(*eleje)) {
            sz.jelol(e.oda(*eleje));
        }
    }
}

// A polygon's edges as the cross product with a point reads them: each edge's start and
// its step to the next corner.
struct Oldal {
    Pont o;
    double dx = 0;
    double dy = 0;

    // keresztSzorzat(o, the next corner, u), to the bit.
    double kereszt(const Pont& u) const { return dx * (u.y - o.y) - dy * (u.x - o.x); }
};

// The filter's test: whether a point of the unit box lies clearly inside the polygon, and
// a rectangle of the plane whose points all do.
struct Szuro {
    Oldal oldalak[8];
    std::size_t n = 0;
    Teglalap kozbul;

    bool belul(const Pont& u) const {
        bool igen = n >= 3;
        for (std::size_t i = 0; igen && i < n; ++i) {
            igen = oldalak[i].kereszt(u) > szuresHatar;
        }
        return igen;
    }
};

// The drawable points of [eleje, vege) that the filter keeps, added to ki.
KOROK_RESZLET("burokSzures")
void szuresResz(const Pont* eleje, const Pont* const vege, const Egysegre& e, const Szuro& sz,
                std::vector<Pont>& ki) {
    for (; eleje != vege; ++eleje) {
        const Pont& p = *eleje;
        if (rajzolhato(p) && !sz.kozbul.benne(p) && !sz.belul(e.oda(p))) {
            ki.push_back(p);
        }
    }
}

}  // namespace burokresz

namespace {

// Every 64th point, whose farthest points are those of the set or nearer.
constexpr std::size_t mintaLepes = 64;

// The polygon of the points farthest in the eight directions, counter-clockwise as the
// directions turn, each corner once; on the unit box. A point inside a rectangle that lies
// nearer in every direction than the farthest of a sample of the points is never the
// farthest, and is passed over.
std::vector<Pont> szelsoSokszog(const std::vector<Pont>& pontok, const Egysegre& e) {
    Szelsok minta;
    for (std::size_t i = 0; i < pontok.size(); i += mintaLepes) {
        if (rajzolhato(pontok[i])) {
            minta.jelol(e.oda(pontok[i]));
        }
    }
    Teglalap kozbul;
    if (minta.van) {
        kozbul = belsoTeglalap(e, [&minta](const Pont& u) {
            double v[8];
            iranyban(u, v);
            return std::equal(v, v + 8, minta.legtobb, [](double a, double b) { return a < b; });
        });
    }
    Szelsok sz;
    reszenkent(pontok, [&](const Pont* eleje, const Pont* vege) {
        szelsokResz(eleje, vege, e, kozbul, sz);
    });
    std::vector<Pont> sokszog;
    for (const Pont& u : sz.szelso) {
        if (sz.van && (sokszog.empty() || u.x != sokszog.back().x || u.y != sokszog.back().y)) {
            sokszog.push_back(u);
        }
    }
    while (sokszog.size() > 1 && sokszog.back().x == sokszog[0].x &&
           sokszog.back().y == sokszog[0].y) {
        sokszog.pop_back();
    }
    return sokszog;
}

// The points that may be corners of the hull: those not strictly inside the polygon of
// the points farthest in eight directions (Akl and Toussaint's filter), which leaves few
// of a large set to sort. A rectangle whose corners pass the test holds only points that
// pass it, which are then not tested one by one.
std::vector<Pont> jeloltek(const std::vector<Pont>& pontok, const Egysegre& e) {
    const std::vector<Pont> sokszog = szelsoSokszog(pontok, e);
    Szuro sz;
    sz.n = sokszog.size();
    for (std::size_t i = 0; i < sz.n; ++i) {
        const Pont& a = sokszog[(i + 1) % sz.n];
        sz.oldalak[i] = {sokszog[i], a.x - sokszog[i].x, a.y - sokszog[i].y};
    }
    if (sz.n >= 3) {
        sz.kozbul = belsoTeglalap(e, [&sz](const Pont& u) { return sz.belul(u); });
    }
    std::vector<Pont> ki;
    reszenkent(pontok,
               [&](const Pont* eleje, const Pont* vege) { szuresResz(eleje, vege, e, sz, ki); });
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
