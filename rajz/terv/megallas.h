// What the picture program says when reading a file stopped before its end: a warning line
// with the place and the text found there, and a note for the caption.
#ifndef MEGALLAS_H
#define MEGALLAS_H

#include <string>

#include "feltolt.h"

// The warning, without the program's name and the line break, for a stop that left text
// behind: the file, the line and column where reading stopped, the first bytes of the text
// found there with control bytes escaped, what of the same word was read as numbers, and
// a hint for a decimal comma or a byte-order mark, as in
//   p.txt:3:5: figyelmeztetes: itt megallt a beolvasas, a fajl tobbi resze kimaradt: ",5"
//   (a "2" meg beolvasva); a tizedesjel pont, nem vesszo
// (one line).
std::string megallasUzenet(const std::string& fajl, const OlvasasVege& vege);

// The caption's note after a file's count, such as ", a beolvasas megallt: 3. sor";
// empty when only white space was left.
std::string megallasMegjegyzes(const OlvasasVege& vege);

#endif  // MEGALLAS_H
