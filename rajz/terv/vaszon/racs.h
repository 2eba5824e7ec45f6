// The grid of cells over the plot that the density and the haze count and draw in.
#ifndef RACS_H
#define RACS_H

#include <cstddef>

#include "elrendezes.h"

// Square cells laid over the plot area from its top left corner, enough of them to cover
// it; the last column and row may stick out by less than a cell, to be clipped with the
// plot. Page coordinates are in pixels.
struct Racs {
    double bal = 0;
    double fent = 0;
    double cella = 1;
    std::size_t oszlopok = 0;
    std::size_t sorok = 0;

    // The plot area of the mapping covered by cells of `cella` pixels.
    static Racs rajzTerulet(const Lekepezes& m, double cella);

    // The cell of a page position, as column and row; false outside the grid.
    bool cellaja(double x, double y, std::size_t& oszlop, std::size_t& sor) const;
};

#endif  // RACS_H
