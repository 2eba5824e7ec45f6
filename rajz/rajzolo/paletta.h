// The picture's colours. The answer is vermillion and the other circles take colours that
// stay apart from it for readers with any of the three colour-vision deficiencies (a test
// simulates them); the answer is set apart by its line weight and label as well. The
// circles' colours follow each other so that neighbours in file order differ in hue for
// every reader, and each outline reaches 3:1 against white, as a graphic's lines should.
// Text is written in shades that reach a contrast of 4.5:1 against white: a line's colour
// where it does, a darker shade of its hue where it does not (a test checks both).
#ifndef PALETTA_H
#define PALETTA_H

#include <cstddef>

#include "tervadat.h"

namespace paletta {

constexpr const char* valasz = "#d55e00";     // Okabe-Ito vermillion
constexpr const char* korok[] = {"#0072b2",   // Okabe-Ito blue
                                 "#882255",   // Tol wine
                                 "#a878f8",   // a violet
                                 "#009988",   // Tol teal, vibrant
                                 "#332288"};  // Tol indigo
constexpr std::size_t korDarab = sizeof korok / sizeof korok[0];
static_assert(korDarab == korSzinDarab, "a colour for each colour the plan gives a circle");
// The circles' numbers, in the order of korok: violet and teal darkened in CIELAB
// lightness, their hue and most of their chroma kept.
constexpr const char* korCimkek[] = {"#0072b2", "#882255", "#875ece", "#008475", "#332288"};
static_assert(sizeof korCimkek / sizeof korCimkek[0] == korDarab, "a label shade a colour");
constexpr const char* valaszCimke = "#bf5607";  // the answer's number: vermillion darkened
constexpr const char* pont = "#000000";
constexpr const char* legkisebb = "#8c8c8c";  // the reference circle, faint
constexpr const char* szoveg = "#333333";

}  // namespace paletta

#endif  // PALETTA_H
