// The answer's and the smallest circle's places, and the centres' crosses over the dots.
#include "korhelye.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "korjelek.h"
#include "szovegek.h"
#include "veges.h"

namespace {

// The largest radius of the dots within `tav` of (x, y) plus their distance from it, the
// reach of the dots there; 0 without one.
double pontokKiterjedese(const Pontjai& p, double x, double y, double tav) {
    double r = 0;
    for (const std::vector<PontJel>* jelek : {&p.pontok, &p.kiemelt}) {
        for (const PontJel& j : *jelek) {
            const double d = std::hypot(j.x - x, j.y - y);
            if (d <= tav) {
                r = std::max(r, j.r + d);
            }
        }
    }
    return r;
}

// The gap in the middle of a centre's cross at (x, y).
double nyitas(const Pontjai& p, double x, double y) {
    const double ki = pontokKiterjedese(p, x, y, 2);
    return ki > 0 ? ki + pontSzegely + 0.5 : kpRes;
}

// The answer's circle i, at least as large as a dot, and around the dots it holds.
KorHely valaszHelye(const Kor& k, std::size_t i, const Lekepezes& m, const Pontjai& p) {
    const double x = m.oldalX(k.getkp().x);
    const double y = m.oldalY(k.getkp().y);
    double r = std::max(m.hossz(k.getr()), pontSugar);
    if (r < pontSugar + pontSzegely + valaszFelVonal) {
        r = std::max(r, pontokKiterjedese(p, x, y, r) + pontSzegely + valaszFelVonal);
    }
    return KorHely{x, y, r, korSor(k, i)};
}

}  // namespace

KorokHelye korokHelye(const Valasz& v, const std::vector<Kor>& korok, const BefoglaloKor& legkisebb,
                      const std::vector<Pont>& burok, const Lekepezes& m, const Pontjai& p) {
    KorokHelye h;
    if (v.kor && rajzolhato(korok[*v.kor]) && korNezetben(m, korok[*v.kor])) {
        h.valasz = valaszHelye(korok[*v.kor], *v.kor, m, p);
        h.valaszPontkent = m.hossz(korok[*v.kor].getr()) < lathatoSugar;
    }
    const double r = m.hossz(legkisebb.r);
    // One of doubles beyond their range would leave points outside: none is drawn.
    if (!burok.empty() && r >= lathatoSugar && !tulNagy(legkisebb) &&
        korNezetben(m, Kor(legkisebb.kp, legkisebb.r))) {
        KorHely k{m.oldalX(legkisebb.kp.x), m.oldalY(legkisebb.kp.y), r, legkisebbHover(legkisebb)};
        const std::optional<KorHely>& a = h.valasz;
        // Its dotted line within the answer's thick one.
        h.legkisebbAValaszAlatt =
            a && std::hypot(a->x - k.x, a->y - k.y) + std::fabs(a->r - k.r) < valaszFelVonal;
        if (!h.legkisebbAValaszAlatt) {
            h.legkisebb = std::move(k);
        }
    }
    for (std::optional<KorHely>* k : {&h.valasz, &h.legkisebb}) {
        if (*k) {
            (*k)->kpRes = nyitas(p, (*k)->x, (*k)->y);
        }
    }
    return h;
}

void kozepNyitasok(std::vector<KorJel>& jelek, const Pontjai& p) {
    for (KorJel& k : jelek) {
        k.kpRes = nyitas(p, k.x, k.y);
    }
}
