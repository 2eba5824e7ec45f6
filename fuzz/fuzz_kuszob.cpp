// Fuzz target of the search's threshold test: for a circle and points decoded from the
// bytes, most of them placed at the circle's boundary and a few units in the last place
// either side of it, the search must name the first point outside that the distance and
// the comparison name, and so again from just after each such point.
//
// The bytes: centre x, centre y and radius as raw doubles, then points, each a control
// byte followed by what it asks for. A radius that is zero or negative makes a circle as
// a scaling or a refused record leaves it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "fuzz_seged.h"
#include "kereses.h"
#include "kereses_seged.h"

namespace {

// A circle with a radius that is not positive, as reading a refused record leaves it. The
// record is written so that it reads back exactly where it can: a centre that is not
// finite is written as the origin, and -infinity, which no record holds, as -DBL_MAX.
Kor olvasott(double x, double y, double r) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        x = 0;
        y = 0;
    }
    char rekord[3 * 32];
    const int hossz = std::snprintf(rekord, sizeof rekord, "%.17g %.17g %.17g", x, y,
                                    std::isinf(r) ? -DBL_MAX : r);
    const std::string& fajlnev = bajtokFajlba(rekord, static_cast<std::size_t>(hossz));
    std::ifstream be(fajlnev);
    Kor k;
    try {
        be >> k;
    } catch (Kor::KorHiba) {
        // expected: the radius is not positive
    }
    return k;
}

Kor kor(double x, double y, double r) {
    if (r > 0 || std::isnan(r)) {
        return Kor(x, y, r);
    }
    if (r == 0) {
        Kor k(x, y, DBL_TRUE_MIN);
        k *= 0.5;  // stored unchecked: underflows to zero
        return k;
    }
    return olvasott(x, y, r);
}

// One point: raw (control byte 0 mod 4), on an axis, on a diagonal, or in a direction of
// the bytes' choosing, at the radius moved by a few units in the last place.
Pont pont(Bajtok& b, const Pont& c, double r) {
    const std::uint8_t vezerlo = b.bajt();
    const double xElojel = (vezerlo & 4) != 0 ? -1 : 1;
    const double yElojel = (vezerlo & 8) != 0 ? -1 : 1;
    switch (vezerlo % 4) {
        case 0: {
            const double x = b.szam();
            return Pont(x, b.szam());
        }
        case 1: {
            const double d = lepes(r, b.lepesszam(16));
            return (vezerlo & 16) != 0 ? Pont(c.x + xElojel * d, c.y)
                                       : Pont(c.x, c.y + yElojel * d);
        }
        case 2: {
            const double atlo = r * 0.7071067811865476;
            const double a = lepes(atlo, b.lepesszam(16));
            return Pont(c.x + xElojel * a, c.y + yElojel * lepes(atlo, b.lepesszam(16)));
        }
        default: {
            const int felso = b.bajt();
            const double szog = (felso * 256 + b.bajt()) * (6.283185307179586 / 65536);
            const double a = lepes(r * std::cos(szog), b.lepesszam(16));
            return Pont(c.x + a, c.y + lepes(r * std::sin(szog), b.lepesszam(16)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    Bajtok b(adat, meret);
    const double x = b.szam();
    const double y = b.szam();
    const double r = b.szam();
    const Kor k = kor(x, y, r);
    std::vector<Pont> p;
    while (b.maradt() && p.size() < 512) {
        p.push_back(pont(b, k.getkp(), k.getr()));
    }
    elvar(elsoElteres(k, p) == p.size(),
          "the search names every first point outside that the distance names");
    return 0;
}
