// The picture of a covering-circle question: the points, the circles, the circle that
// holds every point, or for each circle the first point outside it.
#ifndef RAJZ_H
#define RAJZ_H

#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "feltolt.h"
#include "kereses.h"

// The two files, what was read from them, and where reading each one stopped.
struct Feladvany {
    std::string pontFajl;
    std::string korFajl;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    OlvasasVege pontVege;
    OlvasasVege korVege;
};

// The answer in the console program's own words.
std::string valaszSzoveg(const Valasz& v);

// The whole SVG document.
std::string rajz(const Feladvany& f);

#endif  // RAJZ_H
