// The plan of a picture, decided before anything is drawn (tervadat.h): the search's answer,
// the canvas, and each point's and circle's mark within the byte budget (dontes.h).
#ifndef TERV_H
#define TERV_H

#include "feladvany.h"
#include "tervadat.h"

// The plan of the picture of f.
Terv tervez(const Feladvany& f);

#endif  // TERV_H
