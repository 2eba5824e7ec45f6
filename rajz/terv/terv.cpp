// The plan: the search, the canvas, and each point's and circle's mark, decided once.
#include "terv.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "buborek.h"
#include "dontes.h"
#include "elrendezes.h"
#include "feliratterv.h"
#include "kiemeles.h"
#include "korjelek.h"
#include "korraszter.h"
#include "pontfa.h"
#include "szamozas.h"
#include "szovegek.h"
#include "veges.h"

namespace {

// The extent of the points and circles, and of the smallest circle, so that it is drawn
// whole.
Hatarok kiterjedes(const Feladvany& f, bool vanBurok, const BefoglaloKor& legkisebb) {
    Hatarok h = hatarok(f.pontok, f.korok);
    if (vanBurok) {
        h.bovit(korlatoz(legkisebb.kp.x - legkisebb.r), korlatoz(legkisebb.kp.x + legkisebb.r),
                korlatoz(legkisebb.kp.y - legkisebb.r), korlatoz(legkisebb.kp.y + legkisebb.r));
    }
    return h;
}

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

// The dots of the drawable points, merged per pixel with their counts, up to one past
// `legfeljebb`, where they stop: more would be a density.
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

// The dots' hovers, where they can all be dots; gives what their second lines take, which
// the budget pays for beyond a measured dot.
std::size_t pontHoverek(std::vector<PontJel>& jelek, const std::vector<Pont>& pontok) {
    std::size_t bajt = 0;
    if (jelek.size() > legtobbPontJel) {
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

// The haze's raster: every circle but the answer and those kept in vector, and the lines
// to the first points outside of the explained ones among them, each line once.
KodTerv kodRaszter(const Terv& t, const Feladvany& f, const std::vector<bool>& vektorban,
                   Szamlalok& sz) {
    const Lekepezes& m = t.vaszon.m;
    KorvonalRaszter kod(Racs::rajzTerulet(m, retegCella));
    KeppontHalmaz szakaszok;
    for (std::size_t i = 0; i < f.korok.size(); ++i) {
        const Kor& k = f.korok[i];
        if (!rajzolhato(k) || i == t.valasz.kor || vektorban[i]) {
            continue;
        }
        kod.hozzaad(m.oldalX(k.getkp().x), m.oldalY(k.getkp().y), m.hossz(k.getr()));
        ++sz.kodKor;
        const std::optional<KivulJel> kivul =
            bukott(t.valasz, i) ? kivulJel(t, f, i) : std::nullopt;
        if (!kivul) {
            continue;
        }
        ++sz.kodMagyarazott;
        if (szakaszok.ujSzakasz(kivul->x0, kivul->y0, kivul->x1, kivul->y1, 0)) {
            kod.szakaszHozzaad(kivul->x0, kivul->y0, kivul->x1, kivul->y1);
            ++sz.kodSzakasz;
        }
    }
    // Only the levels are kept: a byte a cell, where the coverage takes four.
    return {kod.racs(), kod.kep(), KorvonalRaszter::paletta(), kod.korDarab(), kod.szakaszDarab()};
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

// The density's raster of classes and its hover cells, made once the haze's raster,
// which needs more memory while it is drawn, is done.
void surusegRaszter(SurusegTerv& s, const Lekepezes& m) {
    if (s.s.pontDarab > 0) {
        s.kep = surusegKep(s.s, s.osztalyok);
        s.paletta = surusegPaletta(s.osztalyok);
    }
    s.cellak = durvaCellak(s.s, durvaRacs(s.s), m);
}

// The points' dots, or their density when the decision says so.
void pontTerv(Terv& t, const Feladvany& f, std::vector<PontJel> jelek) {
    if (!t.dontes.pontSuruseg) {
        t.szamlalok.kimaradtPont += static_cast<std::size_t>(std::count_if(
            f.pontok.begin(), f.pontok.end(), [](const Pont& p) { return !rajzolhato(p); }));
        const double alap = t.sokPont ? kisPontSugar : pontSugar;
        for (PontJel& j : jelek) {
            j.r = jelSugar(alap, j.darab);
        }
        t.pontok = std::move(jelek);
        return;
    }
    jelek = {};  // not drawn: their memory goes before the density's is taken
    t.suruseg = surusegTerv(f.pontok, t.vaszon.m);
    t.szamlalok.kimaradtPont += t.suruseg->s.kimaradt;
    t.szamlalok.surusegPont = t.suruseg->s.pontDarab;
}

// With the density, the points kept above it: the evidence's points first, then those
// that fix the smallest circle, the hull's corners, and the isolated points; as dots on
// the page with their hovers.
void kiemeltTerv(Terv& t, const Feladvany& f) {
    std::vector<Pont> fontosak;
    for (const KivulJel& k : t.kivul) {
        fontosak.push_back(f.pontok[k.pont]);
    }
    const std::vector<Pont> rajta = hatarolok(t.legkisebb, t.burok);
    fontosak.insert(fontosak.end(), rajta.begin(), rajta.end());
    fontosak.insert(fontosak.end(), t.burok.begin(), t.burok.end());
    const Lekepezes& m = t.vaszon.m;
    for (const Pont& p : kiemeltPontok(fontosak, f.pontok, t.suruseg->s, m, legtobbKiemeltPont)) {
        t.kiemelt.push_back({m.oldalX(p.x),
                             m.oldalY(p.y),
                             0,
                             1,
                             kiemeltSugar,
                             ketSor(pontSzoveg(p), pontMasodikSor(p)),
                             {}});
    }
}

// What the dots and outlines kept stand for beyond their first point or circle. Circles
// merge only with circles of their kind: a dot's key has no radius, an outline's at least
// one pixel.
void osszevontak(Terv& t) {
    Szamlalok& sz = t.szamlalok;
    for (const PontJel& j : t.pontok) {
        sz.osszevontPont += j.darab - 1;
    }
    for (const KorJel& k : t.korok) {
        sz.osszevontKor += k.darab - 1;
        sz.pontkentKor += k.pontkent ? k.darab : 0;
    }
}

// The largest radius of the dots within `tav` of (x, y) plus their distance from it, the
// reach of the dots there; 0 without one.
double pontokKiterjedese(const Terv& t, double x, double y, double tav) {
    double r = 0;
    for (const std::vector<PontJel>* jelek : {&t.pontok, &t.kiemelt}) {
        for (const PontJel& p : *jelek) {
            const double d = std::hypot(p.x - x, p.y - y);
            if (d <= tav) {
                r = std::max(r, p.r + d);
            }
        }
    }
    return r;
}

// The answer and the smallest circle, where they can be drawn; an answer too small for
// its thick line to show beside the dot it holds is a ring just around the dot; the
// smallest circle, where it lies under the answer's line, is not drawn; a centre's cross
// on a dot opens wide enough to show beyond it.
void korokHelye(Terv& t, const Feladvany& f) {
    const Lekepezes& m = t.vaszon.m;
    if (t.valasz.kor && rajzolhato(f.korok[*t.valasz.kor])) {
        const std::size_t i = *t.valasz.kor;
        const Kor& k = f.korok[i];
        const double x = m.oldalX(k.getkp().x);
        const double y = m.oldalY(k.getkp().y);
        double r = std::max(m.hossz(k.getr()), pontSugar);
        if (r < pontSugar + pontSzegely + valaszFelVonal) {
            r = std::max(r, pontokKiterjedese(t, x, y, r) + pontSzegely + valaszFelVonal);
        }
        t.valaszKor = KorHely{x, y, r, korSor(k, i)};
        t.valaszPontkent = m.hossz(k.getr()) < lathatoSugar;
    }
    const double r = m.hossz(t.legkisebb.r);
    // One of doubles beyond their range would leave points outside: none is drawn.
    if (!t.burok.empty() && r >= lathatoSugar && !tulNagy(t.legkisebb)) {
        KorHely k{m.oldalX(t.legkisebb.kp.x), m.oldalY(t.legkisebb.kp.y), r,
                  legkisebbHover(t.legkisebb)};
        const std::optional<KorHely>& v = t.valaszKor;
        // Its dotted line within the answer's thick one.
        t.legkisebbAValaszAlatt =
            v && std::hypot(v->x - k.x, v->y - k.y) + std::fabs(v->r - k.r) < valaszFelVonal;
        if (!t.legkisebbAValaszAlatt) {
            t.legkisebbKor = std::move(k);
        }
    }
    const auto nyitas = [&](double x, double y) {
        const double ki = pontokKiterjedese(t, x, y, 2);
        return ki > 0 ? ki + pontSzegely + 0.5 : kpRes;
    };
    for (KorJel& k : t.korok) {
        k.kpRes = nyitas(k.x, k.y);
    }
    for (std::optional<KorHely>* k : {&t.valaszKor, &t.legkisebbKor}) {
        if (*k) {
            (*k)->kpRes = nyitas((*k)->x, (*k)->y);
        }
    }
}

}  // namespace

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

double jelSugar(double alap, std::size_t darab) {
    return alap * std::min(2.5, std::sqrt(1 + std::log10(static_cast<double>(darab))));
}

std::vector<Jelfajta> Terv::jelfajtak() const {
    std::vector<Jelfajta> fajtak;
    const auto ha = [&](bool van, Jelfajta fajta) {
        if (van) {
            fajtak.push_back(fajta);
        }
    };
    ha(valasz.kor.has_value(), Jelfajta::valasz);
    ha(std::any_of(korok.begin(), korok.end(), [](const KorJel& k) { return !k.pontkent; }),
       Jelfajta::kor);
    ha(std::any_of(korok.begin(), korok.end(), [](const KorJel& k) { return k.pontkent; }),
       Jelfajta::pontkor);
    ha(kod && kod->korok + kod->szakaszok > 0, Jelfajta::kod);
    ha(!pontok.empty() || !kiemelt.empty(), Jelfajta::pont);
    ha(suruseg && !suruseg->osztalyok.empty(), Jelfajta::suruseg);
    ha(!kivul.empty(), Jelfajta::kivul);
    ha(legkisebbKor.has_value(), Jelfajta::legkisebb);
    ha(std::any_of(szamok.begin(), szamok.end(), [](const Cimke& c) { return c.szukseges; }),
       Jelfajta::szukseges);
    return fajtak;
}

Terv tervez(const Feladvany& f) {
    Valasz valasz = valaszKeresFaval(f.korok, f.pontok);
    std::vector<Pont> burok = konvexBurok(f.pontok);
    const BefoglaloKor legkisebb = legkisebbKor(burok);
    // A circle beyond the doubles is not drawn, and needs no room.
    const Hatarok h = kiterjedes(f, !burok.empty() && !tulNagy(legkisebb), legkisebb);
    Terv t(std::move(valasz), std::move(burok), legkisebb, vaszon(h));
    t.cim = "korok-rajz: " + f.pontFajl + ", " + f.korFajl;

    // What every point and circle would be one by one, counted as far as the decision
    // needs; what stays so is kept. Every circle examined before the answer, or all of
    // them when none holds every point, has its first point outside drawn.
    std::vector<PontJel> jelek = pontJelek(f.pontok, t.vaszon.m, legtobbPontJel);
    t.sokPont = jelek.size() > sokPont;
    const std::size_t pontBajt = pontHoverek(jelek, f.pontok);
    const Korvonalak kv = korvonalak(t, f, legtobbKorvonal);
    kivulJelek(t, f, kepKeret / kivulJelBajt);
    const std::size_t korBajt = t.korok.size() <= legtobbKorvonal ? korvonalSorok(t, f) : 0;
    t.dontes = retegDontes(jelek.size(), t.korok.size(), t.kivul.size(),
                           f.pontFajl.size() + f.korFajl.size(), pontBajt + korBajt);
    t.szamlalok.kimaradtKor = static_cast<std::size_t>(
        std::count_if(f.korok.begin(), f.korok.end(), [](const Kor& k) { return !rajzolhato(k); }));
    pontTerv(t, f, std::move(jelek));
    if (t.dontes.korKod) {
        const std::vector<bool> vektorban = vektorbanMarad(t, f, kv);
        t.kod = kodRaszter(t, f, vektorban, t.szamlalok);
    }
    if (t.suruseg) {
        surusegRaszter(*t.suruseg, t.vaszon.m);
        kiemeltTerv(t, f);
        t.sokPont = false;
    }
    gyuruk(t, f);
    osszevontak(t);
    korHoverek(t, f);
    korokHelye(t, f);
    cimkek(t, f);
    t.felirat = feliratSorok(t, f);
    return t;
}
