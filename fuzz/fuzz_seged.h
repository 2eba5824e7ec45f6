// Shared by the fuzz targets: the fuzzer's bytes as a file that the loaders can open by
// name, and the abort that reports a broken property.
#ifndef FUZZ_SEGED_H
#define FUZZ_SEGED_H

#include <unistd.h>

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

#endif  // FUZZ_SEGED_H
