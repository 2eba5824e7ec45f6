// The console program's loaders, which fill a list of points or circles from a text file
// and list what they read on standard output, on top of the reading core that both
// programs share.
#ifndef FELTOLT_H
#define FELTOLT_H

#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"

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

// As pontokOlvas, then lists the points. May throw: feltoltHiba only.
void feltoltPont(std::vector<Pont>& p, const std::string& fname);

// As korokOlvas, then lists the circles; nothing is listed after an error. May throw:
// Kor::KorHiba and feltoltHiba only.
void feltoltKor(std::vector<Kor>& k, const std::string& fname);

#endif  // FELTOLT_H
