// The circles' numbers, placed by the plan away from one another and from every mark.
#ifndef SZAMOZAS_H
#define SZAMOZAS_H

#include "tervadat.h"

// The numbers: the answer's first, then the first circles in file order, and every one
// the picture explains (when no circle holds every point, each has its mark outside).
// Beyond the first ones a number is written only where it sits on no other, so that
// thousands of explained circles do not bury the plot in numbers.
void cimkek(Terv& t);

#endif  // SZAMOZAS_H
