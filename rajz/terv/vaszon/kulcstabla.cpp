// The flat table of pixel keys.
#include "kulcstabla.h"

namespace {

// Fibonacci hashing: the key times 2^64 over the golden ratio, whose top bits depend on
// every bit of the key, so that neighbouring pixels spread over the table.
constexpr std::uint64_t szorzo = 0x9E3779B97F4A7C15U;

// The first number of slots; the table doubles before more than half of them are taken,
// so that a search ends soon.
constexpr std::size_t elsoMeret = 64;

}  // namespace

std::size_t KulcsTabla::rekeszOf(std::uint64_t kulcs) const {
    return static_cast<std::size_t>((kulcs * szorzo) >> eltolas_);
}

std::pair<std::size_t, bool> KulcsTabla::hely(std::uint64_t kulcs, std::size_t ertek) {
    if (2 * (darab_ + 1) > rekeszek_.size()) {
        novel();
    }
    const std::size_t maszk = rekeszek_.size() - 1;
    for (std::size_t i = rekeszOf(kulcs);; i = (i + 1) & maszk) {
        Rekesz& r = rekeszek_[i];
        if (r.ertek == ures) {
            r = {kulcs, ertek};
            ++darab_;
            return {ertek, true};
        }
        if (r.kulcs == kulcs) {
            return {r.ertek, false};
        }
    }
}

void KulcsTabla::novel() {
    std::vector<Rekesz> regi(rekeszek_.empty() ? elsoMeret : 2 * rekeszek_.size(), {0, ures});
    regi.swap(rekeszek_);
    eltolas_ = 64;
    for (std::size_t n = rekeszek_.size(); n > 1; n /= 2) {
        --eltolas_;
    }
    const std::size_t maszk = rekeszek_.size() - 1;
    for (const Rekesz& r : regi) {
        if (r.ertek != ures) {
            std::size_t i = rekeszOf(r.kulcs);
            while (rekeszek_[i].ertek != ures) {
                i = (i + 1) & maszk;
            }
            rekeszek_[i] = r;
        }
    }
}
