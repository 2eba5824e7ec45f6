// What the picture is made from: the two files, what was read from them, and where
// reading each one stopped.
#ifndef FELADVANY_H
#define FELADVANY_H

#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "feltolt.h"

struct Feladvany {
    std::string pontFajl;
    std::string korFajl;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    OlvasasVege pontVege;
    OlvasasVege korVege;
};

#endif  // FELADVANY_H
