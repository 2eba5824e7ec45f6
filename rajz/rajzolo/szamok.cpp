// The circles' numbers at the places the plan found for them, in the circles' colours;
// a failing circle's number gives the radius it would need on hover.
#include <string>

#include "paletta.h"
#include "rajzolo.h"

void szamokRajz(Lap& lap, const Terv& t) {
    lap.svg.nyit("g", {{"id", "korszamok"}});
    for (const Cimke& c : t.szamok) {
        lap.svg.nyit("g", {{"stroke", paletta::korCimkek[c.szin]}});
        vezetoRajz(lap.svg, c.hely);
        if (!c.hover.empty()) {
            lap.svg.szovegElem("title", {}, c.hover);
        }
        const std::string osztaly = "szam sz" + std::to_string(c.szin);
        lap.svg.szovegElem(
            "text", {{"class", osztaly}, {"x", oldalSzam(c.hely.x)}, {"y", oldalSzam(c.hely.y)}},
            c.szoveg);
        lap.svg.zar();
    }
    lap.svg.zar();
}
