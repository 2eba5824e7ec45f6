// The number writer: a double in the text a stream in its default state gives it, composed
// in the caller's buffer without the stream's cost per number.
#ifndef SZAMIRAS_H
#define SZAMIRAS_H

#include <cstddef>
#include <iosfwd>
#include <string>

// Room for any text of szamIr; the longest form, such as -2.22507e-308, takes 13.
constexpr std::size_t szamHossz = 32;

// The text of v as a stream in its default state writes a double: at most six
// significant digits, trailing zeros dropped, exponent notation only for extreme
// magnitudes. That is the text of %.6g; the common magnitudes take a short exact path,
// and the rest std::to_chars in general format with precision 6, which the standard
// defines as that text. Writes at most szamHossz characters at ki and returns the end.
char* szamIr(char* ki, double v);

// Appends the same text to ki.
void szamIr(std::string& ki, double v);

// Writes v as szamIr does. Every number the console program writes, and every number of
// the picture's hover texts, goes through here or szamIr; the streams' format state is
// never changed.
void szamKiir(std::ostream& out, double v);

#endif  // SZAMIRAS_H
