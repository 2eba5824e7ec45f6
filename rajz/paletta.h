// The picture's colours. The answer is vermillion and the other circles take cool colours
// from Okabe and Ito's and Paul Tol's palettes, chosen so that the answer stays apart from
// every one of them for readers with any of the three colour-vision deficiencies (a test
// simulates them); the answer is set apart by its line weight and label as well.
#ifndef PALETTA_H
#define PALETTA_H

#include <cstddef>

namespace paletta {

constexpr const char* valasz = "#d55e00";     // Okabe-Ito vermillion
constexpr const char* korok[] = {"#0072b2",   // Okabe-Ito blue
                                 "#56b4e9",   // Okabe-Ito sky blue
                                 "#332288",   // Tol indigo
                                 "#44aa99",   // Tol teal
                                 "#882255"};  // Tol wine
constexpr std::size_t korDarab = sizeof korok / sizeof korok[0];
constexpr const char* pont = "#000000";
constexpr const char* legkisebb = "#8c8c8c";  // the reference circle, faint
constexpr const char* szoveg = "#333333";

}  // namespace paletta

#endif  // PALETTA_H
