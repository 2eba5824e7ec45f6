// The picture of a covering-circle question: the points, the circles, the circle that
// holds every point, or for each circle the first point outside it.
#ifndef RAJZ_H
#define RAJZ_H

#include <string>

#include "feladvany.h"
#include "hiba.h"

// The whole SVG document: the plan of the picture (terv.h), drawn by its layers
// (rajzolo/); or why it could not be made.
Eredmeny<std::string> rajz(const Feladvany& f);

#endif  // RAJZ_H
