// The points' marks, as stages of the plan: the dots merged per pixel with their hovers,
// or the density with its hover cells, and above it the points that carry the argument.
#ifndef PONTJELEK_H
#define PONTJELEK_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "befoglalo.h"
#include "koltseg.h"
#include "suruseg.h"
#include "tervadat.h"

// A dot that stands for several points is larger: its area grows with the logarithm of
// the count, up to two and a half times the radius (at a million and more), so that a
// heap of points is not one more dot, and no dot buries its neighbours.
double jelSugar(double alap, std::size_t darab);

// The dots of the drawable points in the view that m shows, merged per pixel with their
// counts, up to one past `legfeljebb`, where they stop: more would be a density.
std::vector<PontJel> pontJelek(const std::vector<Pont>& pontok, const Lekepezes& m,
                               std::size_t legfeljebb);

// What the second lines of the dots' hovers would take, which the budget pays for beyond
// a measured dot, and each dot's whole hover, which its hit area repeats: counted, not
// composed, as the dots may become a density.
std::size_t pontMasodikSorok(const std::vector<PontJel>& jelek, const std::vector<Pont>& pontok);
std::vector<std::size_t> pontHoverHosszak(const std::vector<PontJel>& jelek,
                                          const std::vector<Pont>& pontok);

// Gives each dot whose centre a later dot covers, at the radius each will have (`alap`
// for one point), its hit area, in the dots' order while what they cost in `k` stays
// within `legfeljebb`: so that at every dot's centre the pointer finds that dot. Gives
// what the hit areas take, their hovers included, of `hoverek` bytes each.
std::size_t talalatok(std::vector<PontJel>& jelek, const std::vector<std::size_t>& hoverek,
                      double alap, const Koltseg& k, std::size_t legfeljebb = SIZE_MAX);

// The points not drawn: those that cannot be, and drawable ones outside the view.
struct Kimaradok {
    std::size_t rajzolhatatlan = 0;
    std::size_t nezetenKivul = 0;
};

// Those of the points, in the view that m shows.
Kimaradok kimaradok(const std::vector<Pont>& pontok, const Lekepezes& m);

// The points as drawn: their dots, each of its radius, or their density; and how many
// could not be placed.
struct PontReteg {
    std::vector<PontJel> pontok;
    std::optional<SurusegTerv> suruseg;
    std::size_t kimaradt = 0;
    std::size_t nezetenKivul = 0;  // drawable points outside the view
};

// The dots with their hovers, small where there are many (`kicsi`), or the density's
// counts and classes of the points in view (`bent`) when `suruseg` says so; with the
// points not drawn, `ki`.
PontReteg pontReteg(std::vector<PontJel> jelek, const std::vector<Pont>& pontok,
                    const std::vector<Pont>& bent, const Kimaradok& ki, const Lekepezes& m,
                    bool suruseg, bool kicsi);

// The density's raster of classes and its hover cells, made once the haze's raster,
// which needs more memory while it is drawn, is done.
void surusegRaszter(SurusegTerv& s, const Lekepezes& m);

// The coarse cells of a density that hold a point, on the page, with their hovers.
std::vector<DurvaCella> durvaCellak(const Suruseg& s, const DurvaRacs& d, const Lekepezes& m);

// With the density, the points in view kept above it: the evidence's points first
// (`kivul`), then those that fix the smallest circle, the hull's corners, and the isolated
// points of those in view (`bent`); as dots on the page with their hovers, and their hit
// areas in what the budget keeps for them beyond what they take.
std::vector<PontJel> kiemeltJelek(const std::vector<KivulJel>& kivul, const BefoglaloKor& legkisebb,
                                  const std::vector<Pont>& burok, const std::vector<Pont>& pontok,
                                  const std::vector<Pont>& bent, const Suruseg& s,
                                  const Lekepezes& m, const Koltseg& koltseg);

#endif  // PONTJELEK_H
