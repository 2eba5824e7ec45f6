// Runs the standard extraction of doubles and SzamOlvaso side by side over one file and
// reports the first extraction after which they differ: in the value stored (to the
// bit), the stream's state or the next character. Shared by the differential unit test
// and its fuzz target.
#ifndef SZAMOLVASO_SEGED_H
#define SZAMOLVASO_SEGED_H

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "szamolvaso.h"

// How the two streams buffer the file: the library's default, small buffers that put
// numbers across their ends, or none.
enum class Pufferezes { alap, egyBajt, hetBajt, hatvannegyBajt, nelkule };

// Every kind, so that the tests and the fuzz target try them all.
inline constexpr Pufferezes pufferezesek[] = {Pufferezes::alap, Pufferezes::egyBajt,
                                              Pufferezes::hetBajt, Pufferezes::hatvannegyBajt,
                                              Pufferezes::nelkule};

class Ikerolvaso {
public:
    Ikerolvaso(const std::string& fajlnev, Pufferezes p) {
        beallit(minta_, mintaPuffer_, p);
        beallit(gyors_, gyorsPuffer_, p);
        gyors_.imbue(olvasoLocale());
        minta_.open(fajlnev, std::ios::binary);
        gyors_.open(fajlnev, std::ios::binary);
    }

    // Empty while both agree to the end of the file; else what differed, and where.
    std::string elteres() {
        for (int szam = 0;; ++szam) {
            // A value that the extraction leaves alone must stay in both.
            double mintaErtek = 12345.678;
            double gyorsErtek = 12345.678;
            minta_ >> mintaErtek;
            gyors_ >> gyorsErtek;
            const int mintaKovetkezo = minta_.rdbuf()->sgetc();
            const int gyorsKovetkezo = gyors_.rdbuf()->sgetc();
            if (std::memcmp(&mintaErtek, &gyorsErtek, sizeof mintaErtek) != 0 ||
                minta_.rdstate() != gyors_.rdstate() || mintaKovetkezo != gyorsKovetkezo) {
                std::ostringstream leiras;
                leiras.precision(17);
                leiras << "extraction " << szam << ": value " << mintaErtek << " vs " << gyorsErtek
                       << ", state " << minta_.rdstate() << " vs " << gyors_.rdstate() << ", next "
                       << mintaKovetkezo << " vs " << gyorsKovetkezo;
                return leiras.str();
            }
            if (!minta_) {
                // Past a failure, skip one character in both and read on.
                if (mintaKovetkezo == std::char_traits<char>::eof()) {
                    return "";
                }
                minta_.clear();
                gyors_.clear();
                minta_.rdbuf()->sbumpc();
                gyors_.rdbuf()->sbumpc();
            }
        }
    }

private:
    static void beallit(std::ifstream& be, char (&puffer)[64], Pufferezes p) {
        switch (p) {
            case Pufferezes::alap:
                break;
            case Pufferezes::egyBajt:
                be.rdbuf()->pubsetbuf(puffer, 1);
                break;
            case Pufferezes::hetBajt:
                be.rdbuf()->pubsetbuf(puffer, 7);
                break;
            case Pufferezes::hatvannegyBajt:
                be.rdbuf()->pubsetbuf(puffer, 64);
                break;
            case Pufferezes::nelkule:
                be.rdbuf()->pubsetbuf(nullptr, 0);
                break;
        }
    }

    char mintaPuffer_[64];
    char gyorsPuffer_[64];
    std::ifstream minta_;
    std::ifstream gyors_;
};

#endif  // SZAMOLVASO_SEGED_H
