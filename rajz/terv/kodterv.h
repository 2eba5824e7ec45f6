// The circles' haze as a stage of the plan: the outlines not kept in vector, and the
// lines to the first points outside of the explained ones among them.
#ifndef KODTERV_H
#define KODTERV_H

#include <cstddef>
#include <vector>

#include "feladvany.h"
#include "tervadat.h"

// The haze, and what went into it: the circles, the failing ones whose first point
// outside it takes in, and their lines, each once.
struct Kod {
    KodTerv terv;
    std::size_t korok = 0;
    std::size_t magyarazott = 0;
    std::size_t szakaszok = 0;
};

// Every circle but the answer and those kept in vector (`vektorban`).
Kod kodRaszter(const Valasz& v, const Lekepezes& m, const Feladvany& f,
               const std::vector<bool>& vektorban);

#endif  // KODTERV_H
