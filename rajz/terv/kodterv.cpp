// The circles' haze: their outlines and lines walked into one raster of levels.
#include "kodterv.h"

#include <optional>

#include "elrendezes.h"
#include "korjelek.h"
#include "korraszter.h"
#include "veges.h"

Kod kodRaszter(const Valasz& v, const Lekepezes& m, const Feladvany& f,
               const std::vector<bool>& vektorban) {
    Kod eredmeny;
    KorvonalRaszter kod(Racs::rajzTerulet(m, retegCella));
    KeppontHalmaz szakaszok;
    for (std::size_t i = 0; i < f.korok.size(); ++i) {
        const Kor& k = f.korok[i];
        if (!rajzolhato(k) || i == v.kor || vektorban[i]) {
            continue;
        }
        // An outline outside the view is not drawn; its line to the first point outside
        // may still cross it.
        if (korNezetben(m, k)) {
            kod.hozzaad(m.oldalX(k.getkp().x), m.oldalY(k.getkp().y), m.hossz(k.getr()));
            ++eredmeny.korok;
        }
        const std::optional<KivulJel> kivul = bukott(v, i) ? kivulJel(v, m, f, i) : std::nullopt;
        if (!kivul) {
            continue;
        }
        ++eredmeny.magyarazott;
        if (szakaszok.ujSzakasz(kivul->x0, kivul->y0, kivul->x1, kivul->y1, 0)) {
            kod.szakaszHozzaad(kivul->x0, kivul->y0, kivul->x1, kivul->y1);
            ++eredmeny.szakaszok;
        }
    }
    // Only the levels are kept: a byte a cell, where the coverage takes four.
    eredmeny.terv = {kod.racs(),     kod.kep(),          KorvonalRaszter::paletta(),
                     kod.korDarab(), kod.szakaszDarab(), KorvonalRaszter::legnagyobbFedes};
    return eredmeny;
}
