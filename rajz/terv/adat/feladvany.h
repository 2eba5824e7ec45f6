// What the picture is made from: the two files, what was read from them, where reading
// each one stopped, and the view asked for.
#ifndef FELADVANY_H
#define FELADVANY_H

#include <optional>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "nezet.h"
#include "olvasasvege.h"

struct Feladvany {
    std::string pontFajl;
    std::string korFajl;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    OlvasasVege pontVege;
    OlvasasVege korVege;
    // The rectangle of the plane to draw, where one is asked for; else the extent of it all.
    std::optional<Nezet> nezet;
};

#endif  // FELADVANY_H
