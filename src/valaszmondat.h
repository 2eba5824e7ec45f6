// The answer's sentences, in the console program's words: the console program ends its
// run with one of them, and the picture's caption opens with the same.
#ifndef VALASZMONDAT_H
#define VALASZMONDAT_H

#include <cstddef>
#include <string>

#include "kereses.h"

// "3. kor tartalmazza valamennyi pontot." for the circle at 0-based position kor.
std::string tartalmazoMondat(std::size_t kor);

// When no circle holds every point.
extern const char* const nincsKorMondat;

// The sentence of the search's answer.
std::string valaszSzoveg(const Valasz& v);

#endif  // VALASZMONDAT_H
