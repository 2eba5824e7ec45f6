// The picture's reading loop over the source buffer's text.
#include "beolvasas.h"

#include <ios>
#include <new>
#include <system_error>

#include "reszlet.h"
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

// Room for the whole file's records, once the first piece of them tells how many bytes a
// record takes there, so that a large list is not copied as it grows. Only a hint: without
// the memory for it, the list grows as it would.
template <class T>
void helyFoglal(std::vector<T>& v, const ForrasPuffer& puffer, std::size_t meret) {
    const std::size_t olvasott = puffer.olvasott();
    if (meret <= olvasott || olvasott == 0 || v.empty()) {
        return;
    }
    const double becsles = static_cast<double>(meret) / static_cast<double>(olvasott) *
                           static_cast<double>(v.size()) * 1.01;
    try {
        if (becsles < static_cast<double>(v.max_size())) {
            v.reserve(static_cast<std::size_t>(becsles) + reszletHossz);
        }
    } catch (const std::bad_alloc&) {
    }
}

// The room made beyond twice what was read, as where the numbers stop early in a large
// file, is given back: a list grown by doubling holds no more.
template <class T>
void helyVisszaad(std::vector<T>& v) {
    if (v.capacity() / 2 > v.size() + reszletHossz) {
        v.shrink_to_fit();
    }
}

}  // namespace

// The pieces of the reading loops (reszlet.h): up to reszletHossz records each; false
// once reading ended.
KOROK_RESZLET("pontReszlet")
bool pontReszlet(ForrasPuffer& puffer, std::vector<Pont>& p) {
    for (std::size_t i = 0; i < reszletHossz; ++i) {
        Pont t;
        if (!szam(puffer, t.x) || !szam(puffer, t.y)) {
            return false;
        }
        p.push_back(t);
    }
    return true;
}

KOROK_RESZLET("korReszlet")
bool korReszlet(ForrasPuffer& puffer, std::vector<Kor>& k, double& r) {
    for (std::size_t i = 0; i < reszletHossz; ++i) {
        double x = 0;
        double y = 0;
        if (!kor(puffer, x, y, r)) {
            return false;
        }
        k.emplace_back(x, y, r);
    }
    return true;
}

std::error_code pontokOlvas(std::vector<Pont>& p, ForrasPuffer& puffer, OlvasasVege& vege,
                            std::size_t meret) {
    std::vector<Pont> beolvasott;
    const std::error_code hiba = olvas(puffer, vege, [&] {
        if (pontReszlet(puffer, beolvasott)) {
            helyFoglal(beolvasott, puffer, meret);
            while (pontReszlet(puffer, beolvasott)) {
            }
        }
    });
    if (!hiba) {
        helyVisszaad(beolvasott);
        p.swap(beolvasott);
    }
    return hiba;
}

std::error_code korokOlvas(std::vector<Kor>& k, ForrasPuffer& puffer, OlvasasVege& vege,
                           std::size_t meret) {
    std::vector<Kor> beolvasott;
    std::error_code hiba;
    try {
        hiba = olvas(puffer, vege, [&] {
            double r = 1;
            if (korReszlet(puffer, beolvasott, r)) {
                helyFoglal(beolvasott, puffer, meret);
                while (korReszlet(puffer, beolvasott, r)) {
                }
            }
        });
    } catch (Kor::KorHiba) {
        helyVisszaad(beolvasott);
        k.swap(beolvasott);
        throw;
    }
    if (!hiba) {
        helyVisszaad(beolvasott);
        k.swap(beolvasott);
    }
    return hiba;
}
