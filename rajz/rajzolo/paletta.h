// The picture's colours. The answer is vermillion and the other circles take cool colours
// from Okabe and Ito's and Paul Tol's palettes, chosen so that the answer stays apart from
// every one of them for readers with any of the three colour-vision deficiencies (a test
// simulates them); the answer is set apart by its line weight and label as well. Text is
// written in shades that reach a contrast of 4.5:1 against white: a line's colour where
// it does, a darker shade of its hue where it does not (a test checks both).
#ifndef PALETTA_H
#define PALETTA_H

#include <cstddef>

#include "terv.h"

namespace paletta {

constexpr const char* valasz = "#d55e00";     // Okabe-Ito vermillion
constexpr const char* korok[] = {"#0072b2",   // Okabe-Ito blue
                                 "#56b4e9",   // Okabe-Ito sky blue
                                 "#332288",   // Tol indigo
                                 "#44aa99",   // Tol teal
                                 "#882255"};  // Tol wine
constexpr std::size_t korDarab = sizeof korok / sizeof korok[0];
static_assert(korDarab == korSzinDarab, "a colour for each colour the plan gives a circle");
// The circles' numbers, in the order of korok: sky blue and teal darkened in CIELAB
// lightness, their hue and most of their chroma kept.
constexpr const char* korCimkek[] = {"#0072b2", "#037dac", "#332288", "#0b8374", "#882255"};
static_assert(sizeof korCimkek / sizeof korCimkek[0] == korDarab, "a label shade a colour");
constexpr const char* valaszCimke = "#bf5607";  // the answer's number: vermillion darkened
constexpr const char* pont = "#000000";
constexpr const char* legkisebb = "#8c8c8c";  // the reference circle, faint
constexpr const char* szoveg = "#333333";

}  // namespace paletta

#endif  // PALETTA_H
