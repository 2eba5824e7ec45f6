// The points' convex hull: a figure of the drawing, computed in floating point.
#ifndef BUROK_H
#define BUROK_H

#include <vector>

#include "Pont.h"

// The corners of the convex hull of the drawable points, counter-clockwise from the
// lowest-leftmost, each once; points on an edge are left out. One or two corners when the
// points are one place or lie on one line.
std::vector<Pont> konvexBurok(const std::vector<Pont>& pontok);

#endif  // BUROK_H
