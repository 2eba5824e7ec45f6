// The smallest circle that holds every point, and the radius a circle would need around
// its own centre to hold them (on the hull's corners, burok.h): figures of the drawing,
// computed in floating point, beside the console program's own containment test.
#ifndef BEFOGLALO_H
#define BEFOGLALO_H

#include <vector>

#include "Pont.h"
#include "tervadat.h"

// The smallest circle that holds every one of the given points (no point: radius zero at
// the origin), by Welzl's algorithm in its iterative form, in expected linear time. The
// order it takes the points in is shuffled with a fixed seed, so that one input always
// gives the same circle. Works on coordinates scaled to the unit box, so that no
// difference overflows; a radius beyond the doubles is held at the largest one.
BefoglaloKor legkisebbKor(const std::vector<Pont>& pontok);

// Whether the radius was held at the largest double: the true one lies beyond them, and no
// circle of doubles holds every point.
bool tulNagy(const BefoglaloKor& k);

// The corners of the hull that fix the circle: those on it, as far from its centre as the
// farthest within a relative 1e-9. Two or three for most sets, more where several lie on it.
std::vector<Pont> hatarolok(const BefoglaloKor& k, const std::vector<Pont>& burok);

// The largest distance from kp to a point, by the point's own distance measure: the
// radius a circle around kp needs to hold every point. The farthest point of a set is a
// corner of its hull, so the hull alone is enough.
double szuksegesSugar(const Pont& kp, const std::vector<Pont>& burok);

#endif  // BEFOGLALO_H
