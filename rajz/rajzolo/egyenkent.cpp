// The marks drawn one by one: dots, the smallest circle, the circles, the first points
// outside and the answer, each with the console program's text as its hover.
#include <algorithm>
#include <string>
#include <vector>

#include "paletta.h"
#include "rajzolo.h"

// The dots' white edges are the same dots drawn once more beneath them all, wider and
// white: a dot on a line stays a dot, and a neighbour's edge never covers a dot. So a
// dot's colour comes from the group around it, not from its class.
namespace {

void pontJel(Lap& lap, double x, double y, const std::string& sugar, const std::string& hover) {
    lap.svg.nyit("circle",
                 {{"class", "p"}, {"cx", oldalSzam(x)}, {"cy", oldalSzam(y)}, {"r", sugar}});
    lap.svg.szovegElem("title", {}, hover);
    lap.svg.zar();
}

// Above every dot, the hit areas of those whose centres later ones cover: not painted,
// taking the pointer all the same, each with its dot's hover, about the dot's centre as
// written.
void talalatokRajz(Lap& lap, const Terv& t) {
    const auto van = [](const std::vector<PontJel>& jelek) {
        return std::any_of(jelek.begin(), jelek.end(),
                           [](const PontJel& p) { return p.talalat > 0; });
    };
    if (!van(t.pontok) && !van(t.kiemelt)) {
        return;
    }
    lap.svg.nyit("g", {{"id", "talalatok"}, {"fill", "none"}, {"pointer-events", "all"}});
    for (const std::vector<PontJel>* jelek : {&t.pontok, &t.kiemelt}) {
        for (const PontJel& p : *jelek) {
            if (p.talalat > 0) {
                lap.svg.nyit(
                    "circle",
                    {{"cx", oldalSzam(p.x)}, {"cy", oldalSzam(p.y)}, {"r", oldalSzam(p.talalat)}});
                lap.svg.szovegElem("title", {}, p.hover);
                lap.svg.zar();
            }
        }
    }
    lap.svg.zar();
}

}  // namespace

void pontokRajz(Lap& lap, const Terv& t) {
    if (t.pontok.empty() && t.kiemelt.empty()) {
        return;
    }
    lap.svg.nyit("g", {{"class", "pontszegely"}});
    lap.svg.elem("use", {{"href", "#pontok"}});
    lap.svg.zar();
    lap.svg.nyit("g", {{"class", "pontszin"}});
    lap.svg.nyit("g", {{"id", "pontok"}});
    for (const std::vector<PontJel>* jelek : {&t.pontok, &t.kiemelt}) {
        for (const PontJel& p : *jelek) {
            pontJel(lap, p.x, p.y, oldalSzam(p.r), p.hover);
        }
    }
    lap.svg.zar();
    lap.svg.zar();
    talalatokRajz(lap, t);
}

// The reference: the smallest circle that would have held every point.
void legkisebbRajz(Lap& lap, const Terv& t) {
    if (!t.legkisebbKor) {
        return;
    }
    const KorHely& k = *t.legkisebbKor;
    lap.svg.nyit("g", {{"id", "legkisebb"}, {"stroke", paletta::legkisebb}});
    lap.svg.szovegElem("title", {}, k.hover);
    lap.svg.elem("circle", {{"class", "legkisebb"},
                            {"cx", oldalSzam(k.x)},
                            {"cy", oldalSzam(k.y)},
                            {"r", oldalSzam(k.r)}});
    kpRajz(lap.svg, k.x, k.y, k.kpRes);
    lap.svg.zar();
}

void korokRajz(Lap& lap, const Terv& t) {
    lap.svg.nyit("g", {{"id", "korok"}});
    for (const KorJel& k : t.korok) {
        const char* szin = paletta::korok[k.szin];
        lap.svg.nyit("g", {{"stroke", szin}});
        if (k.pontkent) {
            lap.svg.nyit("circle", {{"cx", oldalSzam(k.x)},
                                    {"cy", oldalSzam(k.y)},
                                    {"r", oldalSzam(k.r)},
                                    {"fill", szin}});
        } else {
            lap.svg.nyit("circle", {{"class", "k"},
                                    {"cx", oldalSzam(k.x)},
                                    {"cy", oldalSzam(k.y)},
                                    {"r", oldalSzam(k.r)}});
        }
        lap.svg.szovegElem("title", {}, k.hover);
        lap.svg.zar();
        if (!k.pontkent) {
            kpRajz(lap.svg, k.x, k.y, k.kpRes);
        }
        lap.svg.zar();
    }
    lap.svg.zar();
}

// For each failing circle, its first point outside: a dashed line from the centre, in the
// colour of the circle's outline; then a ring around each such point, naming every circle
// that fails there.
void kivulRajz(Lap& lap, const Terv& t) {
    lap.svg.nyit("g", {{"id", "kivul"}});
    for (const KivulJel& k : t.kivul) {
        lap.svg.nyit("g", {{"stroke", paletta::korok[k.szin]}});
        lap.svg.szovegElem("title", {}, k.hover);
        lap.svg.elem("line", {{"class", "kivul"},
                              {"x1", oldalSzam(k.x0)},
                              {"y1", oldalSzam(k.y0)},
                              {"x2", oldalSzam(k.x1)},
                              {"y2", oldalSzam(k.y1)}});
        lap.svg.zar();
    }
    lap.svg.zar();
    lap.svg.nyit("g", {{"id", "gyuruk"}});
    for (const Gyuru& g : t.gyuruk) {
        lap.svg.nyit("g", {{"stroke", paletta::korok[g.szin]}});
        lap.svg.szovegElem("title", {}, g.hover);
        lap.svg.elem("circle", {{"class", "jel"},
                                {"cx", oldalSzam(g.x)},
                                {"cy", oldalSzam(g.y)},
                                {"r", oldalSzam(gyuruSugar)}});
        lap.svg.zar();
    }
    lap.svg.zar();
}

// The evidence drawn again above the points, taking no pointer: the browser gives a dot's
// hover at the dot, and the lines' and rings' own where they lie beside it.
void kivulFelulRajz(Lap& lap, const Terv& t) {
    if (t.kivul.empty()) {
        return;
    }
    lap.svg.nyit("g", {{"pointer-events", "none"}});
    lap.svg.elem("use", {{"href", "#kivul"}});
    lap.svg.elem("use", {{"href", "#gyuruk"}});
    lap.svg.zar();
}

// A heavy dot's count beside it, read without hovering.
void pontDarabokRajz(Lap& lap, const Terv& t) {
    if (t.pontDarabok.empty()) {
        return;
    }
    lap.svg.nyit("g", {{"id", "pontszamok"}});
    for (const DarabCimke& d : t.pontDarabok) {
        vezetoRajz(lap.svg, d.hely);
        lap.svg.szovegElem(
            "text", {{"class", "db"}, {"x", oldalSzam(d.hely.x)}, {"y", oldalSzam(d.hely.y)}},
            d.szoveg);
    }
    lap.svg.zar();
}

namespace {

// A circle as a path of two arcs, for a casing: a tenth of the bytes of an element each.
std::string korIv(double x, double y, double r) {
    const std::string rr = oldalSzam(r);
    return "M" + oldalSzam(x - r) + " " + oldalSzam(y) + "a" + rr + " " + rr + " 0 1 0 " +
           oldalSzam(2 * r) + " 0a" + rr + " " + rr + " 0 1 0 " + oldalSzam(-2 * r) + " 0";
}

}  // namespace

void tokRajz(Lap& lap, const Terv& t) {
    std::string d;
    for (const KorJel& k : t.korok) {
        if (!k.pontkent) {
            d += korIv(k.x, k.y, k.r);
        }
    }
    if (!d.empty()) {
        lap.svg.elem("path", {{"class", "tok"}, {"d", d}});
    }
    if (t.valasz.kor && t.valaszKor) {
        const KorHely& k = *t.valaszKor;
        lap.svg.elem("path", {{"class", "valasztok"}, {"d", korIv(k.x, k.y, k.r)}});
    }
}

// The circle that holds every point, thick and with its number.
void valaszRajz(Lap& lap, const Terv& t) {
    lap.svg.nyit("g", {{"id", "valasz"}, {"stroke", paletta::valasz}});
    if (t.valaszKor) {
        const KorHely& k = *t.valaszKor;
        lap.svg.nyit("circle", {{"class", "valasz"},
                                {"cx", oldalSzam(k.x)},
                                {"cy", oldalSzam(k.y)},
                                {"r", oldalSzam(k.r)}});
        lap.svg.szovegElem("title", {}, k.hover);
        lap.svg.zar();
        kpRajz(lap.svg, k.x, k.y, k.kpRes);
        if (t.valaszCimke) {
            vezetoRajz(lap.svg, t.valaszCimke->hely);
            lap.svg.szovegElem("text",
                               {{"class", "cimke"},
                                {"x", oldalSzam(t.valaszCimke->hely.x)},
                                {"y", oldalSzam(t.valaszCimke->hely.y)}},
                               t.valaszCimke->szoveg);
        }
    }
    lap.svg.zar();
}
