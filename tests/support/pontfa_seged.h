// Shared by the tree's unit test and its fuzz target: the tree's search against the plain
// one on the same points and circles, from several guesses, over the whole list and over
// what follows each first point outside.
#ifndef PONTFA_SEGED_H
#define PONTFA_SEGED_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "kereses.h"
#include "pontfa.h"

// Guesses for one circle: none, the first and last positions, the answer and its
// neighbours, and one that moves with the circle.
inline std::vector<std::size_t> sejtesek(std::size_t vart, std::size_t pontDarab, std::size_t kor) {
    return {SIZE_MAX,  0,
            vart,      vart - 1,
            vart + 1,  pontDarab - 1,
            pontDarab, kor * 7919 % (pontDarab + 1)};
}

// Where the tree of p and the plain search first disagree on a circle's first point
// outside, from any guess, as a text; empty when they agree throughout.
inline std::string faEltereseEgyben(const std::vector<Pont>& p, const std::vector<Kor>& korok,
                                    std::size_t eltolas) {
    const PontFa fa(p);
    for (std::size_t i = 0; i < korok.size(); ++i) {
        const std::size_t vart = elsoKulsoPont(korok[i], p);
        for (const std::size_t sejtes : sejtesek(vart, p.size(), i)) {
            const std::size_t kapott = fa.elsoKulsoPont(korok[i], sejtes);
            if (kapott != vart) {
                return "circle " + std::to_string(i) + ", points from " + std::to_string(eltolas) +
                       ", guess " + std::to_string(sejtes) + ": tree " + std::to_string(kapott) +
                       ", plain " + std::to_string(vart);
            }
        }
    }
    return {};
}

// The same over the whole list and over the points after each circle's
// first point outside in turn (at most `utanuk` times), and the whole answer of the search with
// the tree against valaszKeres: so every first point outside is compared.
inline std::string faElteres(const std::vector<Pont>& p, const std::vector<Kor>& korok,
                             std::size_t utanuk = 8) {
    const Valasz vart = valaszKeres(korok, p);
    const Valasz kapott = valaszKeresFaval(korok, p);
    if (kapott.kor != vart.kor || kapott.elsoKulso != vart.elsoKulso) {
        return "the answers differ";
    }
    std::vector<Pont> maradek = p;
    std::size_t eltolas = 0;
    for (std::size_t n = 0; n <= utanuk; ++n) {
        std::string elteres = faEltereseEgyben(maradek, korok, eltolas);
        if (!elteres.empty() || korok.empty()) {
            return elteres;
        }
        const std::size_t elso = elsoKulsoPont(korok[n % korok.size()], maradek);
        if (elso >= maradek.size()) {
            break;
        }
        maradek.erase(maradek.begin(), maradek.begin() + static_cast<std::ptrdiff_t>(elso + 1));
        eltolas += elso + 1;
    }
    return {};
}

#endif  // PONTFA_SEGED_H
