// Shared by the fuzz targets: the fuzzer's bytes as a file that the loaders can open by
// name or as values one at a time, and the abort that reports a broken property.
#ifndef FUZZ_SEGED_H
#define FUZZ_SEGED_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kuszob.h"  // bitMinta
#include "seged.h"   // KimenetElfogo, from the test support shared with the unit tests

// This process's scratch file, in memory (memfd_create): each input is written there and
// read back by name through /proc/self/fd, as the loaders open a file, without the cost
// of a file on disk, which was most of a run's time. It goes when the process ends.
class MunkaFajl {
public:
    MunkaFajl() : fd_(memfd_create("korok_fuzz", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        nev_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MunkaFajl() { close(fd_); }
    MunkaFajl(const MunkaFajl&) = delete;
    MunkaFajl& operator=(const MunkaFajl&) = delete;

    // Replaces the file's contents with the bytes.
    void ir(const char* adat, std::size_t meret) const {
        std::size_t kesz = 0;
        bool jo = ftruncate(fd_, 0) == 0;
        while (jo && kesz < meret) {
            const ssize_t n = pwrite(fd_, adat + kesz, meret - kesz, static_cast<off_t>(kesz));
            jo = n > 0;
            kesz += jo ? static_cast<std::size_t>(n) : 0;
        }
        if (!jo) {
            std::perror("the fuzz input's scratch file");
            std::abort();
        }
    }

    const std::string& nev() const { return nev_; }

private:
    int fd_;
    std::string nev_;
};

// Writes the bytes to the scratch file and returns its name.
inline const std::string& bajtokFajlba(const char* adat, std::size_t meret) {
    static const MunkaFajl fajl;
    fajl.ir(adat, meret);
    return fajl.nev();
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
    return bitMinta(a) == bitMinta(b);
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
