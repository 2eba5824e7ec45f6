// The plan of a picture, decided before anything is drawn (tervadat.h): the search's answer,
// the canvas, and each point's and circle's mark within the budget of the output that
// draws it (koltseg.h, dontes.h).
#ifndef TERV_H
#define TERV_H

#include "feladvany.h"
#include "koltseg.h"
#include "tervadat.h"

// The plan of the picture of f, within the budget k.
Terv tervez(const Feladvany& f, const Koltseg& k);

#endif  // TERV_H
