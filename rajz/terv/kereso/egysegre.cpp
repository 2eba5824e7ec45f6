// The points' box and its mapping onto the unit box.
#include "egysegre.h"

#include <algorithm>
#include <cfloat>

#include "reszlet.h"
#include "veges.h"

namespace burokresz {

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

Egysegre::Egysegre(const std::vector<Pont>& pontok) {
    Teglalap d{DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX};
    reszenkent(pontok, [&d](const Pont* eleje, const Pont* vege) { dobozBovit(eleje, vege, d); });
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

}  // namespace burokresz
