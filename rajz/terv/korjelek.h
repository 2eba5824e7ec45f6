// The circles' marks in vector, as the plan decides them: outlines merged per pixel,
// the lines to the first points outside merged per segment and colour, and one ring a
// pixel on those points; each with its colour and hover.
#ifndef KORJELEK_H
#define KORJELEK_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dontes.h"
#include "feladvany.h"
#include "tervadat.h"

// The outlines that the plan counted, and for each circle it examined the outline that
// stands for it.
struct Korvonalak {
    static constexpr std::uint16_t nincs = UINT16_MAX;
    // By circle, as far as they were counted; nincs where none does.
    std::vector<std::uint16_t> korvonalja;
};
static_assert(legtobbKorvonal < Korvonalak::nincs, "an outline's index in 16 bits");

// Every circle but the answer as an outline, merged per pixel, until there are more than
// `legfeljebb`: then the outlines would be a haze, and the list stops.
Korvonalak korvonalak(Terv& t, const Feladvany& f, std::size_t legfeljebb);

// Each examined circle's first point outside, merged per segment and colour, until there
// are more than `legfeljebb`.
void kivulJelek(Terv& t, const Feladvany& f, std::size_t legfeljebb);

// With the haze: the explained circles (those that failed) that keep their outline and
// evidence in vector, the first ones in file order, as many distinct ones as the decision allows;
// the outlines counted are cut down to theirs, the evidence is theirs in their outlines' colours.
// Gives which circles they are.
std::vector<bool> vektorbanMarad(Terv& t, const Feladvany& f, const Korvonalak& kv);

// Circle i's first point outside, if the search found one that can be placed; in the
// circle's own colour.
std::optional<KivulJel> kivulJel(const Terv& t, const Feladvany& f, std::size_t i);

// One ring a pixel on the first points outside, naming each circle that fails there, and
// the hovers of the lines, with the radius their circles would need, and of the rings.
void gyuruk(Terv& t, const Feladvany& f);

// The outlines' lines of the listing for their hovers, where they can all be outlines;
// gives what their second lines take, which the budget pays for beyond a measured one.
std::size_t korvonalSorok(Terv& t, const Feladvany& f);

// The radius each failing outline's circles would need around its centre, and the
// outlines' hovers, with their lines of the listing where they have none yet.
void korHoverek(Terv& t, const Feladvany& f);

#endif  // KORJELEK_H
