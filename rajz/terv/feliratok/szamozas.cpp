// The numbers' places: away from every mark drawn in the plot, and from one another.
#include "szamozas.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "betu.h"
#include "cimkehely.h"
#include "szovegek.h"

namespace {

// What the numbers should not cover: every mark drawn in the plot.
void jelekHelye(const Terv& t, CimkeRacs& racs) {
    // The box around the disc is marked, not the disc alone, so a number keeps clear of the box's
    // corners too.
    const auto korong = [&](double x, double y, double r) {
        racs.jelol(x - r, y - r, 2 * r, 2 * r);
    };
    // Dots go to the grid that hely() checks in every mode, so no number may cover one; the marks
    // below go to the other grid, which a number may cover when its mode allows.
    for (const std::vector<PontJel>* jelek : {&t.pontok, &t.kiemelt}) {
        for (const PontJel& p : *jelek) {
            racs.pontJelol(p.x, p.y, p.r);
        }
    }
    if (t.suruseg) {
        const Racs& r = t.suruseg->s.racs;
        for (std::size_t j = 0; j < r.sorok; ++j) {
            for (std::size_t i = 0; i < r.oszlopok; ++i) {
                // Cells are stored row by row: with 10 columns, row 2 and column 3 is index 23.
                // Empty cells stay open to numbers.
                if (t.suruseg->s.darab[j * r.oszlopok + i] > 0) {
                    racs.jelol(r.bal + r.cella * static_cast<double>(i),
                               r.fent + r.cella * static_cast<double>(j), r.cella, r.cella);
                }
            }
        }
    }
    const auto kor = [&](double x, double y, double r, double res) {
        racs.korvonalJelol(x, y, r);
        korong(x, y, res - kpRes + kpKar);  // the centre's cross
    };
    for (const KorJel& k : t.korok) {
        if (k.pontkent) {
            korong(k.x, k.y, k.r);
        } else {
            // Only the outline and the centre are marked, so the inside of a large circle remains
            // free for other numbers.
            kor(k.x, k.y, k.r, k.kpRes);
        }
    }
    for (const std::optional<KorHely>* k : {&t.valaszKor, &t.legkisebbKor}) {
        if (*k) {
            kor((*k)->x, (*k)->y, (*k)->r, (*k)->kpRes);
        }
    }
    for (const KivulJel& k : t.kivul) {
        racs.szakaszJelol(k.x0, k.y0, k.x1, k.y1);
    }
    for (const Gyuru& g : t.gyuruk) {
        korong(g.x, g.y, gyuruSugar);
    }
}

// The counts beside the heavy dots, the heaviest first, where they find a place.
std::vector<DarabCimke> darabCimkek(const Terv& t, CimkeRacs& racs) {
    std::vector<const PontJel*> nehezek;
    for (const PontJel& p : t.pontok) {
        if (p.darab >= nehezJel) {
            nehezek.push_back(&p);
        }
    }
    // Stable, so dots with equal counts keep the plan's order.
    std::stable_sort(nehezek.begin(), nehezek.end(),
                     [](const PontJel* a, const PontJel* b) { return a->darab > b->darab; });
    // The cut comes before placing: a heavy dot that finds no place is not replaced by the next
    // heaviest.
    nehezek.resize(std::min(nehezek.size(), legtobbDarabCimke));
    std::vector<DarabCimke> darabok;
    for (const PontJel* p : nehezek) {
        std::string szoveg = darabSzoveg(p->darab);
        if (const auto hely = racs.hely(p->x, p->y, p->r + pontSzegely, szovegSzelesseg(szoveg),
                                        szovegMagassag, Elhelyezes::jelekFolott)) {
            darabok.push_back({*hely, std::move(szoveg)});
        }
    }
    return darabok;
}

// The outlines drawn without a number, for the caption.
void szamozatlanok(Szamozas& sz, const std::vector<KorJel>& korvonalak, std::size_t korDarab) {
    std::vector<bool> szamozott(korDarab, false);
    for (const Cimke& c : sz.szamok) {
        szamozott[c.kor] = true;
    }
    for (const KorJel& k : korvonalak) {
        if (szamozott[k.kor]) {
            continue;
        }
        // The total takes in merged circles, while the list below stops at legtobbSzamozatlan; the
        // caption ends with "..." when the total is the larger. An outline of circle 4 with 7 and
        // 9 merged into it adds 3 to the total.
        sz.szamozatlanDarab += k.darab;
        std::vector<std::size_t> korok{k.kor};
        korok.insert(korok.end(), k.tobbi.begin(), k.tobbi.end());
        for (const std::size_t i : korok) {
            if (sz.szamozatlan.size() < legtobbSzamozatlan) {
                sz.szamozatlan.push_back(i);
            }
        }
    }
    // Sorted only after the cap, so these are the first circles met in drawing order, not
    // necessarily the lowest numbers.
    std::sort(sz.szamozatlan.begin(), sz.szamozatlan.end());
}

}  // namespace

// Marks must be on the grid before the first hely() call, and each number placed claims its cells.
// The order of calls is therefore the priority: the answer, then the circles as t.korok lists
// them, then the dots' counts.
Szamozas cimkek(const Terv& t, const Feladvany& f) {
    Szamozas sz;
    const Vaszon& v = t.vaszon;
    CimkeRacs racs(v.bal(), v.fent(), v.jobb(), v.also());
    jelekHelye(t, racs);
    if (t.valaszKor) {
        const KorHely& k = *t.valaszKor;
        // Relies on t.valasz.kor being set whenever t.valaszKor is.
        const std::size_t i = *t.valasz.kor;
        std::string szoveg = szamCimke(i);
        if (const auto hely = racs.hely(k.x, k.y, k.r, karakterek(szoveg) * valaszKarakter,
                                        valaszMagassag, Elhelyezes::mindenkepp)) {
            sz.valasz = Cimke{i, *hely, std::nullopt, 1, {}, std::move(szoveg), 0, {}};
        }
    }
    std::size_t szamozott = 0;
    for (const KorJel& k : t.korok) {
        const bool magyarazott = bukott(t.valasz, k.kor);
        // Past the limit the loop goes on, since a later circle for which bukott() holds still
        // gets its try.
        if (!magyarazott && szamozott >= szamozottKorok) {
            continue;
        }
        const bool elsok = szamozott < szamozottKorok;
        // Counts tries, not numbers placed: with a limit of 3, three circles that find no place
        // still use it up, and a fourth is tried only if bukott() holds, and then only clear of
        // marks.
        ++szamozott;
        std::string szoveg = szamCimke(k.kor, k.tobbi, k.darab);
        // Beyond the first ones only where the number covers no mark either.
        if (const auto hely =
                racs.hely(k.x, k.y, k.r, karakterek(szoveg) * szamKarakter, szovegMagassag,
                          elsok ? Elhelyezes::mindenkepp : Elhelyezes::jeltelen)) {
            std::string hover =
                k.szukseges ? szuksegesHover(k.kor, k.tobbi, t.szuksegesek, f.korok) : "";
            sz.szamok.push_back({k.kor, *hely, k.szukseges, k.darab, k.tobbi, std::move(szoveg),
                                 k.szin, std::move(hover)});
        }
    }
    sz.pontDarabok = darabCimkek(t, racs);
    // Reads sz.szamok, so it has to follow the loop that fills it.
    szamozatlanok(sz, t.korok, f.korok.size());
    return sz;
}
