// The picture of a covering-circle question: the points, the circles, the circle that
// holds every point, or for each circle the first point outside it.
#ifndef RAJZ_H
#define RAJZ_H

#include <cstddef>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"

struct Feladvany {
    std::string pontFajl;
    std::string korFajl;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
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
