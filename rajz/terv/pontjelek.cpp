// The points' marks: dots merged per pixel, or the density and the points kept above it.
#include "pontjelek.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "buborek.h"
#include "dontes.h"
#include "elrendezes.h"
#include "kiemeles.h"
#include "raszter.h"
#include "reszlet.h"
#include "szovegek.h"
#include "veges.h"

namespace {

// Point i among a dot's distinct points: a copy of one listed, one more listed, or one
// beyond them, which the ranges still take in.
void kulonbozoHozzaad(Kulonbozok& k, const std::vector<Pont>& pontok, std::size_t i) {
    const Pont& p = pontok[i];
    if (k.pontok.empty()) {
        k.x0 = k.x1 = p.x;
        k.y0 = k.y1 = p.y;
    }
    k.x0 = std::min(k.x0, p.x);
    k.x1 = std::max(k.x1, p.x);
    k.y0 = std::min(k.y0, p.y);
    k.y1 = std::max(k.y1, p.y);
    if (k.tobb) {
        return;
    }
    for (auto& [elso, masolat] : k.pontok) {
        if (pontok[elso].x == p.x && pontok[elso].y == p.y) {
            ++masolat;
            return;
        }
    }
    if (k.pontok.size() < legtobbKulonbozo) {
        k.pontok.emplace_back(i, 1);
    } else {
        k.tobb = true;
    }
}

// The points as a density: its counts and classes.
SurusegTerv surusegTerv(const std::vector<Pont>& pontok, const Lekepezes& m) {
    SurusegTerv s;
    s.s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, retegCella));
    s.osztalyok = surusegOsztalyok(s.s.legtobb, surusegOsztalyDarab, jellemzoDarab(s.s));
    for (const SurusegOsztaly& o : s.osztalyok) {
        s.tartomanyok.push_back(tartomanySzoveg(o));
    }
    return s;
}

// A hit area keeps this part of the way clear to another dot's square, and is at least a
// tenth of a pixel wide, as the page writes it.
constexpr double legfeljebbResze = 0.9;
constexpr double legkisebbTalalat = 0.1;

}  // namespace

// The pieces of the loops over every point (reszlet.h) and what they take: exported under
// emscripten, which needs names with linkage, so in a namespace of their own.
namespace pontjelresz {

// The dots gathered so far, and where each pixel's dot is among them.
struct Gyujto {
    std::vector<PontJel> jelek;
    JelTerkep terkep;
};

// Points pontok[elso, utan) merged into g's dots, while there are no more than
// legfeljebb of them.
KOROK_RESZLET("pontJelResz")
void jelekGyujt(const std::vector<Pont>& pontok, std::size_t elso, std::size_t utan,
                const Lekepezes& m, const Nezet& n, std::size_t legfeljebb, Gyujto& g) {
    for (std::size_t i = elso; i < utan && g.jelek.size() <= legfeljebb; ++i) {
        if (!rajzolhato(pontok[i]) || !nezetben(n, pontok[i])) {
            continue;
        }
        const double x = m.oldalX(pontok[i].x);
        const double y = m.oldalY(pontok[i].y);
        const auto [hol, uj] = g.terkep.hely(KeppontHalmaz::kulcs(x, y), g.jelek.size());
        if (uj) {
            g.jelek.push_back({x, y, i, 1, pontSugar, {}, {}});
        } else {
            ++g.jelek[hol].darab;
        }
        kulonbozoHozzaad(g.jelek[hol].kulonbozok, pontok, i);
    }
}

// k with the points of [eleje, vege) it counts added.
KOROK_RESZLET("pontKimaradok")
void kimaradokSzamol(const Pont* eleje, const Pont* const vege, const Nezet& n, Kimaradok& k) {
    for (; eleje != vege; ++eleje) {
        if (!rajzolhato(*eleje)) {
            ++k.rajzolhatatlan;
        } else if (!nezetben(n, *eleje)) {
            ++k.nezetenKivul;
        }
    }
}

}  // namespace pontjelresz

double jelSugar(double alap, std::size_t darab) {
    return alap * std::min(2.5, std::sqrt(1 + std::log10(static_cast<double>(darab))));
}

std::vector<PontJel> pontJelek(const std::vector<Pont>& pontok, const Lekepezes& m,
                               std::size_t legfeljebb) {
    pontjelresz::Gyujto g;
    const Nezet n = lathatoResz(m);
    reszenkent(pontok, [&](const Pont* eleje, const Pont* vege) {
        const auto elso = static_cast<std::size_t>(eleje - pontok.data());
        const auto utan = static_cast<std::size_t>(vege - pontok.data());
        pontjelresz::jelekGyujt(pontok, elso, utan, m, n, legfeljebb, g);
    });
    return std::move(g.jelek);
}

std::size_t pontMasodikSorok(const std::vector<PontJel>& jelek, const std::vector<Pont>& pontok) {
    std::size_t bajt = 0;
    for (const PontJel& j : jelek) {
        const std::size_t masodik = pontHoverSorHossz(pontok, j);
        bajt += masodik > 0 ? masodik + 1 : 0;
    }
    return bajt;
}

std::vector<std::size_t> pontHoverHosszak(const std::vector<PontJel>& jelek,
                                          const std::vector<Pont>& pontok) {
    std::vector<std::size_t> hosszak;
    hosszak.reserve(jelek.size());
    for (const PontJel& j : jelek) {
        hosszak.push_back(pontHoverHossz(pontok, j));
    }
    return hosszak;
}

Kimaradok kimaradok(const std::vector<Pont>& pontok, const Lekepezes& m) {
    Kimaradok k;
    const Nezet n = lathatoResz(m);
    reszenkent(pontok, [&](const Pont* eleje, const Pont* vege) {
        pontjelresz::kimaradokSzamol(eleje, vege, n, k);
    });
    return k;
}

PontReteg pontReteg(std::vector<PontJel> jelek, const std::vector<Pont>& pontok,
                    const std::vector<Pont>& bent, const Kimaradok& ki, const Lekepezes& m,
                    bool suruseg, bool kicsi) {
    PontReteg r;
    r.kimaradt = ki.rajzolhatatlan;
    r.nezetenKivul = ki.nezetenKivul;
    if (!suruseg) {
        const double alap = kicsi ? kisPontSugar : pontSugar;
        for (PontJel& j : jelek) {
            j.r = jelSugar(alap, j.darab);
            j.hover = pontHover(pontok, j);
        }
        r.pontok = std::move(jelek);
        return r;
    }
    jelek = {};  // not drawn: their memory goes before the density's is taken
    r.suruseg = surusegTerv(bent, m);
    return r;
}

void surusegRaszter(SurusegTerv& s, const Lekepezes& m) {
    if (s.s.pontDarab > 0) {
        s.kep = surusegKep(s.s, s.osztalyok);
        s.paletta = surusegPaletta(s.osztalyok);
    }
    s.cellak = durvaCellak(s.s, durvaRacs(s.s), m);
}

std::vector<DurvaCella> durvaCellak(const Suruseg& s, const DurvaRacs& d, const Lekepezes& m) {
    const Racs& racs = s.racs;
    std::vector<DurvaCella> cellak;
    for (std::size_t j = 0; j < d.sorok(); ++j) {
        const double fent = racs.fent + racs.cella * static_cast<double>(d.sorHatar[j]);
        const double lent = racs.fent + racs.cella * static_cast<double>(d.sorHatar[j + 1]);
        for (std::size_t i = 0; i < d.oszlopok(); ++i) {
            if (d.at(i, j) == 0) {
                continue;
            }
            const double bal = racs.bal + racs.cella * static_cast<double>(d.oszlopHatar[i]);
            const double jobb = racs.bal + racs.cella * static_cast<double>(d.oszlopHatar[i + 1]);
            cellak.push_back({bal, fent, jobb - bal, lent - fent,
                              durvaCellaSzoveg(d.at(i, j), jobb - bal, lent - fent, sikX(m, bal),
                                               sikX(m, jobb), sikY(m, lent), sikY(m, fent))});
        }
    }
    return cellak;
}

std::vector<PontJel> kiemeltJelek(const std::vector<KivulJel>& kivul, const BefoglaloKor& legkisebb,
                                  const std::vector<Pont>& burok, const std::vector<Pont>& pontok,
                                  const std::vector<Pont>& bent, const Suruseg& s,
                                  const Lekepezes& m, const Koltseg& koltseg) {
    std::vector<Pont> fontosak;
    fontosak.reserve(kivul.size());
    for (const KivulJel& k : kivul) {
        fontosak.push_back(pontok[k.pont]);
    }
    const std::vector<Pont> rajta = hatarolok(legkisebb, burok);
    fontosak.insert(fontosak.end(), rajta.begin(), rajta.end());
    fontosak.insert(fontosak.end(), burok.begin(), burok.end());
    const Nezet n = lathatoResz(m);
    fontosak.erase(std::remove_if(fontosak.begin(), fontosak.end(),
                                  [&](const Pont& p) { return !nezetben(n, p); }),
                   fontosak.end());
    std::vector<PontJel> kiemelt;
    for (const Pont& p : kiemeltPontok(fontosak, bent, s, m, legtobbKiemeltPont)) {
        kiemelt.push_back({m.oldalX(p.x),
                           m.oldalY(p.y),
                           0,
                           1,
                           kiemeltSugar,
                           ketSor(pontSzoveg(p), pontMasodikSor(p)),
                           {}});
    }
    // Their hit areas in what the budget keeps for them beyond what they take.
    std::size_t maradt = (legtobbKiemeltPont - kiemelt.size()) * koltseg.kiemeltPont();
    std::vector<std::size_t> hoverek;
    for (const PontJel& j : kiemelt) {
        maradt += koltseg.kiemeltPont() -
                  std::min(koltseg.kiemeltPont(), koltseg.talalat() + j.hover.size());
        hoverek.push_back(j.hover.size());
    }
    talalatok(kiemelt, hoverek, kiemeltSugar, koltseg, maradt);
    return kiemelt;
}

std::size_t talalatok(std::vector<PontJel>& jelek, const std::vector<std::size_t>& hoverek,
                      double alap, const Koltseg& k, std::size_t legfeljebb) {
    // The pointer at a place takes the topmost mark that meets the pixel-sized square
    // about it. A dot's square is about its centre as the page writes it, to a tenth.
    const auto irt = [](double v) { return std::round(v * 10) / 10; };
    // How far a place lies from the square about another dot's centre.
    const auto negyzettol = [](double dx, double dy) {
        return std::hypot(std::max(std::fabs(dx) - 0.5, 0.0), std::max(std::fabs(dy) - 0.5, 0.0));
    };
    // The dots by cells wider than the farthest reach of a dot into a square, so that every
    // dot that reaches one lies in its cell's block of nine.
    const double cella = jelSugar(alap, SIZE_MAX) + 1;
    const auto cellaja = [cella](double v) { return std::floor(v / cella); };
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cellak;
    for (std::size_t i = 0; i < jelek.size(); ++i) {
        cellak[KeppontHalmaz::kulcs(cellaja(jelek[i].x), cellaja(jelek[i].y))].push_back(i);
    }
    std::size_t bajt = 0;
    for (std::size_t i = 0; i < jelek.size(); ++i) {
        PontJel& j = jelek[i];
        bool fedett = false;
        double szabad = jelSugar(alap, j.darab);  // as far as no other dot's square
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const auto it =
                    cellak.find(KeppontHalmaz::kulcs(cellaja(j.x) + dx, cellaja(j.y) + dy));
                if (it == cellak.end()) {
                    continue;
                }
                for (const std::size_t masik : it->second) {
                    if (masik == i) {
                        continue;
                    }
                    const double kx = irt(jelek[masik].x) - irt(j.x);
                    const double ky = irt(jelek[masik].y) - irt(j.y);
                    szabad = std::min(szabad, legfeljebbResze * negyzettol(kx, ky));
                    fedett = fedett ||
                             (masik > i && negyzettol(kx, ky) < jelSugar(alap, jelek[masik].darab));
                }
            }
        }
        // To a tenth, as the page writes it, never nearer. A dot within another's square
        // cannot be told from it but by zooming in.
        szabad = std::floor(szabad * 10) / 10;
        const std::size_t ara = k.talalat() + hoverek[i];
        if (fedett && szabad >= legkisebbTalalat && bajt + ara <= legfeljebb) {
            j.talalat = szabad;
            bajt += ara;
        }
    }
    return bajt;
}
