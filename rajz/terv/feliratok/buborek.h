// The hover texts' second lines: the shortest decimal forms that read back as the same
// doubles, so that points and circles which six digits write alike can be told apart,
// and the count of the points a dot stands for. Each is written to a text, or to its
// length alone, by the same writer.
#ifndef BUBOREK_H
#define BUBOREK_H

#include <cstddef>
#include <string>

#include "Kor.h"
#include "Pont.h"
#include "hossz.h"

// "(1000000000.5,1e+09)", and " ×3" after it when the dot stands for three points; empty
// when that says no more than the console program's "(x,y)".
std::string pontMasodikSor(const Pont& p, std::size_t darab = 1);

// Appends the same line to ki; false when it is empty.
bool pontMasodikSorIr(std::string& ki, const Pont& p, std::size_t darab = 1);
bool pontMasodikSorIr(Hossz& ki, const Pont& p, std::size_t darab = 1);

// "kp=(1000000000.25,1e+09) r=3"; empty when it says no more than the listing's line.
std::string korMasodikSor(const Kor& k);

// Appends the same line to ki; false when it is empty.
bool korMasodikSorIr(std::string& ki, const Kor& k);
bool korMasodikSorIr(Hossz& ki, const Kor& k);

// A first line and, if there is one, the second below it.
std::string ketSor(const std::string& elso, const std::string& masodik);

#endif  // BUBOREK_H
