// The plan: the search, the canvas, and each point's and circle's mark, decided once.
#include "terv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "betu.h"
#include "buborek.h"
#include "kiemeles.h"
#include "paletta.h"
#include "pontfa.h"
#include "szamiras.h"

namespace {

// The SVG's bytes by kind of mark, measured on pictures with coordinates of six digits
// and rounded up: the budget that keeps a picture within kepKeret.
constexpr std::size_t alapBajt = 20000;    // frame, ticks, key, caption, answer, smallest circle
constexpr std::size_t pontJelBajt = 95;    // a titled dot
constexpr std::size_t korvonalBajt = 330;  // a titled outline, its centre cross, its number
constexpr std::size_t tokBajt = 50;        // its white casing over the density: two arcs
constexpr std::size_t kivulJelBajt = 330;  // a titled dashed line and ring, the number
constexpr std::size_t durvaRacsBajt = 40 * 40 * 170;  // the coarse hover cells
// An embedded raster at most: 400 x 400 cells at 4 bits a cell are 80,400 bytes filtered,
// which deflate never makes more than some bytes longer, and base64 a third more.
constexpr std::size_t raszterBajt = 108000;
// Explained circles that keep their outline and evidence in vector beside the haze, at
// most: over 200,000 clustered points and 3,000 circles of which none holds them all, a
// hundred coloured outlines with their lines and numbers leave the density and the haze
// readable, while 250 already hide the cluster cores and 800 make a tangle of colours.
constexpr std::size_t legtobbVektorKor = 100;
// The density's classes at most: one a shade of its palette.
constexpr std::size_t surusegOsztalyDarab = 7;
constexpr std::size_t kiemeltBajt = legtobbKiemeltPont * kiemeltPontBajt;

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

// Marks merged under KeppontHalmaz's keys: the position of the mark that an earlier thing
// made at a key, or of a new one.
class JelTerkep {
public:
    // The mark at the key, and whether it is new; a new one is at `kovetkezo`.
    std::pair<std::size_t, bool> hely(std::uint64_t kulcs, std::size_t kovetkezo) {
        const auto [it, uj] = jelek_.try_emplace(kulcs, kovetkezo);
        return {it->second, uj};
    }

private:
    std::unordered_map<std::uint64_t, std::size_t> jelek_;
};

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
            jelek.push_back({x, y, i, 1, pontSugar, {}});
        } else {
            ++jelek[hol].darab;
        }
        kulonbozoHozzaad(jelek[hol].kulonbozok, pontok, i);
    }
    return jelek;
}

// What the hovers take beyond a measured dot or outline: their second lines, where there
// are any.
std::size_t hoverBajt(const Terv& t, const std::vector<PontJel>& jelek) {
    std::size_t bajt = 0;
    const auto sor = [&](const std::string& s) { bajt += s.empty() ? 0 : s.size() + 1; };
    if (jelek.size() <= legtobbPontJel) {
        for (const PontJel& j : jelek) {
            sor(pontHoverSor(t.f.pontok, j));
        }
    }
    if (t.korok.size() <= legtobbKorvonal) {
        for (const KorJel& k : t.korok) {
            sor(korMasodikSor(t.f.korok[k.kor]));
            for (const std::size_t i : k.tobbi) {
                sor(korMasodikSor(t.f.korok[i]));
            }
        }
    }
    return bajt;
}

// The drawing's own figures for circle i: its outline or dot on the page.
KorJel korJel(const Terv& t, std::size_t i) {
    const Kor& k = t.f.korok[i];
    const Lekepezes& m = t.vaszon.m;
    const Pont c = k.getkp();
    KorJel j;
    j.kor = i;
    j.x = m.oldalX(c.x);
    j.y = m.oldalY(c.y);
    j.r = m.hossz(k.getr());
    j.pontkent = j.r < lathatoSugar;
    j.szin = i % paletta::korDarab;
    return j;
}

// Whether circle i fails the console program's test: examined, and not the answer.
bool bukott(const Valasz& v, std::size_t i) {
    return i < v.elsoKulso.size() && i != v.kor;
}

// Outlines in vector, merged per pixel (a dot's key has no radius): adds circle i to
// the outline already on its pixels, or as a new one. Gives the outline's colour.
std::size_t korHozzaad(Terv& t, JelTerkep& terkep, std::size_t i) {
    KorJel j = korJel(t, i);
    const auto [hol, uj] =
        terkep.hely(KeppontHalmaz::kulcs(j.x, j.y, j.pontkent ? 0 : j.r), t.korok.size());
    if (!uj) {
        KorJel& k = t.korok[hol];
        ++k.darab;
        if (k.tobbi.size() < legtobbTobbi) {
            k.tobbi.push_back(i);
        }
        return k.szin;
    }
    if (j.pontkent) {
        j.r = korPontSugar;
    }
    t.korok.push_back(std::move(j));
    return t.korok.back().szin;
}

// Each circle's colour as drawn: that of the outline standing for it, or its own.
std::vector<std::size_t> rajzoltSzinek(const Terv& t) {
    std::vector<std::size_t> szin(t.f.korok.size());
    for (std::size_t i = 0; i < szin.size(); ++i) {
        szin[i] = i % paletta::korDarab;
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

// One ring a pixel on the first points outside, naming each circle that fails there.
void gyuruk(Terv& t) {
    JelTerkep terkep;
    for (const KivulJel& k : t.kivul) {
        const auto [hol, uj] = terkep.hely(KeppontHalmaz::kulcs(k.x1, k.y1), t.gyuruk.size());
        if (uj) {
            t.gyuruk.push_back({k.x1, k.y1, k.pont, k.szin, 0, {}});
        }
        Gyuru& g = t.gyuruk[hol];
        g.darab += k.darab;
        g.korok.push_back(k.kor);
        g.korok.insert(g.korok.end(), k.tobbi.begin(), k.tobbi.end());
        std::sort(g.korok.begin(), g.korok.end());
        g.korok.resize(std::min(g.korok.size(), legtobbTobbi + 1));
    }
}

// Circle i's first point outside, if the search found one that can be placed.
std::optional<KivulJel> kivulJel(const Terv& t, std::size_t i) {
    const std::size_t j = t.valasz.elsoKulso[i];
    if (!rajzolhato(t.f.korok[i]) || j >= t.f.pontok.size() || !rajzolhato(t.f.pontok[j])) {
        return std::nullopt;
    }
    const Lekepezes& m = t.vaszon.m;
    const Pont c = t.f.korok[i].getkp();
    return KivulJel{i,
                    j,
                    m.oldalX(c.x),
                    m.oldalY(c.y),
                    m.oldalX(t.f.pontok[j].x),
                    m.oldalY(t.f.pontok[j].y),
                    i % paletta::korDarab,
                    1,
                    {},
                    0};
}

// Every circle but the answer as an outline, merged per pixel, until there are more than
// `legfeljebb`: then the outlines would be a haze, and the list stops.
void korvonalak(Terv& t, std::size_t legfeljebb) {
    JelTerkep terkep;
    for (std::size_t i = 0; i < t.f.korok.size() && t.korok.size() <= legfeljebb; ++i) {
        if (i != t.valasz.kor && rajzolhato(t.f.korok[i])) {
            korHozzaad(t, terkep, i);
        }
    }
}

// Each examined circle's first point outside, merged per segment and colour, until there
// are more than `legfeljebb`.
void kivulJelek(Terv& t, std::size_t legfeljebb) {
    JelTerkep terkep;
    const std::vector<std::size_t> szin = rajzoltSzinek(t);
    for (std::size_t i = 0; i < t.valasz.elsoKulso.size() && t.kivul.size() <= legfeljebb; ++i) {
        if (std::optional<KivulJel> j = kivulJel(t, i)) {
            j->szin = szin[i];
            kivulHozzaad(t, terkep, *j);
        }
    }
}

// With the haze: the explained circles that keep their outline and evidence in vector,
// the first ones in file order, as many distinct ones as the decision allows, with one
// ring a pixel. Gives which circles they are.
std::vector<bool> vektorbanMarad(Terv& t) {
    std::vector<bool> vektorban(t.f.korok.size(), false);
    t.korok.clear();
    t.kivul.clear();
    JelTerkep korvonalTerkep;
    JelTerkep szakaszok;  // merged by colour, as the evidence is drawn
    std::size_t vektorKivul = 0;
    // Outlines and evidence marks in vector are each held to the limit.
    for (std::size_t i = 0; i < t.valasz.elsoKulso.size() && t.korok.size() < t.dontes.vektorKor &&
                            vektorKivul < t.dontes.vektorKor;
         ++i) {
        if (!bukott(t.valasz, i) || !rajzolhato(t.f.korok[i])) {
            continue;
        }
        vektorban[i] = true;
        const std::size_t szin = korHozzaad(t, korvonalTerkep, i);
        std::optional<KivulJel> kivul = kivulJel(t, i);
        if (kivul) {
            kivul->szin = szin;
            vektorKivul += kivulHozzaad(t, szakaszok, *kivul);
        }
    }
    return vektorban;
}

// The haze's raster: every circle but the answer and those kept in vector, and the lines
// to the first points outside of the explained ones among them, each line once.
KodTerv kodRaszter(const Terv& t, const std::vector<bool>& vektorban, Szamlalok& sz) {
    const Lekepezes& m = t.vaszon.m;
    KorvonalRaszter kod(Racs::rajzTerulet(m, retegCella));
    KeppontHalmaz szakaszok;
    for (std::size_t i = 0; i < t.f.korok.size(); ++i) {
        const Kor& k = t.f.korok[i];
        if (!rajzolhato(k) || i == t.valasz.kor || vektorban[i]) {
            continue;
        }
        kod.hozzaad(m.oldalX(k.getkp().x), m.oldalY(k.getkp().y), m.hossz(k.getr()));
        ++sz.kodKor;
        const std::optional<KivulJel> kivul = bukott(t.valasz, i) ? kivulJel(t, i) : std::nullopt;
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
    return {kod.racs(), kod.kep(), kod.korDarab(), kod.szakaszDarab()};
}

// The points' dots, or their density when the decision says so.
void pontTerv(Terv& t, std::vector<PontJel> jelek) {
    const Lekepezes& m = t.vaszon.m;
    if (!t.dontes.pontSuruseg) {
        t.szamlalok.kimaradtPont += static_cast<std::size_t>(std::count_if(
            t.f.pontok.begin(), t.f.pontok.end(), [](const Pont& p) { return !rajzolhato(p); }));
        const double alap = t.sokPont ? kisPontSugar : pontSugar;
        for (PontJel& j : jelek) {
            j.r = jelSugar(alap, j.darab);
        }
        t.pontok = std::move(jelek);
        return;
    }
    jelek = {};  // not drawn: their memory goes before the density's is taken
    SurusegTerv s;
    s.s = surusegSzamol(t.f.pontok, m, Racs::rajzTerulet(m, retegCella));
    t.szamlalok.kimaradtPont += s.s.kimaradt;
    t.szamlalok.surusegPont = s.s.pontDarab;
    s.osztalyok = surusegOsztalyok(s.s.legtobb, surusegOsztalyDarab, jellemzoDarab(s.s));
    s.durva = durvaRacs(s.s);
    t.suruseg = std::move(s);
}

// With the density, the points kept above it: the evidence's points first, then those
// that fix the smallest circle, the hull's corners, and the isolated points.
void kiemeltTerv(Terv& t) {
    std::vector<Pont> fontosak;
    for (const KivulJel& k : t.kivul) {
        fontosak.push_back(t.f.pontok[k.pont]);
    }
    const std::vector<Pont> rajta = hatarolok(t.legkisebb, t.burok);
    fontosak.insert(fontosak.end(), rajta.begin(), rajta.end());
    fontosak.insert(fontosak.end(), t.burok.begin(), t.burok.end());
    t.kiemelt = kiemeltPontok(fontosak, t.f.pontok, t.suruseg->s, t.vaszon.m, legtobbKiemeltPont);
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

// The radius each failing circle drawn would need around its own centre.
void szuksegesSugarak(Terv& t) {
    for (KorJel& j : t.korok) {
        if (bukott(t.valasz, j.kor)) {
            j.szukseges = szuksegesSugar(t.f.korok[j.kor].getkp(), t.burok);
        }
    }
    for (KivulJel& k : t.kivul) {
        k.szukseges = szuksegesSugar(t.f.korok[k.kor].getkp(), t.burok);
        t.szamlalok.vektorMagyarazott += k.darab;
    }
}

// The dots on the page, with their radii: the points' own, or those kept above the
// density.
std::vector<KorHely> pontHelyek(const Terv& t) {
    std::vector<KorHely> helyek;
    for (const PontJel& p : t.pontok) {
        helyek.push_back({p.x, p.y, p.r, 0});
    }
    for (const Pont& p : t.kiemelt) {
        helyek.push_back({t.vaszon.m.oldalX(p.x), t.vaszon.m.oldalY(p.y), kiemeltSugar, 0});
    }
    return helyek;
}

// The largest radius of the dots within `tav` of (x, y) plus their distance from it, the
// reach of the dots there; 0 without one.
double pontokKiterjedese(const std::vector<KorHely>& pontok, double x, double y, double tav) {
    double r = 0;
    for (const KorHely& p : pontok) {
        const double d = std::hypot(p.x - x, p.y - y);
        if (d <= tav) {
            r = std::max(r, p.r + d);
        }
    }
    return r;
}

// White edge of a dot, half the answer's thick line.
constexpr double pontSzegely = 1.5;
constexpr double valaszFelVonal = 1.5;

// The answer and the smallest circle, where they can be drawn; an answer too small for
// its thick line to show beside the dot it holds is a ring just around the dot; the
// smallest circle, where it lies under the answer's line, is not drawn; a centre's cross
// on a dot opens wide enough to show beyond it.
void korokHelye(Terv& t) {
    const Lekepezes& m = t.vaszon.m;
    const std::vector<KorHely> pontok = pontHelyek(t);
    if (t.valasz.kor && rajzolhato(t.f.korok[*t.valasz.kor])) {
        const Kor& k = t.f.korok[*t.valasz.kor];
        const double x = m.oldalX(k.getkp().x);
        const double y = m.oldalY(k.getkp().y);
        double r = std::max(m.hossz(k.getr()), pontSugar);
        if (r < pontSugar + pontSzegely + valaszFelVonal) {
            r = std::max(r, pontokKiterjedese(pontok, x, y, r) + pontSzegely + valaszFelVonal);
        }
        t.valaszKor = KorHely{x, y, r, 2};
        t.valaszPontkent = m.hossz(k.getr()) < lathatoSugar;
    }
    const double r = m.hossz(t.legkisebb.r);
    // One of doubles beyond their range would leave points outside: none is drawn.
    if (!t.burok.empty() && r >= lathatoSugar && !tulNagy(t.legkisebb)) {
        const KorHely k{m.oldalX(t.legkisebb.kp.x), m.oldalY(t.legkisebb.kp.y), r, 2};
        const std::optional<KorHely>& v = t.valaszKor;
        // Its dotted line within the answer's thick one.
        t.legkisebbAValaszAlatt =
            v && std::hypot(v->x - k.x, v->y - k.y) + std::fabs(v->r - k.r) < valaszFelVonal;
        if (!t.legkisebbAValaszAlatt) {
            t.legkisebbKor = k;
        }
    }
    const auto nyitas = [&](double x, double y) {
        const double ki = pontokKiterjedese(pontok, x, y, 2);
        return ki > 0 ? ki + pontSzegely + 0.5 : 2.0;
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

// What the numbers should not cover: every mark drawn in the plot.
void jelekHelye(const Terv& t, CimkeRacs& racs) {
    const Lekepezes& m = t.vaszon.m;
    const auto korong = [&](double x, double y, double r) {
        racs.jelol(x - r, y - r, 2 * r, 2 * r);
    };
    for (const PontJel& p : t.pontok) {
        racs.pontJelol(p.x, p.y, p.r);
    }
    for (const Pont& p : t.kiemelt) {
        racs.pontJelol(m.oldalX(p.x), m.oldalY(p.y), kiemeltSugar);
    }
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
    const auto kor = [&](double x, double y, double r, double kpRes) {
        racs.korvonalJelol(x, y, r);
        korong(x, y, kpRes + kpKar);  // the centre's cross
    };
    for (const KorJel& k : t.korok) {
        if (k.pontkent) {
            korong(k.x, k.y, k.r);
        } else {
            kor(k.x, k.y, k.r, k.kpRes);
        }
    }
    for (const std::optional<KorHely>& k : {t.valaszKor, t.legkisebbKor}) {
        if (k) {
            kor(k->x, k->y, k->r, k->kpRes);
        }
    }
    for (const KivulJel& k : t.kivul) {
        racs.szakaszJelol(k.x0, k.y0, k.x1, k.y1);
    }
    for (const Gyuru& g : t.gyuruk) {
        korong(g.x, g.y, 2 * pontSugar);
    }
}

// The counts beside the heavy dots, the heaviest first, where they find a place.
void darabCimkek(Terv& t, CimkeRacs& racs) {
    std::vector<const PontJel*> nehezek;
    for (const PontJel& p : t.pontok) {
        if (p.darab >= nehezJel) {
            nehezek.push_back(&p);
        }
    }
    std::stable_sort(nehezek.begin(), nehezek.end(),
                     [](const PontJel* a, const PontJel* b) { return a->darab > b->darab; });
    nehezek.resize(std::min(nehezek.size(), legtobbDarabCimke));
    for (const PontJel* p : nehezek) {
        if (const auto hely =
                racs.hely(p->x, p->y, p->r + pontSzegely, szovegSzelesseg(darabSzoveg(p->darab)),
                          szovegMagassag, Elhelyezes::jelekFolott)) {
            t.pontDarabok.push_back({p->darab, *hely});
        }
    }
}

// The outlines drawn without a number, for the caption.
void szamozatlanok(Terv& t) {
    std::vector<bool> szamozott(t.f.korok.size(), false);
    for (const Cimke& c : t.szamok) {
        szamozott[c.kor] = true;
    }
    Szamlalok& sz = t.szamlalok;
    for (const KorJel& k : t.korok) {
        if (szamozott[k.kor]) {
            continue;
        }
        sz.szamozatlanDarab += k.darab;
        std::vector<std::size_t> korok{k.kor};
        korok.insert(korok.end(), k.tobbi.begin(), k.tobbi.end());
        for (const std::size_t i : korok) {
            if (sz.szamozatlan.size() < legtobbSzamozatlan) {
                sz.szamozatlan.push_back(i);
            }
        }
    }
    std::sort(sz.szamozatlan.begin(), sz.szamozatlan.end());
}

// The numbers: the answer's first, then the first circles in file order, and every one
// the picture explains (each circle that failed before the answer, or every one when none
// holds every point, has its mark outside).
// Beyond the first ones a number is written only where it sits on no other, so that
// thousands of explained circles do not bury the plot in numbers.
void cimkek(Terv& t) {
    const Vaszon& v = t.vaszon;
    CimkeRacs racs(v.bal(), v.fent(), v.jobb(), v.also());
    jelekHelye(t, racs);
    if (t.valaszKor) {
        const KorHely& k = *t.valaszKor;
        const std::size_t i = *t.valasz.kor;
        if (const auto hely = racs.hely(k.x, k.y, k.r, karakterek(szamCimke(i)) * valaszKarakter,
                                        14, Elhelyezes::mindenkepp)) {
            t.valaszCimke = Cimke{i, *hely, std::nullopt, 1, {}};
        }
    }
    std::size_t szamozott = 0;
    for (const KorJel& k : t.korok) {
        const bool magyarazott = bukott(t.valasz, k.kor);
        if (!magyarazott && szamozott >= szamozottKorok) {
            continue;
        }
        const bool elsok = szamozott < szamozottKorok;
        ++szamozott;
        // Beyond the first ones only where the number covers no mark either.
        if (const auto hely = racs.hely(
                k.x, k.y, k.r, karakterek(szamCimke(k.kor, k.tobbi, k.darab)) * szamKarakter,
                szovegMagassag, elsok ? Elhelyezes::mindenkepp : Elhelyezes::jeltelen)) {
            t.szamok.push_back({k.kor, *hely, k.szukseges, k.darab, k.tobbi});
        }
    }
    darabCimkek(t, racs);
    szamozatlanok(t);
}

}  // namespace

RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt, std::size_t hoverBajt) {
    // A name is written whole twice (title and caption's hover), escaped at worst fivefold.
    const std::size_t kotott = std::min(kepKeret, alapBajt + 10 * nevBajt);
    const std::size_t keret = kepKeret - kotott;
    RetegDontes d;
    d.pontSuruseg = pontJelek > legtobbPontJel;
    const auto pontBajt = [&] {
        return d.pontSuruseg ? raszterBajt + durvaRacsBajt + kiemeltBajt
                             : pontJelek * pontJelBajt + hoverBajt;
    };
    const auto korvonal = [&] { return korvonalBajt + (d.pontSuruseg ? tokBajt : 0); };
    d.korKod = korvonalak > legtobbKorvonal ||
               pontBajt() + korvonalak * korvonal() + kivulJelek * kivulJelBajt > keret;
    if (!d.korKod) {
        return d;
    }
    // The haze's raster is paid for first; dots that leave it no room become a density.
    if (pontBajt() + raszterBajt > keret) {
        d.pontSuruseg = true;
    }
    const std::size_t maradt = keret - std::min(keret, pontBajt() + raszterBajt);
    d.vektorKor = std::min(legtobbVektorKor, maradt / (korvonal() + kivulJelBajt));
    return d;
}

double jelSugar(double alap, std::size_t darab) {
    return alap * std::min(2.5, std::sqrt(1 + std::log10(static_cast<double>(darab))));
}

std::string pontHoverSor(const std::vector<Pont>& pontok, const PontJel& j) {
    const Kulonbozok& k = j.kulonbozok;
    const Pont& elso = pontok[j.pont];
    if (!k.tobb && k.pontok.size() <= 1) {
        return pontMasodikSor(elso, j.darab);
    }
    std::string s = std::to_string(j.darab) + " pont egy jelben";
    if (k.tobb) {
        // " .. " as the density's cells write a range.
        s += ", x: ";
        legrovidebbIr(s, k.x0);
        s += " .. ";
        legrovidebbIr(s, k.x1);
        s += ", y: ";
        legrovidebbIr(s, k.y0);
        s += " .. ";
        legrovidebbIr(s, k.y1);
        return s;
    }
    s += ":";
    for (const auto& [i, masolat] : k.pontok) {
        const std::string pontos = pontMasodikSor(pontok[i], masolat);
        std::string lista;
        pontIr(lista, pontok[i]);
        s += "\n" + (pontos.empty() ? lista : pontos);
    }
    return s;
}

std::string darabSzoveg(std::size_t darab) {
    return "\xC3\x97" + std::to_string(darab);  // U+00D7 MULTIPLICATION SIGN
}

std::string szamCimke(std::size_t kor) {
    return std::to_string(kor + 1) + ".";
}

std::string szamCimke(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab) {
    std::string s = szamCimke(kor);
    const std::size_t irt = std::min(darab > 4 ? 2 : darab - 1, tobbi.size());
    for (std::size_t n = 0; n < irt; ++n) {
        s += ", " + szamCimke(tobbi[n]);
    }
    if (1 + irt < darab) {
        s += " +" + std::to_string(darab - 1 - irt);
    }
    return s;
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
    Terv t(f, std::move(valasz), std::move(burok), legkisebb, vaszon(h));

    // What every point and circle would be one by one, counted as far as the decision
    // needs; what stays so is kept. Every circle examined before the answer, or all of
    // them when none holds every point, has its first point outside drawn.
    std::vector<PontJel> jelek = pontJelek(f.pontok, t.vaszon.m, legtobbPontJel);
    t.sokPont = jelek.size() > sokPont;
    korvonalak(t, legtobbKorvonal);
    kivulJelek(t, kepKeret / kivulJelBajt);
    t.dontes = retegDontes(jelek.size(), t.korok.size(), t.kivul.size(),
                           f.pontFajl.size() + f.korFajl.size(), hoverBajt(t, jelek));
    t.szamlalok.kimaradtKor = static_cast<std::size_t>(
        std::count_if(f.korok.begin(), f.korok.end(), [](const Kor& k) { return !rajzolhato(k); }));
    pontTerv(t, std::move(jelek));
    if (t.dontes.korKod) {
        const std::vector<bool> vektorban = vektorbanMarad(t);
        t.kod = kodRaszter(t, vektorban, t.szamlalok);
    }
    if (t.suruseg) {
        kiemeltTerv(t);
        t.sokPont = false;
    }
    gyuruk(t);
    osszevontak(t);
    szuksegesSugarak(t);
    korokHelye(t);
    cimkek(t);
    return t;
}
