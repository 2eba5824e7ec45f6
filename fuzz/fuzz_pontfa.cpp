// Fuzz target of the picture's tree of points: on points and circles decoded from the
// bytes, the tree must name each circle's first point outside as the plain search does,
// from every guess, over the whole list and after each first point outside.
//
// The bytes: a circle's centre x, centre y and radius as raw doubles, then records, each a
// control byte followed by what it asks for: a raw point, a point a few units in the last
// place off the first circle's boundary, a copy of an earlier point, a raw circle, or a
// circle through an earlier point, its radius a few units off that point's distance.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_seged.h"
#include "kereses_seged.h"
#include "pontfa_seged.h"

namespace {

// A circle as the records make one: a radius that is zero or negative becomes the
// smallest positive one scaled to zero, as a scaling that underflows leaves it.
Kor kor(double x, double y, double r) {
    if (r > 0 || std::isnan(r)) {
        return Kor(x, y, r);
    }
    Kor k(x, y, DBL_TRUE_MIN);
    k *= 0.5;
    return k;
}

// A point a few units off the first circle's boundary, in a direction of the bytes.
Pont hataron(Bajtok& b, const Kor& k) {
    const int felso = b.bajt();
    const double szog = (felso * 256 + b.bajt()) * (6.283185307179586 / 65536);
    const Pont c = k.getkp();
    const double r = k.getr();
    const double x = lepes(c.x + r * std::cos(szog), b.lepesszam(8));
    return Pont(x, lepes(c.y + r * std::sin(szog), b.lepesszam(8)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    Bajtok b(adat, meret);
    const double x = b.szam();
    const double y = b.szam();
    std::vector<Kor> korok{kor(x, y, b.szam())};
    std::vector<Pont> p;
    while (b.maradt() && p.size() < 2000 && korok.size() < 64) {
        const std::uint8_t vezerlo = b.bajt();
        switch (vezerlo % 5) {
            case 0: {
                const double px = b.szam();
                p.emplace_back(px, b.szam());
                break;
            }
            case 1:
                p.push_back(hataron(b, korok.front()));
                break;
            case 2:
                if (!p.empty()) {
                    const Pont q = p[b.bajt() % p.size()];
                    for (int n = 0; n <= vezerlo / 5 % 32; ++n) {
                        p.push_back(q);
                    }
                }
                break;
            case 3: {
                const double kx = b.szam();
                const double ky = b.szam();
                korok.push_back(kor(kx, ky, b.szam()));
                break;
            }
            default:
                if (!p.empty()) {
                    const Pont q = p[b.bajt() % p.size()];
                    const Pont c = korok[b.bajt() % korok.size()].getkp();
                    korok.push_back(kor(c.x, c.y, lepes(c.tavolsag(q), b.lepesszam(8))));
                }
                break;
        }
    }
    elvar(faElteres(p, korok, 2).empty(),
          "the tree names every first point outside that the plain search names");
    return 0;
}
