// The circles' marks in vector: outlines, the evidence's lines and rings.
#include "korjelek.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "buborek.h"
#include "elrendezes.h"
#include "hossz.h"
#include "reszlet.h"
#include "szovegek.h"
#include "szukseges.h"
#include "veges.h"

namespace {

// The drawing's own figures for circle i: its outline or dot on the page.
KorJel korJel(const Lekepezes& m, const Kor& k, std::size_t i) {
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

// Adds circle i to the outline already on its pixels (a dot's key has no radius), or as
// a new one.
void korHozzaad(Korvonalak& kv, JelTerkep& terkep, KorJel j) {
    const double meret = j.pontkent ? 0 : j.r;
    // An outline whose centre or radius lies beyond the keys' range, as one that crosses a
    // view far from its centre, is drawn on its own.
    const auto [hol, uj] = KeppontHalmaz::kulcsban(j.x, j.y, meret)
                               ? terkep.hely(KeppontHalmaz::kulcs(j.x, j.y, meret), kv.jelek.size())
                               : std::make_pair(kv.jelek.size(), true);
    kv.korvonalja[j.kor] = static_cast<std::uint16_t>(hol);
    if (!uj) {
        KorJel& k = kv.jelek[hol];
        ++k.darab;
        if (k.tobbi.size() < legtobbTobbi) {
            k.tobbi.push_back(j.kor);
        }
        return;
    }
    if (j.pontkent) {
        j.r = korPontSugar;
    }
    kv.jelek.push_back(std::move(j));
}

// Each circle's colour as drawn: that of the outline standing for it, where the outline
// lists it, or its own.
std::vector<std::size_t> rajzoltSzinek(const std::vector<KorJel>& korok, std::size_t korDarab) {
    std::vector<std::size_t> szin(korDarab);
    for (std::size_t i = 0; i < szin.size(); ++i) {
        szin[i] = korSzin(i);
    }
    for (const KorJel& k : korok) {
        for (const std::size_t i : k.tobbi) {
            szin[i] = k.szin;
        }
    }
    return szin;
}

// Adds evidence, merged per segment and colour: a later circle of the same outline failing
// at the same point joins the line already drawn. False when it joined one.
bool kivulHozzaad(std::vector<KivulJel>& kivul, JelTerkep& terkep, const KivulJel& j) {
    const auto [hol, uj] = terkep.hely(
        KeppontHalmaz::szakaszKulcs(j.x0, j.y0, j.x1, j.y1, static_cast<unsigned>(j.szin)),
        kivul.size());
    if (!uj) {
        KivulJel& k = kivul[hol];
        ++k.darab;
        if (k.tobbi.size() < legtobbTobbi) {
            k.tobbi.push_back(j.kor);
        }
        return false;
    }
    kivul.push_back(j);
    return true;
}

}  // namespace

bool korNezetben(const Lekepezes& m, const Kor& k) {
    return korvonalNezetben(lathatoResz(m), k) && std::isfinite(m.oldalX(k.getkp().x)) &&
           std::isfinite(m.oldalY(k.getkp().y)) && std::isfinite(m.hossz(k.getr()));
}

// The pieces of the loop over every circle (reszlet.h) and what they take: exported under
// emscripten, which needs names with linkage, so in a namespace of their own.
namespace korjelresz {

// The outlines gathered so far, and where each pixel's outline is among them.
struct Gyujto {
    Korvonalak kv;
    JelTerkep terkep;
};

// Circles korok[elso, utan) but the answer merged into g's outlines, while there are no
// more than legfeljebb of them.
KOROK_RESZLET("korvonalResz")
void korvonalakGyujt(const std::vector<Kor>& korok, std::size_t elso, std::size_t utan,
                     const Valasz& v, const Lekepezes& m, std::size_t legfeljebb, Gyujto& g) {
    for (std::size_t i = elso; i < utan && g.kv.jelek.size() <= legfeljebb; ++i) {
        g.kv.korvonalja.push_back(Korvonalak::nincs);
        if (i != v.kor && rajzolhato(korok[i]) && korNezetben(m, korok[i])) {
            korHozzaad(g.kv, g.terkep, korJel(m, korok[i], i));
        }
    }
}

}  // namespace korjelresz

Korvonalak korvonalak(const Valasz& v, const Lekepezes& m, const std::vector<Kor>& korok,
                      std::size_t legfeljebb) {
    korjelresz::Gyujto g;
    reszenkent(korok, [&](const Kor* eleje, const Kor* vege) {
        const auto elso = static_cast<std::size_t>(eleje - korok.data());
        const auto utan = static_cast<std::size_t>(vege - korok.data());
        korjelresz::korvonalakGyujt(korok, elso, utan, v, m, legfeljebb, g);
    });
    return std::move(g.kv);
}

std::optional<KivulJel> kivulJel(const Valasz& v, const Lekepezes& m, const Feladvany& f,
                                 std::size_t i) {
    const std::size_t j = v.elsoKulso[i];
    if (!rajzolhato(f.korok[i]) || j >= f.pontok.size() || !rajzolhato(f.pontok[j])) {
        return std::nullopt;
    }
    // Only the part within the view is drawn, and the ring where the point is in it.
    const Nezet n = lathatoResz(m);
    const std::optional<std::pair<Pont, Pont>> resz =
        szakaszNezetben(n, f.korok[i].getkp(), f.pontok[j]);
    if (!resz) {
        return std::nullopt;
    }
    KivulJel k{i,
               j,
               m.oldalX(resz->first.x),
               m.oldalY(resz->first.y),
               m.oldalX(resz->second.x),
               m.oldalY(resz->second.y),
               korSzin(i),
               1,
               {},
               {}};
    k.gyuruvel = nezetben(n, f.pontok[j]);
    return k;
}

std::vector<KivulJel> kivulJelek(const Valasz& v, const Lekepezes& m, const Feladvany& f,
                                 const std::vector<KorJel>& korok, std::size_t legfeljebb) {
    std::vector<KivulJel> kivul;
    JelTerkep terkep;
    const std::vector<std::size_t> szin = rajzoltSzinek(korok, f.korok.size());
    for (std::size_t i = 0; i < v.elsoKulso.size() && kivul.size() <= legfeljebb; ++i) {
        if (std::optional<KivulJel> j = kivulJel(v, m, f, i)) {
            j->szin = szin[i];
            kivulHozzaad(kivul, terkep, *j);
        }
    }
    return kivul;
}

VektorKorok vektorbanMarad(const Valasz& v, const Lekepezes& m, const Feladvany& f, Korvonalak kv,
                           std::size_t legfeljebb) {
    VektorKorok vk{std::move(kv.jelek), {}, std::vector<bool>(f.korok.size(), false)};
    // The outlines are in the order of their first circles, so those of the first
    // circles are the first outlines, each with as many of its circles as came so far.
    std::vector<std::size_t> darab;
    JelTerkep szakaszok;  // merged by colour, as the evidence is drawn
    std::size_t vektorKivul = 0;
    // Outlines and evidence marks in vector are each held to the limit.
    const std::size_t vizsgalt = std::min(v.elsoKulso.size(), kv.korvonalja.size());
    for (std::size_t i = 0; i < vizsgalt && darab.size() < legfeljebb && vektorKivul < legfeljebb;
         ++i) {
        if (!bukott(v, i) || !rajzolhato(f.korok[i]) || kv.korvonalja[i] == Korvonalak::nincs) {
            continue;
        }
        vk.vektorban[i] = true;
        const std::size_t k = kv.korvonalja[i];
        if (k == darab.size()) {
            darab.push_back(0);
        }
        ++darab[k];
        if (std::optional<KivulJel> kivul = kivulJel(v, m, f, i)) {
            kivul->szin = vk.korok[k].szin;
            vektorKivul += kivulHozzaad(vk.kivul, szakaszok, *kivul);
        }
    }
    vk.korok.resize(darab.size());
    for (std::size_t k = 0; k < darab.size(); ++k) {
        KorJel& j = vk.korok[k];
        j.darab = darab[k];
        j.tobbi.resize(std::min(j.tobbi.size(), darab[k] - 1));
    }
    return vk;
}

SzuksegesSugarak szuksegesSugarak(const std::vector<KorJel>& korok,
                                  const std::vector<KivulJel>& kivul, const Valasz& v,
                                  const Feladvany& f, const std::vector<Pont>& burok) {
    SzuksegesSugarak szuksegesek;
    const SzuksegesSugar szukseges(f.pontok, burok);
    const auto hozzaad = [&](std::size_t kor, const std::vector<std::size_t>& tobbi) {
        for (const std::size_t i : tobbi) {
            szuksegesek.try_emplace(i, 0);
        }
        szuksegesek.try_emplace(kor, 0);
    };
    for (const KorJel& j : korok) {
        if (bukott(v, j.kor)) {
            hozzaad(j.kor, j.tobbi);
        }
    }
    for (const KivulJel& k : kivul) {
        hozzaad(k.kor, k.tobbi);
    }
    for (auto& [kor, sugar] : szuksegesek) {
        sugar = szukseges(f.korok[kor].getkp());
    }
    return szuksegesek;
}

void kivulHoverek(std::vector<KivulJel>& kivul, const Feladvany& f,
                  const SzuksegesSugarak& szuksegesek) {
    for (KivulJel& k : kivul) {
        // The line tells the radius its circles would need, as their outline does.
        k.hover = kivulHover(k.kor, k.tobbi, k.darab, f.pontok[k.pont]) + "\n" +
                  szuksegesHover(k.kor, k.tobbi, szuksegesek, f.korok);
    }
}

std::vector<Gyuru> gyuruk(const std::vector<KivulJel>& kivul, const std::vector<Pont>& pontok) {
    std::vector<Gyuru> gyuruk;
    JelTerkep terkep;
    for (const KivulJel& k : kivul) {
        if (!k.gyuruvel) {
            continue;
        }
        const auto [hol, uj] = terkep.hely(KeppontHalmaz::kulcs(k.x1, k.y1), gyuruk.size());
        if (uj) {
            gyuruk.push_back({k.x1, k.y1, k.pont, k.szin, 0, {}, {}});
        }
        Gyuru& g = gyuruk[hol];
        g.darab += k.darab;
        g.korok.push_back(k.kor);
        g.korok.insert(g.korok.end(), k.tobbi.begin(), k.tobbi.end());
        std::sort(g.korok.begin(), g.korok.end());
        g.korok.resize(std::min(g.korok.size(), legtobbTobbi + 1));
    }
    for (Gyuru& g : gyuruk) {
        const std::vector<std::size_t> tobbi(g.korok.begin() + 1, g.korok.end());
        g.hover = kivulHover(g.korok.front(), tobbi, g.darab, pontok[g.pont]);
    }
    return gyuruk;
}

std::size_t korvonalMasodikSorok(const std::vector<KorJel>& jelek, const std::vector<Kor>& korok) {
    Hossz sorok;
    std::size_t sortores = 0;
    const auto sor = [&](std::size_t i) { sortores += korMasodikSorIr(sorok, korok[i]) ? 1U : 0U; };
    for (const KorJel& j : jelek) {
        sor(j.kor);
        for (const std::size_t i : j.tobbi) {
            sor(i);
        }
    }
    return sorok.size() + sortores;
}

void korHoverek(std::vector<KorJel>& jelek, const Valasz& v, const Feladvany& f,
                const SzuksegesSugarak& szuksegesek) {
    for (KorJel& j : jelek) {
        if (bukott(v, j.kor)) {
            j.szukseges = szuksegesek.at(j.kor);
        }
        j.hover = korHover(j, f.korok, szuksegesek);
    }
}
