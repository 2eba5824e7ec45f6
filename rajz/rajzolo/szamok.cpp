// The circles' numbers at the places the plan found for them, in the circles' colours;
// a failing circle's number gives the radius it would need on hover.
#include <string>

#include "paletta.h"
#include "rajzolo.h"

void szamokRajz(Lap& lap, const Terv& t) {
    lap.svg.nyit("g", {{"id", "korszamok"}});
    for (const Cimke& c : t.szamok) {
        lap.svg.nyit("g", {{"stroke", paletta::korCimkek[c.kor % paletta::korDarab]}});
        vezetoRajz(lap.svg, c.hely);
        if (c.szukseges) {
            std::string hover = szuksegesSzoveg(c.kor, *c.szukseges, t.f.korok[c.kor].getr());
            for (const std::size_t i : c.tobbi) {
                hover += "\n" + szuksegesSzoveg(i, *c.szukseges, t.f.korok[i].getr());
            }
            lap.svg.szovegElem("title", {}, hover);
        }
        const std::string osztaly = "szam sz" + std::to_string(c.kor % paletta::korDarab);
        lap.svg.szovegElem(
            "text", {{"class", osztaly}, {"x", oldalSzam(c.hely.x)}, {"y", oldalSzam(c.hely.y)}},
            szamCimke(c.kor, c.tobbi, c.darab));
        lap.svg.zar();
    }
    lap.svg.zar();
}
