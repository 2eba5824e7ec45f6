// The caption's lines, which the plan decides once it has counted what it drew.
#ifndef FELIRATTERV_H
#define FELIRATTERV_H

#include <vector>

#include "feladvany.h"
#include "tervadat.h"

// The caption's lines: the answer, the files, the smallest circle, and what was merged,
// aggregated or left out.
std::vector<Sor> feliratSorok(const Terv& t, const Feladvany& f);

#endif  // FELIRATTERV_H
