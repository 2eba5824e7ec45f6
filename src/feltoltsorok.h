// The loaders' lines that the picture program writes too: a circle's line of the listing,
// which its hovers show, and the reports of a file that cannot be loaded.
#ifndef FELTOLTSOROK_H
#define FELTOLTSOROK_H

#include <cstddef>
#include <string>

#include "Kor.h"

// The one-line reports of the two error kinds, without the line break: a file that
// cannot be opened or read, and a circle whose radius is not positive.
std::string megnyitasiHiba(const std::string& fname);
std::string sugarHiba(const std::string& fname);

// Appends the listing's line of a circle, such as "2. kor adatai: kp=(0,0) r=5", without
// the line break; sorszam counts from 1. The picture's hover texts are these lines too.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k);

#endif  // FELTOLTSOROK_H
