// Runs libstdc++'s standard extraction of doubles and SzamOlvaso side by side over one file and
// reports the first extraction after which they differ: in the value stored (to the
// bit), the stream's state or the next character. Shared by the differential unit test
// and its fuzz target.
#ifndef SZAMOLVASO_SEGED_H
#define SZAMOLVASO_SEGED_H

#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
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

// How SzamOlvaso's stream reads: through its file buffer alone, character by character,
// or through a SzamPuffer or a HelyKoveto, from their text at once, in pieces as small as
// the buffering.
enum class Olvasas { betunkent, puffer, koveto };

inline constexpr Olvasas olvasasok[] = {Olvasas::betunkent, Olvasas::puffer, Olvasas::koveto};

class Ikerolvaso {
public:
    Ikerolvaso(const std::string& fajlnev, Pufferezes p, Olvasas o = Olvasas::betunkent) {
        beallit(minta_, mintaPuffer_, p);
        beallit(gyors_, gyorsPuffer_, p);
        gyors_.imbue(olvasoLocale());
        minta_.open(fajlnev, std::ios::binary);
        gyors_.open(fajlnev, std::ios::binary);
        const std::size_t darab = p == Pufferezes::alap             ? SzamPuffer::alapDarab
                                  : p == Pufferezes::hetBajt        ? 7
                                  : p == Pufferezes::hatvannegyBajt ? 64
                                                                    : 1;
        if (o == Olvasas::puffer) {
            puffer_ = std::make_unique<SzamPuffer>(*gyors_.rdbuf(), darab);
        } else if (o == Olvasas::koveto) {
            puffer_ = std::make_unique<HelyKoveto>(*gyors_.rdbuf(), darab);
        }
        if (puffer_) {
            pufferrel_.emplace(gyors_, *puffer_);
        }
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
            const int gyorsKovetkezo = gyorsFolyam().rdbuf()->sgetc();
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
                gyorsFolyam().rdbuf()->sbumpc();
            }
        }
    }

private:
    // The stream's buffer, which a std::ifstream's own rdbuf does not name.
    std::istream& gyorsFolyam() { return gyors_; }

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
    std::unique_ptr<SzamPuffer> puffer_;
    std::optional<SzamPufferrel> pufferrel_;
};

#endif  // SZAMOLVASO_SEGED_H
