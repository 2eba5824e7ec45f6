// Text on the page: its width in the browsers' sans-serif, counted in characters of
// UTF-8, and long file names shortened in the middle.
#ifndef BETU_H
#define BETU_H

#include <cstddef>
#include <string>

// Text widths by the characters' advance in DejaVu Sans, the browsers' sans-serif on
// Debian, rounded up: digits at 12 px, an average of the caption's letters, bold digits.
constexpr double cimkeKarakter = 7.7;
constexpr double szovegKarakter = 7.0;
constexpr double szamKarakter = 8.5;
constexpr double valaszKarakter = 10;  // bold at 14 px
constexpr double szovegMagassag = 12;

// Longer file names are shortened in the caption.
constexpr std::size_t nevHossz = 40;

// Characters of UTF-8 text, for its width on the page; a byte that is not UTF-8 counts as
// one, as the picture shows each as a replacement character.
double karakterek(const std::string& s);

// A name of more than nevHossz characters keeps its beginning and its end, with an
// ellipsis between, never cutting a character.
std::string rovidNev(const std::string& nev);

#endif  // BETU_H
