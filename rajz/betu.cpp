// Widths and shortening of the page's texts.
#include "betu.h"

#include <algorithm>
#include <vector>

#include "utf8.h"

namespace {

// Bytes of the character at position i of UTF-8 text: a byte that is not UTF-8 is one of
// its own.
std::size_t karakterBajtjai(const std::string& s, std::size_t i) {
    return std::max<std::size_t>(utf8Hossz(s, i), 1);
}

}  // namespace

double karakterek(const std::string& s) {
    double n = 0;
    for (std::size_t i = 0; i < s.size(); i += karakterBajtjai(s, i)) {
        ++n;
    }
    return n;
}

std::string rovidNev(const std::string& nev) {
    std::vector<std::size_t> kezdetek;
    for (std::size_t i = 0; i < nev.size(); i += karakterBajtjai(nev, i)) {
        kezdetek.push_back(i);
    }
    if (kezdetek.size() <= nevHossz) {
        return nev;
    }
    const std::size_t eleje = nevHossz / 2 - 1;
    const std::size_t vege = nevHossz - eleje - 1;
    return nev.substr(0, kezdetek[eleje]) + "\xE2\x80\xA6" +  // U+2026 HORIZONTAL ELLIPSIS
           nev.substr(kezdetek[kezdetek.size() - vege]);
}
