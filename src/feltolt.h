// Loaders that fill a list of points or circles from a text file and list what they read,
// on top of a reading core that every program of the project shares.
#ifndef FELTOLT_H
#define FELTOLT_H

#include <cstddef>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "fajlforras.h"  // OlvasasVege, where reading stopped, for the picture's reader

// Thrown as a bare value when an input file cannot be opened or read.
enum feltoltHiba : int { hibasFajlnev = 0 };

// Reads coordinate pairs up to the first number that cannot be read and replaces the
// contents of p with them, printing nothing. May throw: feltoltHiba only; p is then left
// as it was.
void pontokOlvas(std::vector<Pont>& p, const std::string& fname);

// Reads circle records up to the first one that cannot be read in full and replaces the
// contents of k with them, printing nothing. May throw: Kor::KorHiba and feltoltHiba only.
// On Kor::KorHiba k holds the records before the faulty one; on feltoltHiba k is left as
// it was.
void korokOlvas(std::vector<Kor>& k, const std::string& fname);

// The one-line reports of the two error kinds, without the line break: a file that
// cannot be opened or read, and a circle whose radius is not positive.
std::string megnyitasiHiba(const std::string& fname);
std::string sugarHiba(const std::string& fname);

// Appends the listing's line of a circle, such as "2. kor adatai: kp=(0,0) r=5", without
// the line break; sorszam counts from 1. The picture's hover texts are these lines too.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k);

// As pontokOlvas, then lists the points. May throw: feltoltHiba only.
void feltoltPont(std::vector<Pont>& p, const std::string& fname);

// As korokOlvas, then lists the circles; nothing is listed after an error. May throw:
// Kor::KorHiba and feltoltHiba only.
void feltoltKor(std::vector<Kor>& k, const std::string& fname);

#endif  // FELTOLT_H
