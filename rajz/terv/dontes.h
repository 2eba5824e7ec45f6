// How the picture draws its heavy parts within its byte budget: the bound, what each kind
// of mark costs, and the decision between marks drawn one by one and the aggregates.
#ifndef DONTES_H
#define DONTES_H

#include <cstddef>

#include "tervadat.h"

// The SVG's bound in bytes.
constexpr std::size_t kepKeret = 1000000;

// Above this many distinct dots (points merged per pixel) the points are drawn as a
// density: a titled <circle> each costs the browser about 0.1 ms to paint and the file
// some 80 bytes, so ten thousand of them is about 1 MB and a second.
constexpr std::size_t legtobbPontJel = 10000;

// Above this many circle outlines the rest go into the haze: a titled outline <circle>
// costs the browser about 0.1 ms to paint (8.8 s for 1e5 of them) and some 70 bytes.
constexpr std::size_t legtobbKorvonal = 2000;

// Points kept as dots above the density, at most, and what each may take: a titled dot
// with its second line measured 116 bytes on average over 705 of them from six-digit data,
// and is 155 at most with two shortest forms of 24 characters; so a thousand stay within
// 160,000 bytes, which the budget keeps for them beside the density's raster and cells.
constexpr std::size_t legtobbKiemeltPont = 1000;
constexpr std::size_t kiemeltPontBajt = 160;
// A titled dashed line and ring to a first point outside, with the number: what the
// evidence costs, which bounds how much of it is counted.
constexpr std::size_t kivulJelBajt = 330;

// How the picture draws its heavy parts, from the counts of what it would draw one by
// one: distinct dots (counted up to legtobbPontJel + 1), distinct circle outlines (up to
// legtobbKorvonal + 1) and, when no circle holds every point, distinct marks of a first
// point outside; and the bytes of the two file names, which the title and caption carry.
// Everything is chosen so that the SVG stays within kepKeret bytes.
// `hoverBajt` is what the hovers of dots and outlines take beyond a measured one: their
// second lines.
RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt, std::size_t hoverBajt = 0);

#endif  // DONTES_H
