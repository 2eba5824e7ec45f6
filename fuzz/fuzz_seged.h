// Shared by the fuzz targets: the fuzzer's bytes as a file that the loaders can open by
// name or as values one at a time, and the abort that reports a broken property.
#ifndef FUZZ_SEGED_H
#define FUZZ_SEGED_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "seged.h"  // KimenetElfogo, from the test support shared with the unit tests

// This process's scratch file, removed when the process ends normally.
struct MunkaFajl {
    const std::string nev = "/tmp/korok_fuzz_" + std::to_string(getpid());
    ~MunkaFajl() { std::remove(nev.c_str()); }
};

// Writes the bytes to the scratch file and returns its name.
inline const std::string& bajtokFajlba(const char* adat, std::size_t meret) {
    static const MunkaFajl fajl;
    std::ofstream ki(fajl.nev, std::ios::binary | std::ios::trunc);
    ki.write(adat, static_cast<std::streamsize>(meret));
    return fajl.nev;
}

// A broken property is a crash to the fuzzer.
inline void elvar(bool teljesul, const char* tulajdonsag) {
    if (!teljesul) {
        std::fprintf(stderr, "property broken: %s\n", tulajdonsag);
        std::abort();
    }
}

// Equal to the bit, so that -0 and 0 count as different values.
inline bool azonos(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The fuzzer's bytes read one value at a time, missing bytes taken as zero, so that every
// input, however short, makes a whole case.
class Bajtok {
public:
    Bajtok(const std::uint8_t* adat, std::size_t meret) : adat_(adat), meret_(meret) {}

    bool maradt() const { return hol_ < meret_; }

    std::uint8_t bajt() { return hol_ < meret_ ? adat_[hol_++] : 0; }

    // A step of -fel to fel - 1 units in the last place, for fel from 1 to 128.
    int lepesszam(int fel) { return bajt() % (2 * fel) - fel; }

    // Eight bytes as a double.
    double szam() {
        std::uint8_t b[sizeof(double)] = {};
        for (std::uint8_t& x : b) {
            x = bajt();
        }
        double v;
        std::memcpy(&v, b, sizeof v);
        return v;
    }

private:
    const std::uint8_t* adat_;
    std::size_t meret_;
    std::size_t hol_ = 0;
};

#endif  // FUZZ_SEGED_H
