// The picture's reading loop over the source buffer's text.
#include "beolvasas.h"

#include <ios>
#include <system_error>

#include "szamolvaso.h"

namespace {

// The next number, as `>>` reads it: false at the end of the source, where the
// extraction's sentry fails before any number begins, and for a number that could not be
// read, which stores what the extraction stores. Either way reading ends.
bool szam(ForrasPuffer& puffer, double& ertek) {
    return puffer.feherAtlep() && (szamBeolvas(puffer, ertek) & std::ios_base::failbit) == 0;
}

// The circle record's input: a record cut short keeps the radius of the one before, so
// it ends the data quietly; a radius position that yields a value that is not positive,
// a number or a text that is no number (0), is the radius error. True for a whole record.
bool kor(ForrasPuffer& puffer, double& x, double& y, double& r) {
    if (!szam(puffer, x) || !szam(puffer, y) || !puffer.feherAtlep()) {
        return false;
    }
    double sugar = 0;
    const bool olvasott = (szamBeolvas(puffer, sugar) & std::ios_base::failbit) == 0;
    if (sugar <= 0) {
        throw Kor::HibasSugar;
    }
    r = sugar;
    return olvasott;
}

// Reads with beolvas, noting the places of the numbers; a source that cannot be read
// gives its reason, which its failure carries. The word at the stop is read on to its end
// here, so a read error there is one too.
template <class Beolvaso>
std::error_code olvas(ForrasPuffer& puffer, OlvasasVege& vege, Beolvaso beolvas) {
    try {
        puffer.kovet();
        beolvas();
        vege = puffer.megallas();
    } catch (const std::ios_base::failure& hiba) {
        return hiba.code();
    }
    return {};
}

}  // namespace

std::error_code pontokOlvas(std::vector<Pont>& p, ForrasPuffer& puffer, OlvasasVege& vege) {
    std::vector<Pont> beolvasott;
    const std::error_code hiba = olvas(puffer, vege, [&] {
        Pont t;
        while (szam(puffer, t.x) && szam(puffer, t.y)) {
            beolvasott.push_back(t);
        }
    });
    if (!hiba) {
        p.swap(beolvasott);
    }
    return hiba;
}

std::error_code korokOlvas(std::vector<Kor>& k, ForrasPuffer& puffer, OlvasasVege& vege) {
    std::vector<Kor> beolvasott;
    std::error_code hiba;
    try {
        hiba = olvas(puffer, vege, [&] {
            double x = 0;
            double y = 0;
            double r = 1;
            while (kor(puffer, x, y, r)) {
                beolvasott.emplace_back(x, y, r);
            }
        });
    } catch (Kor::KorHiba) {
        k.swap(beolvasott);
        throw;
    }
    if (!hiba) {
        k.swap(beolvasott);
    }
    return hiba;
}
