// Text on the page: its width in the browsers' sans-serif, counted in characters of
// UTF-8, and long file names shortened in the middle.
#ifndef BETU_H
#define BETU_H

#include <cstddef>
#include <string>
#include <vector>

// Text widths by the characters' advance in DejaVu Sans, which the style sheet asks for,
// rounded up: digits at 12 px, bold digits; the key's and the caption's text by
// szovegSzelesseg.
constexpr double cimkeKarakter = 7.7;
constexpr double szamKarakter = 8.5;
constexpr double valaszKarakter = 10;  // bold at 14 px
constexpr double szovegMagassag = 12;
constexpr double valaszMagassag = 14;  // the answer's number

// Longer file names are shortened in the caption.
constexpr std::size_t nevHossz = 40;

// The width of text at 12 px in the regular face of DejaVu Sans, by each character's own
// advance, a little over the true one; a character beyond ASCII as a wide letter. Far
// closer than characters times an average, which made a canvas a quarter wider than its
// text.
double szovegSzelesseg(const std::string& s);

// Text broken at spaces into lines of at most `szel` pixels by szovegSzelesseg, each
// line but the last ending with its space, so that the lines put together are the text;
// a word wider than that is a line of its own.
std::vector<std::string> tordel(const std::string& s, double szel);

// Characters of UTF-8 text, for its width on the page; a byte that is not UTF-8 counts as
// one, as the picture shows each as a replacement character.
double karakterek(const std::string& s);

// A name of more than nevHossz characters keeps its beginning and its end, with an
// ellipsis between, never cutting a character.
std::string rovidNev(const std::string& nev);

#endif  // BETU_H
