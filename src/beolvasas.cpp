// The picture's reading loop over the source buffer's text.
#include "beolvasas.h"

#include <cerrno>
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

// The system's reason for a read error: the source raises it with the errno of the read
// that failed; any other failure leaves errno as that read set it.
int olvasasiOk(const std::ios_base::failure& hiba, int mentett) {
    return hiba.code().category() == std::system_category() ? hiba.code().value() : mentett;
}

// Reads with beolvas, noting the places of the numbers; a read error is the loader
// error, with its reason in vege.ok. The word at the stop is read on to its end here, so
// a read error there is one too.
template <class Beolvaso>
void olvas(ForrasPuffer& puffer, OlvasasVege& vege, Beolvaso beolvas) {
    try {
        puffer.kovet();
        beolvas();
        vege = puffer.megallas();
    } catch (const std::ios_base::failure& hiba) {
        const int mentett = errno;
        vege.ok = olvasasiOk(hiba, mentett);
        throw hibasFajlnev;
    }
}

}  // namespace

void pontokOlvas(std::vector<Pont>& p, ForrasPuffer& puffer, OlvasasVege& vege) {
    std::vector<Pont> beolvasott;
    olvas(puffer, vege, [&] {
        Pont t;
        while (szam(puffer, t.x) && szam(puffer, t.y)) {
            beolvasott.push_back(t);
        }
    });
    p.swap(beolvasott);
}

void korokOlvas(std::vector<Kor>& k, ForrasPuffer& puffer, OlvasasVege& vege) {
    std::vector<Kor> beolvasott;
    try {
        olvas(puffer, vege, [&] {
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
    k.swap(beolvasott);
}
