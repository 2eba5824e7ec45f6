// The needed radius: the hull's farthest point, checked over every point by the search's
// own test and raised to the next double until it holds.
#include "szukseges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "befoglalo.h"
#include "kereses.h"
#include "kuszob.h"

namespace {

// The steps to the next double tried before the halving: a rounding's few.
constexpr int kozeliLepesek = 8;
// The passes over every point, one by one, after which the tree is built: a circle that
// holds every point is a whole pass, while the tree leaves out the boxes wholly inside.
constexpr std::size_t faUtan = 16;

}  // namespace

SzuksegesSugar::SzuksegesSugar(const std::vector<Pont>& pontok, const std::vector<Pont>& burok)
    : pontok_(pontok), burok_(burok) {}

bool SzuksegesSugar::tartja(const Pont& kp, double r) const {
    const Kor k(kp, r);
    if (!fa_ && vizsgalt_ < faUtan * pontok_.size()) {
        vizsgalt_ += pontok_.size();
        return elsoKulsoPont(k, pontok_) == pontok_.size();
    }
    if (!fa_) {
        fa_.emplace(pontok_);
    }
    return fa_->elsoKulsoPont(k) == pontok_.size();
}

double SzuksegesSugar::operator()(const Pont& kp) const {
    constexpr double vegtelen = std::numeric_limits<double>::infinity();
    // The farthest point of the hull is a point's own distance, so no smaller radius
    // holds it; a point within the hull may still lie a rounding or so farther.
    double r = szuksegesSugar(kp, burok_);
    if (std::isnan(r) || r == vegtelen) {
        return vegtelen;
    }
    if (r == 0 && pontok_.empty()) {
        return r;
    }
    r = std::max(r, std::numeric_limits<double>::denorm_min());
    for (int lepes = 0; lepes < kozeliLepesek; ++lepes) {
        if (tartja(kp, r)) {
            return r;
        }
        r = std::nextafter(r, vegtelen);
    }
    // Farther than a rounding: a point the hull left out, or one that no radius holds (not
    // finite). The test holds from one radius up, so halving the bit patterns between
    // one that fails and one that holds finds it.
    if (!tartja(kp, DBL_MAX)) {
        return vegtelen;
    }
    std::uint64_t rossz = bitMinta(r);
    std::uint64_t jo = bitMinta(DBL_MAX);
    while (jo - rossz > 1) {
        const std::uint64_t kozep = rossz + (jo - rossz) / 2;
        double k = 0;
        std::memcpy(&k, &kozep, sizeof k);
        (tartja(kp, k) ? jo : rossz) = kozep;
    }
    double ki = 0;
    std::memcpy(&ki, &jo, sizeof ki);
    return ki;
}
