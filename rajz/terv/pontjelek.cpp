// The points' marks: dots merged per pixel, or the density and the points kept above it.
#include "pontjelek.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "buborek.h"
#include "dontes.h"
#include "elrendezes.h"
#include "kiemeles.h"
#include "raszter.h"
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

}  // namespace

double jelSugar(double alap, std::size_t darab) {
    return alap * std::min(2.5, std::sqrt(1 + std::log10(static_cast<double>(darab))));
}

std::vector<PontJel> pontJelek(const std::vector<Pont>& pontok, const Lekepezes& m,
                               std::size_t legfeljebb) {
    std::vector<PontJel> jelek;
    JelTerkep terkep;
    for (std::size_t i = 0; i < pontok.size() && jelek.size() <= legfeljebb; ++i) {
        if (!rajzolhato(pontok[i])) {
            continue;
        }
        const double x = m.oldalX(pontok[i].x);
        const double y = m.oldalY(pontok[i].y);
        const auto [hol, uj] = terkep.hely(KeppontHalmaz::kulcs(x, y), jelek.size());
        if (uj) {
            jelek.push_back({x, y, i, 1, pontSugar, {}, {}});
        } else {
            ++jelek[hol].darab;
        }
        kulonbozoHozzaad(jelek[hol].kulonbozok, pontok, i);
    }
    return jelek;
}

std::size_t pontHoverek(std::vector<PontJel>& jelek, const std::vector<Pont>& pontok,
                        std::size_t legfeljebb) {
    std::size_t bajt = 0;
    if (jelek.size() > legfeljebb) {
        return bajt;
    }
    for (PontJel& j : jelek) {
        const Pont& p = pontok[j.pont];
        const std::string masodik = pontHoverSor(pontok, j);
        bajt += masodik.empty() ? 0 : masodik.size() + 1;
        j.hover = ketSor(pontSzoveg(p), masodik);
    }
    return bajt;
}

PontReteg pontReteg(std::vector<PontJel> jelek, const std::vector<Pont>& pontok, const Lekepezes& m,
                    bool suruseg, bool kicsi) {
    PontReteg r;
    if (!suruseg) {
        r.kimaradt = static_cast<std::size_t>(std::count_if(
            pontok.begin(), pontok.end(), [](const Pont& p) { return !rajzolhato(p); }));
        const double alap = kicsi ? kisPontSugar : pontSugar;
        for (PontJel& j : jelek) {
            j.r = jelSugar(alap, j.darab);
        }
        r.pontok = std::move(jelek);
        return r;
    }
    jelek = {};  // not drawn: their memory goes before the density's is taken
    r.suruseg = surusegTerv(pontok, m);
    r.kimaradt = r.suruseg->s.kimaradt;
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
                                  const Suruseg& s, const Lekepezes& m) {
    std::vector<Pont> fontosak;
    for (const KivulJel& k : kivul) {
        fontosak.push_back(pontok[k.pont]);
    }
    const std::vector<Pont> rajta = hatarolok(legkisebb, burok);
    fontosak.insert(fontosak.end(), rajta.begin(), rajta.end());
    fontosak.insert(fontosak.end(), burok.begin(), burok.end());
    std::vector<PontJel> kiemelt;
    for (const Pont& p : kiemeltPontok(fontosak, pontok, s, m, legtobbKiemeltPont)) {
        kiemelt.push_back({m.oldalX(p.x),
                           m.oldalY(p.y),
                           0,
                           1,
                           kiemeltSugar,
                           ketSor(pontSzoveg(p), pontMasodikSor(p)),
                           {}});
    }
    return kiemelt;
}
