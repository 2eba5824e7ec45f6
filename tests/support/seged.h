// Test helpers: capture standard output, and write a text to a temporary file that a
// std::ifstream can open by name.
#ifndef SEGED_H
#define SEGED_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

// Redirects std::cout into a string for its lifetime.
class KimenetElfogo {
public:
    KimenetElfogo() : regi_(std::cout.rdbuf(puffer_.rdbuf())) {}
    ~KimenetElfogo() { std::cout.rdbuf(regi_); }
    KimenetElfogo(const KimenetElfogo&) = delete;
    KimenetElfogo& operator=(const KimenetElfogo&) = delete;

    std::string szoveg() const { return puffer_.str(); }

private:
    std::ostringstream puffer_;
    std::streambuf* regi_;
};

// A file holding the given bytes, removed when the object goes.
class IdeiglenesFajl {
public:
    explicit IdeiglenesFajl(const std::string& tartalom) {
        char minta[] = "/tmp/korok_teszt_XXXXXX";
        const int fd = mkstemp(minta);
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        close(fd);
        nev_ = minta;
        std::ofstream ki(nev_, std::ios::binary);
        ki << tartalom;
    }
    ~IdeiglenesFajl() { std::remove(nev_.c_str()); }
    IdeiglenesFajl(const IdeiglenesFajl&) = delete;
    IdeiglenesFajl& operator=(const IdeiglenesFajl&) = delete;

    const std::string& nev() const { return nev_; }

private:
    std::string nev_;
};

#endif  // SEGED_H
