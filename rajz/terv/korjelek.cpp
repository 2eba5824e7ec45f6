// The circles' marks in vector: outlines, the evidence's lines and rings.
#include "korjelek.h"

#include <algorithm>
#include <string>
#include <utility>

#include "buborek.h"
#include "elrendezes.h"
#include "szovegek.h"
#include "veges.h"

namespace {

// The drawing's own figures for circle i: its outline or dot on the page.
KorJel korJel(const Terv& t, const Kor& k, std::size_t i) {
    const Lekepezes& m = t.vaszon.m;
    const Pont c = k.getkp();
    KorJel j;
    j.kor = i;
    j.x = m.oldalX(c.x);
    j.y = m.oldalY(c.y);
    j.r = m.hossz(k.getr());
    j.pontkent = j.r < lathatoSugar;
    j.szin = korSzin(i);
    return j;
}

// An outline's lines of the listing for its hover, of each circle it lists; gives what
// their second lines take, which the budget pays for beyond a measured outline.
std::size_t sorok(KorJel& j, const Feladvany& f) {
    std::size_t bajt = 0;
    const auto sor = [&](std::size_t i) {
        const std::string masodik = korMasodikSor(f.korok[i]);
        bajt += masodik.empty() ? 0 : masodik.size() + 1;
        j.sorok.push_back(ketSor(korSzoveg(f.korok[i], i), masodik));
    };
    sor(j.kor);
    for (const std::size_t i : j.tobbi) {
        sor(i);
    }
    return bajt;
}

// Adds circle i to the outline already on its pixels (a dot's key has no radius), or as
// a new one.
void korHozzaad(Terv& t, const Feladvany& f, JelTerkep& terkep, std::size_t i, Korvonalak& kv) {
    KorJel j = korJel(t, f.korok[i], i);
    const auto [hol, uj] =
        terkep.hely(KeppontHalmaz::kulcs(j.x, j.y, j.pontkent ? 0 : j.r), t.korok.size());
    kv.korvonalja[i] = static_cast<std::uint16_t>(hol);
    if (!uj) {
        KorJel& k = t.korok[hol];
        ++k.darab;
        if (k.tobbi.size() < legtobbTobbi) {
            k.tobbi.push_back(i);
        }
        return;
    }
    if (j.pontkent) {
        j.r = korPontSugar;
    }
    t.korok.push_back(std::move(j));
}

// Each circle's colour as drawn: that of the outline standing for it, where the outline
// lists it, or its own.
std::vector<std::size_t> rajzoltSzinek(const Terv& t, std::size_t korDarab) {
    std::vector<std::size_t> szin(korDarab);
    for (std::size_t i = 0; i < szin.size(); ++i) {
        szin[i] = korSzin(i);
    }
    for (const KorJel& k : t.korok) {
        for (const std::size_t i : k.tobbi) {
            szin[i] = k.szin;
        }
    }
    return szin;
}

// Adds evidence, merged per segment and colour: a later circle of the same outline failing
// at the same point joins the line already drawn. False when it joined one.
bool kivulHozzaad(Terv& t, JelTerkep& terkep, const KivulJel& j) {
    const auto [hol, uj] = terkep.hely(
        KeppontHalmaz::szakaszKulcs(j.x0, j.y0, j.x1, j.y1, static_cast<unsigned>(j.szin)),
        t.kivul.size());
    if (!uj) {
        KivulJel& k = t.kivul[hol];
        ++k.darab;
        if (k.tobbi.size() < legtobbTobbi) {
            k.tobbi.push_back(j.kor);
        }
        return false;
    }
    t.kivul.push_back(j);
    return true;
}

}  // namespace

Korvonalak korvonalak(Terv& t, const Feladvany& f, std::size_t legfeljebb) {
    Korvonalak kv;
    JelTerkep terkep;
    for (std::size_t i = 0; i < f.korok.size() && t.korok.size() <= legfeljebb; ++i) {
        kv.korvonalja.push_back(Korvonalak::nincs);
        if (i != t.valasz.kor && rajzolhato(f.korok[i])) {
            korHozzaad(t, f, terkep, i, kv);
        }
    }
    return kv;
}

std::optional<KivulJel> kivulJel(const Terv& t, const Feladvany& f, std::size_t i) {
    const std::size_t j = t.valasz.elsoKulso[i];
    if (!rajzolhato(f.korok[i]) || j >= f.pontok.size() || !rajzolhato(f.pontok[j])) {
        return std::nullopt;
    }
    const Lekepezes& m = t.vaszon.m;
    const Pont c = f.korok[i].getkp();
    return KivulJel{i,
                    j,
                    m.oldalX(c.x),
                    m.oldalY(c.y),
                    m.oldalX(f.pontok[j].x),
                    m.oldalY(f.pontok[j].y),
                    korSzin(i),
                    1,
                    {},
                    {}};
}

void kivulJelek(Terv& t, const Feladvany& f, std::size_t legfeljebb) {
    JelTerkep terkep;
    const std::vector<std::size_t> szin = rajzoltSzinek(t, f.korok.size());
    for (std::size_t i = 0; i < t.valasz.elsoKulso.size() && t.kivul.size() <= legfeljebb; ++i) {
        if (std::optional<KivulJel> j = kivulJel(t, f, i)) {
            j->szin = szin[i];
            kivulHozzaad(t, terkep, *j);
        }
    }
}

std::vector<bool> vektorbanMarad(Terv& t, const Feladvany& f, const Korvonalak& kv) {
    std::vector<bool> vektorban(f.korok.size(), false);
    t.kivul.clear();
    // The outlines are in the order of their first circles, so those of the first
    // circles are the first outlines, each with as many of its circles as came so far.
    std::vector<std::size_t> darab;
    JelTerkep szakaszok;  // merged by colour, as the evidence is drawn
    std::size_t vektorKivul = 0;
    // Outlines and evidence marks in vector are each held to the limit.
    const std::size_t vizsgalt = std::min(t.valasz.elsoKulso.size(), kv.korvonalja.size());
    for (std::size_t i = 0;
         i < vizsgalt && darab.size() < t.dontes.vektorKor && vektorKivul < t.dontes.vektorKor;
         ++i) {
        if (!bukott(t.valasz, i) || !rajzolhato(f.korok[i])) {
            continue;
        }
        vektorban[i] = true;
        const std::size_t k = kv.korvonalja[i];
        if (k == darab.size()) {
            darab.push_back(0);
        }
        ++darab[k];
        if (std::optional<KivulJel> kivul = kivulJel(t, f, i)) {
            kivul->szin = t.korok[k].szin;
            vektorKivul += kivulHozzaad(t, szakaszok, *kivul);
        }
    }
    t.korok.resize(darab.size());
    for (std::size_t k = 0; k < darab.size(); ++k) {
        KorJel& j = t.korok[k];
        j.darab = darab[k];
        j.tobbi.resize(std::min(j.tobbi.size(), darab[k] - 1));
        if (!j.sorok.empty()) {
            j.sorok.resize(1 + j.tobbi.size());
        }
    }
    return vektorban;
}

void gyuruk(Terv& t, const Feladvany& f) {
    JelTerkep terkep;
    for (KivulJel& k : t.kivul) {
        // The line tells the radius its circles would need, as their outline does.
        k.hover = kivulHover(k.kor, k.tobbi, k.darab, f.pontok[k.pont]) + "\n" +
                  szuksegesHover(k.kor, k.tobbi, szuksegesSugar(f.korok[k.kor].getkp(), t.burok),
                                 f.korok);
        t.szamlalok.vektorMagyarazott += k.darab;
        const auto [hol, uj] = terkep.hely(KeppontHalmaz::kulcs(k.x1, k.y1), t.gyuruk.size());
        if (uj) {
            t.gyuruk.push_back({k.x1, k.y1, k.pont, k.szin, 0, {}, {}});
        }
        Gyuru& g = t.gyuruk[hol];
        g.darab += k.darab;
        g.korok.push_back(k.kor);
        g.korok.insert(g.korok.end(), k.tobbi.begin(), k.tobbi.end());
        std::sort(g.korok.begin(), g.korok.end());
        g.korok.resize(std::min(g.korok.size(), legtobbTobbi + 1));
    }
    for (Gyuru& g : t.gyuruk) {
        const std::vector<std::size_t> tobbi(g.korok.begin() + 1, g.korok.end());
        g.hover = kivulHover(g.korok.front(), tobbi, g.darab, f.pontok[g.pont]);
    }
}

std::size_t korvonalSorok(Terv& t, const Feladvany& f) {
    std::size_t bajt = 0;
    for (KorJel& j : t.korok) {
        bajt += sorok(j, f);
    }
    return bajt;
}

void korHoverek(Terv& t, const Feladvany& f) {
    for (KorJel& j : t.korok) {
        if (j.sorok.empty()) {
            sorok(j, f);
        }
        if (bukott(t.valasz, j.kor)) {
            j.szukseges = szuksegesSugar(f.korok[j.kor].getkp(), t.burok);
        }
        j.hover = korHover(j, f.korok);
    }
}
