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

// How the picture draws its heavy parts, from the counts of what it would draw one by
// one: distinct dots (counted up to legtobbPontJel + 1), distinct circle outlines (up to
// legtobbKorvonal + 1) and, when no circle holds every point, distinct marks of a first
// point outside; and the bytes of the two file names, which the title and caption carry.
// Everything is chosen so that the SVG stays within kepKeret bytes.
struct RetegDontes {
    bool pontSuruseg = false;  // the points as a density raster, not dots
    bool korKod = false;       // the circles' outlines as the haze raster
    // With the haze: how many explained circles keep their outline and evidence in
    // vector, at most; the rest go into the haze.
    std::size_t vektorKor = 0;
};

// The SVG's bound in bytes.
constexpr std::size_t kepKeret = 1000000;

RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt);

// The whole SVG document.
std::string rajz(const Feladvany& f);

#endif  // RAJZ_H
