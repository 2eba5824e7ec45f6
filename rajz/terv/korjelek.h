// The circles' marks in vector, as stages of the plan: outlines merged per pixel, the
// lines to the first points outside merged per segment and colour, and one ring a pixel
// on those points; each with its colour and hover. Each stage is given what it reads and
// gives what it makes.
#ifndef KORJELEK_H
#define KORJELEK_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dontes.h"
#include "feladvany.h"
#include "tervadat.h"

// The outlines counted, and for each circle examined the outline that stands for it.
struct Korvonalak {
    static constexpr std::uint16_t nincs = UINT16_MAX;
    std::vector<KorJel> jelek;
    // By circle, as far as they were counted; nincs where none does.
    std::vector<std::uint16_t> korvonalja;
};
static_assert(legtobbKorvonal < Korvonalak::nincs, "an outline's index in 16 bits");

// Every circle but the answer as an outline, merged per pixel, until there are more than
// `legfeljebb`: then the outlines would be a haze, and the list stops.
Korvonalak korvonalak(const Valasz& v, const Lekepezes& m, const std::vector<Kor>& korok,
                      std::size_t legfeljebb);

// Some of the circle's outline lies in the view that m shows, at page figures that are
// finite: only then is it drawn.
bool korNezetben(const Lekepezes& m, const Kor& k);

// Circle i's first point outside, if the search found one that can be placed; in the
// circle's own colour.
std::optional<KivulJel> kivulJel(const Valasz& v, const Lekepezes& m, const Feladvany& f,
                                 std::size_t i);

// Each examined circle's first point outside, in the colour of the outline that lists it,
// merged per segment and colour, until there are more than `legfeljebb`.
std::vector<KivulJel> kivulJelek(const Valasz& v, const Lekepezes& m, const Feladvany& f,
                                 const std::vector<KorJel>& korok, std::size_t legfeljebb);

// The radius that each failing circle the hovers name would need around its own centre,
// the outlines' and the lines' circles with their later ones, as the console program's
// test holds it (szukseges.h).
SzuksegesSugarak szuksegesSugarak(const std::vector<KorJel>& korok,
                                  const std::vector<KivulJel>& kivul, const Valasz& v,
                                  const Feladvany& f, const std::vector<Pont>& burok);

// With the haze: the explained circles (those that failed) that keep their outline and
// evidence in vector, the first ones in file order, `legfeljebb` distinct ones at most;
// their outlines, cut down from those counted, their evidence in their outlines' colours,
// and which circles they are.
struct VektorKorok {
    std::vector<KorJel> korok;
    std::vector<KivulJel> kivul;
    std::vector<bool> vektorban;
};
VektorKorok vektorbanMarad(const Valasz& v, const Lekepezes& m, const Feladvany& f, Korvonalak kv,
                           std::size_t legfeljebb);

// What the second lines of the outlines' hovers would take, of each circle an outline
// lists, which the budget pays for beyond a measured outline: counted, not composed, as
// most of the outlines counted may go into the haze.
std::size_t korvonalMasodikSorok(const std::vector<KorJel>& jelek, const std::vector<Kor>& korok);

// The hovers of the lines to the first points outside, with the radius their circles
// would need around their centres.
void kivulHoverek(std::vector<KivulJel>& kivul, const Feladvany& f,
                  const SzuksegesSugarak& szuksegesek);

// One ring a pixel on the first points outside that lie in the view, naming each circle
// that fails there.
std::vector<Gyuru> gyuruk(const std::vector<KivulJel>& kivul, const std::vector<Pont>& pontok);

// The radius each failing outline's circles would need around its centre, and the
// outlines' hovers, composed once the outlines drawn are known.
void korHoverek(std::vector<KorJel>& jelek, const Valasz& v, const Feladvany& f,
                const SzuksegesSugarak& szuksegesek);

#endif  // KORJELEK_H
