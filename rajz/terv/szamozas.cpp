// The numbers' places: away from every mark drawn in the plot, and from one another.
#include "szamozas.h"

#include <string>
#include <utility>

#include "betu.h"
#include "cimkehely.h"
#include "szovegek.h"

namespace {

// What the numbers should not cover: every mark drawn in the plot.
void jelekHelye(const Terv& t, CimkeRacs& racs) {
    // The whole square about the disk is marked, so r = 3 at (10, 20) takes 7 to 13 across and 17
    // to 23 down.
    const auto korong = [&](double x, double y, double r) {
        racs.jelol(x - r, y - r, 2 * r, 2 * r);
    };
    for (const PontJel& p : t.pontok) {
        korong(p.x, p.y, p.r);
    }
    for (const PontJel& p : t.kiemelt) {
        korong(p.x, p.y, p.r);
    }
    // With a density the plan's dots are empty, so its occupied cells stand in for them; empty
    // cells stay free for numbers. The counts lie row by row, hence j * oszlopok + i.
    if (t.suruseg) {
        const Racs& r = t.suruseg->s.racs;
        for (std::size_t j = 0; j < r.sorok; ++j) {
            for (std::size_t i = 0; i < r.oszlopok; ++i) {
                if (t.suruseg->s.darab[j * r.oszlopok + i] > 0) {
                    racs.jelol(r.bal + r.cella * static_cast<double>(i),
                               r.fent + r.cella * static_cast<double>(j), r.cella, r.cella);
                }
            }
        }
    }
    // Just the line and the cross are marked, so the inside of a large circle stays open to
    // numbers.
    const auto kor = [&](double x, double y, double r) {
        racs.korvonalJelol(x, y, r);
        korong(x, y, kpKar);  // the centre's cross
    };
    for (const KorJel& k : t.korok) {
        if (k.pontkent) {
            korong(k.x, k.y, k.r);
        } else {
            kor(k.x, k.y, k.r);
        }
    }
    for (const std::optional<KorHely>* k : {&t.valaszKor, &t.legkisebbKor}) {
        if (*k) {
            kor((*k)->x, (*k)->y, (*k)->r);
        }
    }
    for (const KivulJel& k : t.kivul) {
        racs.szakaszJelol(k.x0, k.y0, k.x1, k.y1);
    }
    for (const Gyuru& g : t.gyuruk) {
        korong(g.x, g.y, gyuruSugar);
    }
}

}  // namespace

// The marks go into the grid before the first place is asked for, and the answer asks before the
// other circles, so it has the first choice.
void cimkek(Terv& t) {
    const Vaszon& v = t.vaszon;
    CimkeRacs racs(v.bal(), v.fent(), v.jobb(), v.also());
    jelekHelye(t, racs);
    if (t.valaszKor) {
        const KorHely& k = *t.valaszKor;
        // A placed answer circle requires t.valasz.kor to hold its index, which is read here
        // without a test.
        const std::size_t i = *t.valasz.kor;
        std::string szoveg = szamCimke(i);
        if (const auto hely = racs.hely(k.x, k.y, k.r, karakterek(szoveg) * valaszKarakter,
                                        valaszMagassag, true)) {
            t.valaszCimke = Cimke{i, *hely, std::nullopt, 1, {}, std::move(szoveg), 0, {}};
        }
    }
    // Counts the circles tried, not the numbers written: one that finds no place still uses up one
    // of the first szamozottKorok turns.
    std::size_t szamozott = 0;
    const bool nincsValasz = !t.valasz.kor;
    for (const KorJel& k : t.korok) {
        // Without an answer, the circles with an index below elsoKulso's size are the explained
        // ones: with 3 entries, circles 0, 1 and 2. They pass the limit below, which skips instead
        // of ending the loop because an explained circle may still follow.
        const bool magyarazott = nincsValasz && k.kor < t.valasz.elsoKulso.size();
        if (!magyarazott && szamozott >= szamozottKorok) {
            continue;
        }
        // Read before the count goes up, or the last of the first circles would lose its
        // privilege.
        const bool elsok = szamozott < szamozottKorok;
        ++szamozott;
        std::string szoveg = szamCimke(k.kor, k.tobbi, k.darab);
        if (const auto hely = racs.hely(k.x, k.y, k.r, karakterek(szoveg) * szamKarakter,
                                        szovegMagassag, elsok)) {
            std::string hover = k.szukseges ? szuksegesHover(k.kor, k.tobbi, *k.szukseges) : "";
            t.szamok.push_back({k.kor, *hely, k.szukseges, k.darab, k.tobbi, std::move(szoveg),
                                k.szin, std::move(hover)});
        }
    }
}
