// Where the plot lies on the page: the one scale of both axes, the round ticks, and the
// margins that their labels need, decided together once from the extent.
#ifndef VASZON_H
#define VASZON_H

#include <vector>

#include "elrendezes.h"
#include "osztas.h"

// The ticks of both axes, and the margins that their labels need.
struct Tengelyek {
    TengelyOsztas x;
    TengelyOsztas y;
    double bal = 0;
    double felso = 0;
    double jobb = 0;
    double alsoSav = 0;
};

// One step for both axes, so that the grid is square: about eight ticks along the longer
// axis, made larger until the x labels stand apart. The margins do not change the scale,
// so the ticks are chosen on the mapping before it is placed.
Tengelyek tengelyek(const Lekepezes& m);

// The mapping placed on the page beside its ticks' labels, and the ticks with their
// places on the page: each tick's, and the axes' (the ticks at zero within the plot, on
// pixel centres, so that one pixel wide they are sharp).
struct Vaszon {
    Lekepezes m;
    Tengelyek t;
    std::vector<double> xOldalak;
    std::vector<double> yOldalak;
    std::vector<double> xTengelyek;
    std::vector<double> yTengelyek;

    // The plot area's edges on the page.
    double bal() const { return m.balMargo(); }
    double fent() const { return m.felsoMargo(); }
    double also() const { return fent() + m.rajzMagassag(); }
    double jobb() const { return bal() + m.rajzSzelesseg(); }
};

Vaszon vaszon(const Hatarok& h);
Vaszon vaszon(const Lekepezes& m);

#endif  // VASZON_H
