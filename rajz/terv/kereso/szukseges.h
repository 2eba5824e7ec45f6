// The radius a circle would need around its own centre to hold every point, as the console
// program's own test decides it, so that the figure the picture shows always holds.
#ifndef SZUKSEGES_H
#define SZUKSEGES_H

#include <cstddef>
#include <optional>
#include <vector>

#include "Pont.h"
#include "pontfa.h"

class SzuksegesSugar {
public:
    // The points, and their hull, which gives the figure at once. The figure is checked
    // over the points one by one until that has cost some passes over them all, then by
    // a tree of the points, built once. Both lists must outlive it.
    SzuksegesSugar(const std::vector<Pont>& pontok, const std::vector<Pont>& burok);

    // The smallest double r with which a circle around kp holds every point by the console
    // program's test; infinity where none does.
    double operator()(const Pont& kp) const;

private:
    bool tartja(const Pont& kp, double r) const;

    const std::vector<Pont>& pontok_;
    const std::vector<Pont>& burok_;
    mutable std::optional<PontFa> fa_;
    mutable std::size_t vizsgalt_ = 0;  // points tested one by one so far
};

#endif  // SZUKSEGES_H
