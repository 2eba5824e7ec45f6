// Runs libstdc++'s standard extraction of doubles and the number reader side by side over
// one file and reports the first extraction after which they differ: in the value stored
// (to the bit), the stream's state or the next character. Shared by the differential unit
// test and its fuzz target.
#ifndef SZAMOLVASO_SEGED_H
#define SZAMOLVASO_SEGED_H

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fajlforras.h"
#include "kuszob.h"
#include "szamolvaso.h"

// How the two streams buffer the file: the library's default, small buffers that put
// numbers across their ends, or none.
enum class Pufferezes { alap, egyBajt, hetBajt, hatvannegyBajt, nelkule };

// Every kind, so that the tests and the fuzz target try them all.
inline constexpr Pufferezes pufferezesek[] = {Pufferezes::alap, Pufferezes::egyBajt,
                                              Pufferezes::hetBajt, Pufferezes::hatvannegyBajt,
                                              Pufferezes::nelkule};

// How the number reader reads: as a stream's facet through the stream's file buffer
// alone, character by character; as the facet of a stream that reads through a
// ForrasPuffer, from its text at once, in pieces as small as the buffering, with the
// places noted (koveto) or not; or, as the picture reads, from the ForrasPuffer itself
// without a stream (kozvetlen), its white space skipped and its numbers read by
// szamBeolvas, the state kept as a stream keeps it.
enum class Olvasas { betunkent, puffer, koveto, kozvetlen };

inline constexpr Olvasas olvasasok[] = {Olvasas::betunkent, Olvasas::puffer, Olvasas::koveto,
                                        Olvasas::kozvetlen};

class Ikerolvaso {
public:
    Ikerolvaso(const std::string& fajlnev, Pufferezes p, Olvasas o = Olvasas::betunkent) {
        beallit(minta_, mintaPuffer_, p);
        minta_.open(fajlnev, std::ios::binary);
        const std::size_t darab = p == Pufferezes::alap             ? ForrasPuffer::alapDarab
                                  : p == Pufferezes::hetBajt        ? 7
                                  : p == Pufferezes::hatvannegyBajt ? 64
                                                                    : 1;
        if (o == Olvasas::betunkent) {
            beallit(gyors_, gyorsPuffer_, p);
            gyors_.imbue(olvasoLocale());
            gyors_.open(fajlnev, std::ios::binary);
            return;
        }
        puffer_ = std::make_unique<ForrasPuffer>(std::make_unique<FajlForras>(fajlnev), darab);
        if (o != Olvasas::puffer) {
            puffer_->kovet();
        }
        kozvetlen_ = o == Olvasas::kozvetlen;
        if (!kozvetlen_) {
            gyors_.imbue(olvasoLocale(*puffer_));
            gyors_.std::ios::rdbuf(puffer_.get());
        }
    }

    // Empty while both agree to the end of the file; else what differed, and where.
    std::string elteres() {
        for (int szam = 0;; ++szam) {
            // A value that the extraction leaves alone must stay in both.
            double mintaErtek = 12345.678;
            double gyorsErtek = 12345.678;
            minta_ >> mintaErtek;
            const std::ios_base::iostate gyorsAllapot = gyorsOlvas(gyorsErtek);
            const int mintaKovetkezo = minta_.rdbuf()->sgetc();
            const int gyorsKovetkezo = gyorsPuffer()->sgetc();
            if (bitMinta(mintaErtek) != bitMinta(gyorsErtek) || minta_.rdstate() != gyorsAllapot ||
                mintaKovetkezo != gyorsKovetkezo) {
                std::ostringstream leiras;
                leiras.precision(17);
                leiras << "extraction " << szam << ": value " << mintaErtek << " vs " << gyorsErtek
                       << ", state " << minta_.rdstate() << " vs " << gyorsAllapot << ", next "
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
                kozvetlenAllapot_ = std::ios_base::goodbit;
                minta_.rdbuf()->sbumpc();
                gyorsPuffer()->sbumpc();
            }
        }
    }

private:
    // One number by the reader's way, and the state that a stream would then be in: the
    // picture's way fails at the end of the source, as the extraction's sentry does, and
    // reads nothing once the state is not good.
    std::ios_base::iostate gyorsOlvas(double& ertek) {
        if (!kozvetlen_) {
            gyors_ >> ertek;
            return gyors_.rdstate();
        }
        if (kozvetlenAllapot_ != std::ios_base::goodbit) {
            kozvetlenAllapot_ |= std::ios_base::failbit;
        } else if (!puffer_->feherAtlep()) {
            kozvetlenAllapot_ |= std::ios_base::eofbit | std::ios_base::failbit;
        } else {
            kozvetlenAllapot_ |= szamBeolvas(*puffer_, ertek);
        }
        return kozvetlenAllapot_;
    }

    // The buffer that the reader reads, which a std::ifstream's own rdbuf does not name.
    std::streambuf* gyorsPuffer() {
        return puffer_ ? static_cast<std::streambuf*>(puffer_.get()) : gyors_.rdbuf();
    }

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
    std::unique_ptr<ForrasPuffer> puffer_;
    bool kozvetlen_ = false;
    std::ios_base::iostate kozvetlenAllapot_ = std::ios_base::goodbit;
};

#endif  // SZAMOLVASO_SEGED_H
