// The plan: the search, the canvas, and each point's and circle's mark, decided once.
#include "terv.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "burok.h"
#include "dontes.h"
#include "elrendezes.h"
#include "feliratterv.h"
#include "kodterv.h"
#include "korhelye.h"
#include "korjelek.h"
#include "kulcs.h"
#include "pontfa.h"
#include "pontjelek.h"
#include "reszlet.h"
#include "szamozas.h"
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

// A view's box.
Hatarok nezetHatarai(const Nezet& n) {
    Hatarok h;
    h.bovit(n.xmin, n.xmax, n.ymin, n.ymax);
    return h;
}

// The canvas: the view asked for, drawn as it is, or the extent of it all. A circle
// beyond the doubles is not drawn, and needs no room.
Vaszon vaszonja(const Feladvany& f, const std::vector<Pont>& burok, const BefoglaloKor& legkisebb) {
    if (f.nezet) {
        return vaszon(Lekepezes::pontosan(nezetHatarai(*f.nezet)));
    }
    return vaszon(Lekepezes(kiterjedes(f, !burok.empty() && !tulNagy(legkisebb), legkisebb)));
}

}  // namespace

// The pieces of the loops over every point (reszlet.h): exported under emscripten, which
// needs names with linkage, so in a namespace of their own.
namespace tervresz {

// bent with the points of [eleje, vege) added that are not drawable ones outside the view.
KOROK_RESZLET("nezetbeliResz")
void nezetbeliekHozzaad(const Pont* eleje, const Pont* const vege, const Nezet& n,
                        std::vector<Pont>& bent) {
    std::copy_if(eleje, vege, std::back_inserter(bent),
                 [&](const Pont& p) { return !rajzolhato(p) || nezetben(n, p); });
}

// The drawable circles of [eleje, vege) outside the view that m shows.
KOROK_RESZLET("korNezetenKivulResz")
std::size_t korokNezetenKivul(const Kor* eleje, const Kor* const vege, const Lekepezes& m) {
    return static_cast<std::size_t>(std::count_if(
        eleje, vege, [&](const Kor& c) { return rajzolhato(c) && !korNezetben(m, c); }));
}

}  // namespace tervresz

namespace {

// The points in view, where some drawable ones lie outside it (`ki`); else none, and the
// list itself serves.
std::vector<Pont> nezetPontjai(const std::vector<Pont>& pontok, const Kimaradok& ki,
                               const Lekepezes& m) {
    if (ki.nezetenKivul == 0) {
        return {};
    }
    const Nezet n = lathatoResz(m);
    std::vector<Pont> bent;
    bent.reserve(pontok.size() - ki.nezetenKivul);
    reszenkent(pontok, [&](const Pont* eleje, const Pont* vege) {
        tervresz::nezetbeliekHozzaad(eleje, vege, n, bent);
    });
    return bent;
}

// The marks one by one, as far as the decision counts them: the dots with their hit
// areas, the outlines, and the first points outside of every circle examined before the
// answer, or of all of them when none holds every point; with what the hovers of the
// dots and outlines would take beyond a measured one, where they can all be drawn so.
// The hovers are composed once the decision has kept the marks.
struct Egyenkent {
    std::vector<PontJel> pontok;
    std::size_t pontBajt = 0;
    Korvonalak korvonalak;
    std::size_t korBajt = 0;
    std::vector<KivulJel> kivul;
};

Egyenkent egyenkent(const Valasz& v, const Lekepezes& m, const Feladvany& f, const Koltseg& k) {
    Egyenkent e;
    e.pontok = pontJelek(f.pontok, m, legtobbPontJel);
    if (e.pontok.size() <= legtobbPontJel) {
        e.pontBajt = pontMasodikSorok(e.pontok, f.pontok);
    }
    // Small dots, more than sokPont of them, cover a centre only a pixel or so away, and
    // their hit areas would cost the budget what a picture near its limit has not.
    if (e.pontok.size() <= sokPont) {
        e.pontBajt += talalatok(e.pontok, pontHoverHosszak(e.pontok, f.pontok), pontSugar, k);
    }
    e.korvonalak = korvonalak(v, m, f.korok, legtobbKorvonal);
    e.kivul = kivulJelek(v, m, f, e.korvonalak.jelek, k.keret() / k.kivulJel());
    if (e.korvonalak.jelek.size() <= legtobbKorvonal) {
        e.korBajt = korvonalMasodikSorok(e.korvonalak.jelek, f.korok);
    }
    return e;
}

// The circles as drawn: every outline and its evidence in vector, or with the haze the
// first explained ones in vector and the rest in the haze.
struct KorReteg {
    std::vector<KorJel> korok;
    std::vector<KivulJel> kivul;
    std::optional<Kod> kod;
    std::size_t nezetenKivul = 0;  // drawable circles outside the view
};

KorReteg korReteg(Korvonalak kv, std::vector<KivulJel> kivul, const RetegDontes& d, const Valasz& v,
                  const Lekepezes& m, const Feladvany& f) {
    std::size_t nezetenKivul = 0;
    reszenkent(f.korok, [&](const Kor* eleje, const Kor* vege) {
        nezetenKivul += tervresz::korokNezetenKivul(eleje, vege, m);
    });
    if (!d.korKod) {
        return {std::move(kv.jelek), std::move(kivul), std::nullopt, nezetenKivul};
    }
    VektorKorok vk = vektorbanMarad(v, m, f, std::move(kv), d.vektorKor);
    return {std::move(vk.korok), std::move(vk.kivul), kodRaszter(v, m, f, vk.vektorban),
            nezetenKivul};
}

// What the picture left out, merged or aggregated, for the caption. Circles merge only
// with circles of their kind: a dot's key has no radius, an outline's at least one pixel.
Szamlalok szamlalok(const PontReteg& p, const KorReteg& k, const std::vector<Kor>& korok) {
    Szamlalok sz;
    sz.kimaradtPont = p.kimaradt;
    sz.kimaradtKor = static_cast<std::size_t>(
        std::count_if(korok.begin(), korok.end(), [](const Kor& c) { return !rajzolhato(c); }));
    sz.nezetenKivulPont = p.nezetenKivul;
    sz.nezetenKivulKor = k.nezetenKivul;
    sz.surusegPont = p.suruseg ? p.suruseg->s.pontDarab : 0;
    for (const PontJel& j : p.pontok) {
        sz.osszevontPont += j.darab - 1;
    }
    for (const KorJel& j : k.korok) {
        sz.osszevontKor += j.darab - 1;
        sz.pontkentKor += j.pontkent ? j.darab : 0;
    }
    for (const KivulJel& j : k.kivul) {
        sz.vektorMagyarazott += j.darab;
    }
    if (k.kod) {
        sz.kodKor = k.kod->korok;
        sz.kodMagyarazott = k.kod->magyarazott;
        sz.kodSzakasz = k.kod->szakaszok;
    }
    return sz;
}

// The plan's marks, each stage made from what it reads, and put together at the end.
Terv jelek(const Feladvany& f, const Koltseg& koltseg) {
    Valasz valasz = valaszKeresFaval(f.korok, f.pontok);
    std::vector<Pont> burok = konvexBurok(f.pontok);
    const BefoglaloKor legkisebb = legkisebbKor(burok);
    const Vaszon v = vaszonja(f, burok, legkisebb);
    const Lekepezes& m = v.m;

    Egyenkent e = egyenkent(valasz, m, f, koltseg);
    const RetegDontes d =
        retegDontes(koltseg, e.pontok.size(), e.korvonalak.jelek.size(), e.kivul.size(),
                    f.pontFajl.size() + f.korFajl.size(), e.pontBajt + e.korBajt);
    const bool sok = e.pontok.size() > sokPont;
    const Kimaradok ki = kimaradok(f.pontok, m);
    const std::vector<Pont> bentiek = nezetPontjai(f.pontok, ki, m);
    const std::vector<Pont>& bent = bentiek.empty() ? f.pontok : bentiek;
    PontReteg p = pontReteg(std::move(e.pontok), f.pontok, bent, ki, m, d.pontSuruseg, sok);
    KorReteg k = korReteg(std::move(e.korvonalak), std::move(e.kivul), d, valasz, m, f);
    std::vector<PontJel> kiemelt;
    if (p.suruseg) {
        surusegRaszter(*p.suruseg, m);
        kiemelt = kiemeltJelek(k.kivul, legkisebb, burok, f.pontok, bent, p.suruseg->s, m, koltseg);
    }
    SzuksegesSugarak szuksegesek = szuksegesSugarak(k.korok, k.kivul, valasz, f, burok);
    kivulHoverek(k.kivul, f, szuksegesek);
    std::vector<Gyuru> gy = gyuruk(k.kivul, f.pontok);
    korHoverek(k.korok, valasz, f, szuksegesek);
    const Pontjai pontjai{p.pontok, kiemelt};
    KorokHelye h = korokHelye(valasz, f.korok, legkisebb, burok, m, pontjai);
    kozepNyitasok(k.korok, pontjai);

    Terv t(std::move(valasz), std::move(burok), legkisebb, v);
    t.cim = "korok-rajz: " + f.pontFajl + ", " + f.korFajl;
    t.dontes = d;
    t.sokPont = sok && !p.suruseg;
    t.szamlalok = szamlalok(p, k, f.korok);
    t.pontok = std::move(p.pontok);
    t.suruseg = std::move(p.suruseg);
    t.kiemelt = std::move(kiemelt);
    t.korok = std::move(k.korok);
    t.kivul = std::move(k.kivul);
    t.kod = k.kod ? std::optional<KodTerv>(std::move(k.kod->terv)) : std::nullopt;
    t.gyuruk = std::move(gy);
    t.valaszKor = std::move(h.valasz);
    t.legkisebbKor = std::move(h.legkisebb);
    t.valaszPontkent = h.valaszPontkent;
    t.legkisebbAValaszAlatt = h.legkisebbAValaszAlatt;
    t.szuksegesek = std::move(szuksegesek);
    return t;
}

}  // namespace

Terv tervez(const Feladvany& f, const Koltseg& k) {
    Terv t = jelek(f, k);
    // The numbers, placed away from every mark, and the caption, which names what the
    // marks left out, are decided once the marks are.
    Szamozas sz = cimkek(t, f);
    t.valaszCimke = std::move(sz.valasz);
    t.szamok = std::move(sz.szamok);
    t.pontDarabok = std::move(sz.pontDarabok);
    t.szamlalok.szamozatlan = std::move(sz.szamozatlan);
    t.szamlalok.szamozatlanDarab = sz.szamozatlanDarab;
    t.kulcs = kulcsSorok(t);
    t.felirat = feliratSorok(t, f);
    return t;
}
