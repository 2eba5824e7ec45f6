// The key's rows, which the plan decides once it has drawn its marks and numbers.
#ifndef KULCS_H
#define KULCS_H

#include <vector>

#include "tervadat.h"

// A row for each kind of mark t draws, in the key's order (Jelfajta), with its sentence.
std::vector<KulcsSor> kulcsSorok(const Terv& t);

#endif  // KULCS_H
