// Where the answer and the smallest circle are drawn, and how wide the crosses at the
// circles' centres open over the dots: a stage of the plan once the dots are placed.
#ifndef KORHELYE_H
#define KORHELYE_H

#include <optional>
#include <vector>

#include "befoglalo.h"
#include "feladvany.h"
#include "tervadat.h"

// The dots drawn, which the circles' centres and a small answer keep clear of.
struct Pontjai {
    const std::vector<PontJel>& pontok;
    const std::vector<PontJel>& kiemelt;
};

// The answer and the smallest circle on the page, where they can be drawn.
struct KorokHelye {
    std::optional<KorHely> valasz;
    std::optional<KorHely> legkisebb;
    bool valaszPontkent = false;         // an answer under a pixel: a ring around its dot
    bool legkisebbAValaszAlatt = false;  // the smallest circle under the answer's line
};

// The answer, too small for its thick line to show beside the dot it holds, is a ring
// just around the dot; the smallest circle, where it lies under the answer's line, is not
// drawn; a centre's cross on a dot opens wide enough to show beyond it.
KorokHelye korokHelye(const Valasz& v, const std::vector<Kor>& korok, const BefoglaloKor& legkisebb,
                      const std::vector<Pont>& burok, const Lekepezes& m, const Pontjai& p);

// The crosses at the outlines' centres opened over the dots there.
void kozepNyitasok(std::vector<KorJel>& jelek, const Pontjai& p);

#endif  // KORHELYE_H
