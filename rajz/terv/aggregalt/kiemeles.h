// The points that carry the picture's argument, drawn as dots above the density: the few
// that an aggregate must not swallow, and the isolated ones that a light cell would hide.
#ifndef KIEMELES_H
#define KIEMELES_H

#include <cstddef>
#include <vector>

#include "Pont.h"
#include "elrendezes.h"
#include "suruseg.h"

// Cells of the density that hold one point and have no other point within `kornyezet`
// cells on every side: a point there stands alone on the page.
std::vector<bool> maganyosCellak(const Suruseg& s, std::size_t kornyezet);

// The dots to draw above the density: the `fontosak` first, in their order (the first
// points outside the explained circles, the corners that fix the smallest circle, the
// hull's corners), then the points of `pontok` in isolated cells, in file order, if all
// of them fit; one a pixel, at most `legfeljebb`, only those that can be placed.
std::vector<Pont> kiemeltPontok(const std::vector<Pont>& fontosak, const std::vector<Pont>& pontok,
                                const Suruseg& s, const Lekepezes& m, std::size_t legfeljebb);

#endif  // KIEMELES_H
