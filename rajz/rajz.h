// The picture of a covering-circle question: the points, the circles, the circle that
// holds every point, or for each circle the first point outside it.
#ifndef RAJZ_H
#define RAJZ_H

#include <cstddef>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "feltolt.h"

// The two files, what was read from them, and where reading each one stopped.
struct Feladvany {
    std::string pontFajl;
    std::string korFajl;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    OlvasasVege pontVege;
    OlvasasVege korVege;
};

// The search's answer: the position of the first circle that holds every point, or the
// size of the circle list when none does; and, for each circle examined, the position of
// its first point outside it (the size of the point list for the answer itself).
struct Valasz {
    std::size_t kor;
    std::vector<std::size_t> elsoKulso;
};

Valasz valaszKeres(const std::vector<Kor>& korok, const std::vector<Pont>& pontok);

// The answer in the console program's own words.
std::string valaszSzoveg(const Valasz& v, std::size_t korDarab);

// The whole SVG document.
std::string rajz(const Feladvany& f);

#endif  // RAJZ_H
