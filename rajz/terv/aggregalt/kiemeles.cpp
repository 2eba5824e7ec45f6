// Points above the density: isolated cells by a summed-area table, dots merged per pixel.
#include "kiemeles.h"

#include <algorithm>
#include <cstdint>

namespace {

// Counts of the cells above and left of each corner: the sum of any block of cells in
// four look-ups, so that every cell's neighbourhood costs the same.
class Osszegtabla {
public:
    explicit Osszegtabla(const Suruseg& s)
        : szel_(s.racs.oszlopok + 1), osszeg_(szel_ * (s.racs.sorok + 1), 0) {
        for (std::size_t j = 0; j < s.racs.sorok; ++j) {
            for (std::size_t i = 0; i < s.racs.oszlopok; ++i) {
                osszeg_[(j + 1) * szel_ + i + 1] =
                    s.darab[j * s.racs.oszlopok + i] + osszeg_[j * szel_ + i + 1] +
                    osszeg_[(j + 1) * szel_ + i] - osszeg_[j * szel_ + i];
            }
        }
    }

    // The points in columns [i0, i1) and rows [j0, j1).
    std::uint64_t blokk(std::size_t i0, std::size_t j0, std::size_t i1, std::size_t j1) const {
        return osszeg_[j1 * szel_ + i1] - osszeg_[j0 * szel_ + i1] - osszeg_[j1 * szel_ + i0] +
               osszeg_[j0 * szel_ + i0];
    }

private:
    std::size_t szel_;
    std::vector<std::uint64_t> osszeg_;
};

// The neighbourhood of an isolated point: three cells, 6 px at the density's cells, so
// that its dot stands clear of any other point.
constexpr std::size_t maganyosKornyezet = 3;

}  // namespace

std::vector<bool> maganyosCellak(const Suruseg& s, std::size_t kornyezet) {
    const Racs& r = s.racs;
    std::vector<bool> maganyos(s.darab.size(), false);
    if (s.darab.size() != r.oszlopok * r.sorok) {
        return maganyos;
    }
    const Osszegtabla t(s);
    for (std::size_t j = 0; j < r.sorok; ++j) {
        for (std::size_t i = 0; i < r.oszlopok; ++i) {
            if (s.darab[j * r.oszlopok + i] != 1) {
                continue;
            }
            const std::size_t i0 = i - std::min(i, kornyezet);
            const std::size_t j0 = j - std::min(j, kornyezet);
            const std::size_t i1 = std::min(r.oszlopok, i + kornyezet + 1);
            const std::size_t j1 = std::min(r.sorok, j + kornyezet + 1);
            maganyos[j * r.oszlopok + i] = t.blokk(i0, j0, i1, j1) == 1;
        }
    }
    return maganyos;
}

std::vector<Pont> kiemeltPontok(const std::vector<Pont>& fontosak, const std::vector<Pont>& pontok,
                                const Suruseg& s, const Lekepezes& m, std::size_t legfeljebb) {
    std::vector<Pont> kiemelt;
    KeppontHalmaz rajzolt;
    for (const Pont& p : fontosak) {
        if (kiemelt.size() < legfeljebb && rajzolhato(p) &&
            rajzolt.uj(m.oldalX(p.x), m.oldalY(p.y))) {
            kiemelt.push_back(p);
        }
    }
    // Each isolated cell holds one point, so these fall on pixels of their own, or on one
    // of an important point's.
    const std::vector<bool> maganyos = maganyosCellak(s, maganyosKornyezet);
    std::vector<Pont> egyedul;
    for (const Pont& p : pontok) {
        std::size_t i = 0;
        std::size_t j = 0;
        if (rajzolhato(p) && s.racs.cellaja(m.oldalX(p.x), m.oldalY(p.y), i, j) &&
            maganyos[j * s.racs.oszlopok + i] && rajzolt.uj(m.oldalX(p.x), m.oldalY(p.y))) {
            egyedul.push_back(p);
        }
    }
    // All or none: when most points stand apart, as on a sparse grid, some of them picked
    // out would mislead, and the density shows them all alike.
    if (kiemelt.size() + egyedul.size() <= legfeljebb) {
        kiemelt.insert(kiemelt.end(), egyedul.begin(), egyedul.end());
    }
    return kiemelt;
}
