// The search for a circle holding every point, shared by both programs and the
// benchmark: the containment test of one circle against a list of points, and the search
// with its answer.
#ifndef KERESES_H
#define KERESES_H

#include <cstddef>
#include <optional>
#include <vector>

#include "Kor.h"
#include "Pont.h"

// Position of the first point of p, in list order, that lies outside k, or p.size() when
// every point lies in it. The points after the first one outside are never tested, so a
// failed test costs no more than the plain yes-or-no question, and its answer shows why
// the circle fails.
inline std::size_t elsoKulsoPont(const Kor& k, const std::vector<Pont>& p) {
    std::size_t i = 0;
    while (i < p.size() && k.rajtaVane(p[i])) {
        ++i;
    }
    return i;
}

// The search's answer: the position of the first circle that holds every point, if one
// does; and, for each circle examined, the position of its first point outside it (the
// size of the point list for the answer itself).
struct Valasz {
    std::optional<std::size_t> kor;
    std::vector<std::size_t> elsoKulso;
};

// Examines the circles in list order up to the first that holds every point.
inline Valasz valaszKeres(const std::vector<Kor>& korok, const std::vector<Pont>& pontok) {
    Valasz v;
    v.elsoKulso.reserve(korok.size());
    for (std::size_t i = 0; i < korok.size(); ++i) {
        v.elsoKulso.push_back(elsoKulsoPont(korok[i], pontok));
        if (v.elsoKulso.back() == pontok.size()) {
            v.kor = i;
            break;
        }
    }
    return v;
}

#endif  // KERESES_H
