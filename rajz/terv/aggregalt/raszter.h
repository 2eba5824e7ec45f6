// The embedded rasters of the density and of the haze, and the numbers that bind them:
// their cells, their levels, the bits a cell takes in the PNG, and what a raster costs in
// the file, which the budget pays.
#ifndef RASZTER_H
#define RASZTER_H

#include <cstddef>

#include "elrendezes.h"

// The cells of the density and of the haze: about 2 px, fine enough for cluster cores to
// show their grading, coarse enough that one point in a cell is seen.
constexpr double retegCella = 2;

// The density's classes at most: one a shade of its palette.
constexpr std::size_t surusegOsztalyDarab = 7;

// The haze's levels: one grey of growing opacity each.
constexpr std::size_t kodSzintDarab = 15;

// The bits a cell takes in the PNG: both palettes, with the transparent entry of an empty
// cell, fit four bits, the PNG's depth for up to 16 entries.
constexpr std::size_t raszterBit = 4;
static_assert(surusegOsztalyDarab + 1 <= std::size_t{1} << raszterBit,
              "the density's classes and the empty cell within a cell's bits");
static_assert(kodSzintDarab + 1 <= std::size_t{1} << raszterBit,
              "the haze's levels and the empty cell within a cell's bits");

// Cells along the plot's longer side, at most: its whole width in cells.
constexpr std::size_t raszterOldal = static_cast<std::size_t>(2 * Lekepezes::rajzFel / retegCella);
static_assert(static_cast<double>(raszterOldal) * retegCella == 2 * Lekepezes::rajzFel,
              "the plot's side in whole cells");

// An embedded raster at most: its rows filtered, a filter byte and four bits a cell each,
// which deflate never makes more than some bytes longer (the zlib stream's stored blocks,
// the PNG's chunks and palette), and base64 a third more.
constexpr std::size_t raszterSzurt = raszterOldal * (1 + raszterOldal * raszterBit / 8);
constexpr std::size_t pngTobblet = 400;
constexpr std::size_t raszterBajt = 108000;
static_assert((raszterSzurt + pngTobblet + 2) / 3 * 4 <= raszterBajt,
              "a raster of the whole plot within what the budget pays for it");

#endif  // RASZTER_H
