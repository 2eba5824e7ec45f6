// The picture's own words: the texts of its caption, its hovers and its numbers, which
// the plan decides once and the layers write as they are.
#ifndef SZOVEGEK_H
#define SZOVEGEK_H

#include <string>

#include "feltolt.h"

// The caption's note after a file's count, such as ", a beolvasas megallt: 3. sor";
// empty when only white space was left.
std::string megallasMegjegyzes(const OlvasasVege& vege);

#endif  // SZOVEGEK_H
