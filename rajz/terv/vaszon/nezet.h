// The rectangle of the plane that a picture shows, and what of the points, circles and
// lines falls within it: only that is drawn, while the search and its evidence stay those
// of every point and circle.
#ifndef NEZET_H
#define NEZET_H

#include <optional>
#include <utility>

#include "Kor.h"
#include "Pont.h"

// A closed rectangle of the plane, as the command line's --view gives it.
struct Nezet {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
};

// The point lies in the rectangle, its edges included. In the header, as a loop over
// every point asks it of each, and the web build links without inlining across files.
inline bool nezetben(const Nezet& n, const Pont& p) {
    return p.x >= n.xmin && p.x <= n.xmax && p.y >= n.ymin && p.y <= n.ymax;
}

// Some of the circle's outline lies in the rectangle: it is neither wholly outside it
// nor wholly around it.
bool korvonalNezetben(const Nezet& n, const Kor& k);

// The part of the segment from a to b within the rectangle, if any; an end within it stays
// as it is.
std::optional<std::pair<Pont, Pont>> szakaszNezetben(const Nezet& n, const Pont& a, const Pont& b);

#endif  // NEZET_H
