// The page: its style sheet and its layers in order, bottom up, and the texts they share.
#include "rajzolo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "betu.h"
#include "paletta.h"

namespace {

// A class for text in each circle colour: the style sheet's fill for text would win over
// a fill attribute.
std::string szinOsztalyok() {
    std::string s;
    for (std::size_t i = 0; i < paletta::korDarab; ++i) {
        s += ".sz" + std::to_string(i) + "{fill:" + paletta::korCimkek[i] + "}";
    }
    return s;
}

std::string stilus(bool sokPontja) {
    // The face whose advances the widths are reckoned by, where a browser has it: Chromium's
    // own sans-serif is a narrower one.
    return std::string("text{font-family:'DejaVu Sans',sans-serif;font-size:12px;fill:") +
           paletta::szoveg +
           "}"
           ".racs{stroke:#e6e6e6;stroke-width:1}"
           ".tengely{stroke:#808080;stroke-width:1}"
           ".keret{fill:none;stroke:#b0b0b0;stroke-width:1}"
           ".k{fill:none;stroke-width:1.5}"
           ".kp{fill:none;stroke-width:1}"
           ".kpalap{fill:#ffffff;stroke:none}"
           ".valasz{fill:none;stroke:" +
           paletta::valasz +
           ";stroke-width:3}"
           ".kivul{stroke-width:1;stroke-dasharray:4 3}"
           // Beneath the outlines over the density, so that they keep their contrast.
           ".tok{fill:none;stroke:#ffffff;stroke-width:4}"
           ".valasztok{fill:none;stroke:#ffffff;stroke-width:5.5}"
           ".jel{fill:none;stroke-width:1.5}"
           ".legkisebb{fill:none;stroke:" +
           paletta::legkisebb +
           ";stroke-width:1;stroke-dasharray:2 3}"
           ".pontszegely{fill:#ffffff;stroke:#ffffff;stroke-width:1.5}"
           ".pontszin{fill:" +
           paletta::pont + (sokPontja ? ";fill-opacity:0.6" : "") +
           "}"
           ".szam{font-weight:bold}"
           ".cimke{font-size:14px;font-weight:bold;fill:" +
           paletta::valaszCimke +
           "}"
           // A white halo beneath each number keeps it readable over lines and cells.
           ".szam,.cimke{paint-order:stroke;stroke:#ffffff;stroke-width:3;"
           "stroke-linejoin:round}"
           // A leader line crosses whatever lies between a number and its outline: it
           // takes no pointer from a dot there.
           ".vezeto{stroke-width:1;pointer-events:none}"
           ".db{fill:" +
           paletta::szoveg +
           "}"
           ".megjegyzes{font-style:italic}" +
           szinOsztalyok();
}

}  // namespace

void Lap::szoveg(double x, double y, const std::string& s) {
    svg.szovegElem("text", {{"x", oldalSzam(x)}, {"y", oldalSzam(y)}}, s);
    jobbSzel = std::max(jobbSzel, x + szovegSzelesseg(s));
}

void tengelyKozepekRajz(Lap& lap, const Terv& t) {
    // Each centre with the gap of its cross.
    std::vector<std::array<double, 3>> kozepek;
    for (const KorJel& k : t.korok) {
        if (!k.pontkent) {
            kozepek.push_back({k.x, k.y, k.kpRes});
        }
    }
    for (const std::optional<KorHely>* k : {&t.valaszKor, &t.legkisebbKor}) {
        if (*k) {
            kozepek.push_back({(*k)->x, (*k)->y, (*k)->kpRes});
        }
    }
    for (const auto& [x, y, res] : kozepek) {
        if (tengelyen(t.vaszon, x, y)) {
            lap.svg.elem("circle", {{"class", "kpalap"},
                                    {"cx", oldalSzam(pixelKozep(x))},
                                    {"cy", oldalSzam(pixelKozep(y))},
                                    {"r", oldalSzam(res - kpRes + kpKar + 1)}});
        }
    }
}

void vezetoRajz(SvgIro& svg, const CimkeHely& h) {
    if (h.vezeto) {
        svg.elem("line", {{"class", "vezeto"},
                          {"x1", oldalSzam(h.vx0)},
                          {"y1", oldalSzam(h.vy0)},
                          {"x2", oldalSzam(h.vx1)},
                          {"y2", oldalSzam(h.vy1)}});
    }
}

void kpRajz(SvgIro& svg, double x, double y, double res) {
    std::string d;
    const double px = pixelKozep(x);  // one pixel wide arms, sharp
    const double py = pixelKozep(y);
    for (const double irany : {-1.0, 1.0}) {
        d += "M" + oldalSzam(px + irany * res) + " " + oldalSzam(py) + "h" +
             oldalSzam(irany * (kpKar - kpRes)) + "M" + oldalSzam(px) + " " +
             oldalSzam(py + irany * res) + "v" + oldalSzam(irany * (kpKar - kpRes));
    }
    svg.elem("path", {{"class", "kp"}, {"d", d}});
}

Eredmeny<std::string> rajzol(const Terv& t) {
    const Eredmeny<Raszterek> r = raszterek(t);
    if (!r) {
        return r.hiba();
    }
    const Vaszon& v = t.vaszon;
    Lap lap;
    lap.svg.szovegElem("title", {}, t.cim);
    lap.svg.szovegElem("style", {}, stilus(t.sokPont));
    lap.svg.elem("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
    vagasRajz(lap, v);
    racsRajz(lap, v);
    osztasRajz(lap, v);
    // Everything of the plane is clipped to the plot area.
    lap.svg.nyit("g", {{"id", "rajzterulet"}, {"clip-path", "url(#vagas)"}});
    tengelyKozepekRajz(lap, t);
    kodRajz(lap, r->kod, t);
    if (t.suruseg) {
        surusegRajz(lap, r->suruseg, t);
    }
    legkisebbRajz(lap, t);
    // Above the density, so that its cells answer a hover; below the marks.
    durvaCellakRajz(lap, t);
    if (t.suruseg) {
        tokRajz(lap, t);
    }
    korokRajz(lap, t);
    if (t.valasz.kor) {
        valaszRajz(lap, t);
    }
    // The evidence beneath the points, where its hovers answer beside the dots; every point
    // above every outline and line, so that a point on one stays a dot and keeps its
    // hover; and the evidence once more above them all, seen but taking no pointer, so
    // that its thin dashed lines and rings show around the points they mark.
    kivulRajz(lap, t);
    pontokRajz(lap, t);
    kivulFelulRajz(lap, t);
    pontDarabokRajz(lap, t);
    szamokRajz(lap, t);
    lap.svg.zar();
    double y = v.also() + v.t.alsoSav + kulcsTavolsag;
    y = jelmagyarazatRajz(lap, t, y);
    y = feliratRajz(lap, t, y + feliratTavolsag);
    lap.svg.meret(std::ceil(std::max(v.jobb() + v.t.jobb, lap.jobbSzel + jobbSzegely)),
                  std::ceil(y));
    return lap.svg.kesz();
}
