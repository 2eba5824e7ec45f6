// The points' box, and the mapping of it onto the unit box that the hull and the smallest
// circle compute in, so that no difference overflows.
#ifndef EGYSEGRE_H
#define EGYSEGRE_H

#include <vector>

#include "Pont.h"
#include "veges.h"

// Under emscripten the pieces of long loops (reszlet.h) are exported, which needs names
// with linkage: these and the hull's pieces live in a namespace of their own.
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

// Maps the points' box onto [-1, 1] around its centre and back; halving first keeps
// every step finite.
class Egysegre {
public:
    // The box of the drawable points; an empty set gives the unit box itself.
    explicit Egysegre(const std::vector<Pont>& pontok);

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

#endif  // EGYSEGRE_H
