// The rasters of the density and of the haze, and the numbers that bind them: their cells,
// their levels, and the cells along the plot's side.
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

// Cells along the plot's longer side, at most: its whole width in cells.
constexpr std::size_t raszterOldal = static_cast<std::size_t>(2 * Lekepezes::rajzFel / retegCella);
static_assert(static_cast<double>(raszterOldal) * retegCella == 2 * Lekepezes::rajzFel,
              "the plot's side in whole cells");

#endif  // RASZTER_H
