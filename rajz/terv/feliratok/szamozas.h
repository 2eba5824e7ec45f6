// The circles' numbers, placed by the plan away from one another and from every mark.
#ifndef SZAMOZAS_H
#define SZAMOZAS_H

#include <cstddef>
#include <optional>
#include <vector>

#include "feladvany.h"
#include "tervadat.h"

// The numbers: the answer's first, then the first circles in file order, and every one
// the picture explains (each circle that failed before the answer, or every one when none
// holds every point, has its mark outside). None covers a dot; beyond the first ones a
// number is written only where it sits on no other and on no mark, so that thousands of
// explained circles do not bury the plot in numbers. Then the counts beside the heavy
// dots, and the outlines left without a number, which the caption names. Decided on the
// plan's marks (t), before the plan has them.
struct Szamozas {
    std::optional<Cimke> valasz;
    std::vector<Cimke> szamok;
    std::vector<DarabCimke> pontDarabok;
    std::vector<std::size_t> szamozatlan;  // the first legtobbSzamozatlan, in file order
    std::size_t szamozatlanDarab = 0;
};

Szamozas cimkek(const Terv& t, const Feladvany& f);

#endif  // SZAMOZAS_H
