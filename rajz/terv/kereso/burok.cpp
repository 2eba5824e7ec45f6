// Convex hull by the monotone chain, after Akl and Toussaint's filter.
#include "burok.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "egysegre.h"
#include "reszlet.h"
#include "veges.h"

namespace {

using namespace burokresz;

double keresztSzorzat(const Pont& o, const Pont& a, const Pont& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A point is left to the hull's sort unless it is this clearly inside the filter polygon.
constexpr double szuresHatar = 1e-12;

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
