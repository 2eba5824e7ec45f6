// How the picture draws its heavy parts within the budget its output gives (koltseg.h):
// the limits of marks drawn one by one, and the decision between them and the aggregates.
#ifndef DONTES_H
#define DONTES_H

#include <cstddef>

#include "koltseg.h"
#include "tervadat.h"

// Above this many distinct dots (points merged per pixel) the points are drawn as a
// density: a dot each costs a browser about 0.1 ms to paint, so ten thousand of them are
// a second.
constexpr std::size_t legtobbPontJel = 10000;

// Above this many circle outlines the rest go into the haze: an outline costs a browser
// about 0.1 ms to paint (8.8 s for 1e5 of them).
constexpr std::size_t legtobbKorvonal = 2000;

// Points kept as dots above the density, at most, which the budget keeps room for beside
// the density's raster and cells.
constexpr std::size_t legtobbKiemeltPont = 1000;

// How the picture draws its heavy parts, from the counts of what it would draw one by
// one: distinct dots (counted up to legtobbPontJel + 1), distinct circle outlines (up to
// legtobbKorvonal + 1) and, when no circle holds every point, distinct marks of a first
// point outside; and the bytes of the two file names, which the title and caption carry.
// Everything is chosen so that the output stays within the budget's bound.
// `hoverBajt` is what the hovers of dots and outlines take beyond a measured one: their
// second lines.
RetegDontes retegDontes(const Koltseg& k, std::size_t pontJelek, std::size_t korvonalak,
                        std::size_t kivulJelek, std::size_t nevBajt, std::size_t hoverBajt = 0);

#endif  // DONTES_H
