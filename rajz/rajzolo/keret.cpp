// The frame of the plot: its clip, the grid with the axes, and the tick labels.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "betu.h"
#include "rajzolo.h"
#include "szamiras.h"

namespace {

// Numbers in their shortest forms that read back, separated by commas.
std::string szamsor(std::initializer_list<double> szamok) {
    std::string s;
    for (const double v : szamok) {
        if (!s.empty()) {
            s += ",";
        }
        legrovidebbIr(s, v);
    }
    return s;
}

// The tick labels: the x axis's baseline below the plot by a row of 12 px text and a gap,
// the y axis's right ends left of the plot by a gap. An axis's offset or scale note: the
// x axis's a row of the key's height below its labels, the y axis's above the plot, each
// after its axis's name and ": ", which take three characters.
constexpr double xCimkeLe = 16;
constexpr double yCimkeBalra = 6;
constexpr double xMegjegyzesLe = xCimkeLe + sorMagassag;
constexpr double yMegjegyzesFel = 10;
constexpr double megjegyzesElotag = 3;

}  // namespace

bool tengelyen(const Vaszon& v, double x, double y) {
    return std::find(v.xTengelyek.begin(), v.xTengelyek.end(), pixelKozep(x)) !=
               v.xTengelyek.end() ||
           std::find(v.yTengelyek.begin(), v.yTengelyek.end(), pixelKozep(y)) != v.yTengelyek.end();
}

void vagasRajz(Lap& lap, const Vaszon& v) {
    lap.svg.nyit("defs");
    lap.svg.nyit("clipPath", {{"id", "vagas"}});
    lap.svg.elem("rect", {{"x", oldalSzam(v.bal())},
                          {"y", oldalSzam(v.fent())},
                          {"width", oldalSzam(v.m.rajzSzelesseg())},
                          {"height", oldalSzam(v.m.rajzMagassag())}});
    lap.svg.zar();
    lap.svg.zar();
}

// Grid lines on pixel centres, so that one pixel wide they are sharp; the axes and the
// frame above them.
void racsRajz(Lap& lap, const Vaszon& v) {
    const std::string b = oldalSzam(v.bal());
    const std::string fe = oldalSzam(v.fent());
    const std::string a = oldalSzam(v.also());
    const std::string j = oldalSzam(v.jobb());
    lap.svg.nyit("g", {{"id", "racs"}});
    for (std::size_t i = 0; i < v.xOldalak.size(); ++i) {
        const double x = v.xOldalak[i];
        if (x < v.bal() || x > v.jobb() || v.t.x.eltolas + v.t.x.helyek[i] == 0) {
            continue;  // outside the plot, or an axis, drawn above the grid
        }
        const std::string xs = oldalSzam(std::min(pixelKozep(x), v.jobb() - 0.5));
        lap.svg.elem("line", {{"class", "racs"}, {"x1", xs}, {"y1", fe}, {"x2", xs}, {"y2", a}});
    }
    for (std::size_t i = 0; i < v.yOldalak.size(); ++i) {
        const double y = v.yOldalak[i];
        if (y < v.fent() || y > v.also() || v.t.y.eltolas + v.t.y.helyek[i] == 0) {
            continue;
        }
        const std::string ys = oldalSzam(std::min(pixelKozep(y), v.also() - 0.5));
        lap.svg.elem("line", {{"class", "racs"}, {"x1", b}, {"y1", ys}, {"x2", j}, {"y2", ys}});
    }
    for (const double x : v.xTengelyek) {
        const std::string xs = oldalSzam(x);
        lap.svg.elem("line", {{"class", "tengely"}, {"x1", xs}, {"y1", fe}, {"x2", xs}, {"y2", a}});
    }
    for (const double y : v.yTengelyek) {
        const std::string ys = oldalSzam(y);
        lap.svg.elem("line", {{"class", "tengely"}, {"x1", b}, {"y1", ys}, {"x2", j}, {"y2", ys}});
    }
    // The frame says, for a page that zooms and pans, the rectangle of the plane the plot
    // shows (as --view takes it) and where the plot lies on the page, exactly.
    lap.svg.elem("rect",
                 {{"class", "keret"},
                  {"x", oldalSzam(v.bal() - 0.5)},
                  {"y", oldalSzam(v.fent() - 0.5)},
                  {"width", oldalSzam(std::round(v.m.rajzSzelesseg()) + 1)},
                  {"height", oldalSzam(std::round(v.m.rajzMagassag()) + 1)},
                  {"data-nezet", szamsor({v.m.xAlso(), v.m.yAlso(), v.m.xFelso(), v.m.yFelso()})},
                  {"data-rajzterulet",
                   szamsor({v.bal(), v.fent(), v.m.rajzSzelesseg(), v.m.rajzMagassag()})}});
    lap.svg.zar();
}

// Tick labels, and the offset or scale of an axis once beside it: the x axis's below
// its labels at the right, the y axis's above the plot at the left.
void osztasRajz(Lap& lap, const Vaszon& v) {
    lap.svg.nyit("g", {{"id", "osztasok"}});
    for (std::size_t i = 0; i < v.t.x.cimkek.size(); ++i) {
        lap.svg.szovegElem("text",
                           {{"x", oldalSzam(v.xOldalak[i])},
                            {"y", oldalSzam(v.also() + xCimkeLe)},
                            {"text-anchor", "middle"}},
                           v.t.x.cimkek[i]);
    }
    for (std::size_t i = 0; i < v.t.y.cimkek.size(); ++i) {
        lap.svg.szovegElem("text",
                           {{"x", oldalSzam(v.bal() - yCimkeBalra)},
                            {"y", oldalSzam(v.yOldalak[i] + alapvonalLe)},
                            {"text-anchor", "end"}},
                           v.t.y.cimkek[i]);
    }
    if (!v.t.x.megjegyzes.empty()) {
        const double szel = karakterek(v.t.x.megjegyzes) * cimkeKarakter;
        const double x = std::max(v.jobb(), v.bal() + szel);
        lap.svg.szovegElem("text",
                           {{"class", "megjegyzes"},
                            {"x", oldalSzam(x)},
                            {"y", oldalSzam(v.also() + xMegjegyzesLe)},
                            {"text-anchor", "end"}},
                           "x: " + v.t.x.megjegyzes);
        lap.jobbSzel = std::max(lap.jobbSzel, x + megjegyzesElotag * cimkeKarakter);
    }
    if (!v.t.y.megjegyzes.empty()) {
        lap.svg.szovegElem("text",
                           {{"class", "megjegyzes"},
                            {"x", oldalSzam(v.bal())},
                            {"y", oldalSzam(v.fent() - yMegjegyzesFel)}},
                           "y: " + v.t.y.megjegyzes);
        lap.jobbSzel =
            std::max(lap.jobbSzel,
                     v.bal() + (karakterek(v.t.y.megjegyzes) + megjegyzesElotag) * cimkeKarakter);
    }
    lap.svg.zar();
}
