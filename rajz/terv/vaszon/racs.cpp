// The grid's cells over the plot, and the cell of a page position.
#include "racs.h"

#include <algorithm>
#include <cmath>

Racs Racs::rajzTerulet(const Lekepezes& m, double cella) {
    Racs r;
    r.bal = m.balMargo();
    r.fent = m.felsoMargo();
    r.cella = cella;
    r.oszlopok = static_cast<std::size_t>(std::max(1.0, std::ceil(m.rajzSzelesseg() / cella)));
    r.sorok = static_cast<std::size_t>(std::max(1.0, std::ceil(m.rajzMagassag() / cella)));
    return r;
}

bool Racs::cellaja(double x, double y, std::size_t& oszlop, std::size_t& sor) const {
    const double i = std::floor((x - bal) / cella);
    const double j = std::floor((y - fent) / cella);
    // The right and bottom edges of the plot belong to the last cells.
    const double utolsoOszlop = static_cast<double>(oszlopok);
    const double utolsoSor = static_cast<double>(sorok);
    if (!(i >= 0 && i <= utolsoOszlop && j >= 0 && j <= utolsoSor)) {
        return false;
    }
    oszlop = std::min(static_cast<std::size_t>(i), oszlopok - 1);
    sor = std::min(static_cast<std::size_t>(j), sorok - 1);
    return true;
}
