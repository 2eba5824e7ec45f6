// The view's tests, in the plane: a distance that passes the doubles is infinite, which
// every comparison still orders.
#include "nezet.h"

#include <algorithm>
#include <cmath>

bool korvonalNezetben(const Nezet& n, const Kor& k) {
    const Pont c = k.getkp();
    const double r = k.getr();
    // The nearest place of the rectangle from the centre, and its farthest corner.
    const double kozelX = std::max({0.0, n.xmin - c.x, c.x - n.xmax});
    const double kozelY = std::max({0.0, n.ymin - c.y, c.y - n.ymax});
    const double tavolX = std::max(std::fabs(c.x - n.xmin), std::fabs(c.x - n.xmax));
    const double tavolY = std::max(std::fabs(c.y - n.ymin), std::fabs(c.y - n.ymax));
    return std::hypot(kozelX, kozelY) <= r && std::hypot(tavolX, tavolY) >= r;
}

std::optional<std::pair<Pont, Pont>> szakaszNezetben(const Nezet& n, const Pont& a, const Pont& b) {
    // The segment a + t (b - a) for t in [0, 1], cut at each edge; in halves, so that no
    // difference passes the doubles, which leaves the ratios as they are.
    double t0 = 0;
    double t1 = 1;
    const auto vag = [&](double kezd, double iranya, double also, double felso) {
        if (iranya == 0) {
            return kezd >= also && kezd <= felso;
        }
        double ta = (also - kezd) / iranya;
        double tb = (felso - kezd) / iranya;
        if (ta > tb) {
            std::swap(ta, tb);
        }
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    if (!vag(a.x / 2, b.x / 2 - a.x / 2, n.xmin / 2, n.xmax / 2) ||
        !vag(a.y / 2, b.y / 2 - a.y / 2, n.ymin / 2, n.ymax / 2)) {
        return std::nullopt;
    }
    // A point of the segment, held within the rectangle against the rounding.
    const auto hely = [&](double t, const Pont& veg) {
        if ((t == 0 && &veg == &a) || (t == 1 && &veg == &b)) {
            return veg;
        }
        return Pont(std::clamp(2 * (a.x / 2 + t * (b.x / 2 - a.x / 2)), n.xmin, n.xmax),
                    std::clamp(2 * (a.y / 2 + t * (b.y / 2 - a.y / 2)), n.ymin, n.ymax));
    };
    return std::make_pair(hely(t0, a), hely(t1, b));
}
