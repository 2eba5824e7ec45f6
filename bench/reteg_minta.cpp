// The layers of a picture of many points, written three ways for measuring in a browser:
// the density as an embedded palette PNG, the same density as one <path> a class, and a
// whole picture of the layered kind (density PNG, circle haze PNG, the first circle in
// vector, a coarse grid of titled count cells). A bench tool for choosing an encoding,
// and a sketch of how the drawing puts the layers together.
//
//   reteg_minta POINTS CIRCLES FOLDER   writes suruseg_png.svg, suruseg_ut.svg, reteges.svg
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "elrendezes.h"
#include "feltolt.h"
#include "korraszter.h"
#include "png.h"
#include "pontjelek.h"
#include "retegek.h"
#include "suruseg.h"
#include "svg.h"
#include "terv.h"

namespace {

SvgIro ures(const Lekepezes& m) {
    SvgIro svg(m.balMargo() + m.rajzSzelesseg() + 20, m.felsoMargo() + m.rajzMagassag() + 20);
    svg.elem("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
    return svg;
}

// One path a class: each run of cells of that class along a row as a horizontal stroke
// as thick as a cell, moves relative to the end of the previous run.
void osztalyUtak(SvgIro& svg, const Suruseg& s, const std::vector<SurusegOsztaly>& osztalyok) {
    const Racs& r = s.racs;
    for (std::size_t k = 0; k < osztalyok.size(); ++k) {
        std::string d;
        double x0 = 0;
        double y0 = 0;
        for (std::size_t j = 0; j < r.sorok; ++j) {
            for (std::size_t i = 0; i < r.oszlopok;) {
                const std::uint32_t n = s.darab[j * r.oszlopok + i];
                if (n == 0 || osztalyIndex(osztalyok, n) != k) {
                    ++i;
                    continue;
                }
                std::size_t vege = i + 1;
                while (vege < r.oszlopok && s.darab[j * r.oszlopok + vege] > 0 &&
                       osztalyIndex(osztalyok, s.darab[j * r.oszlopok + vege]) == k) {
                    ++vege;
                }
                const double x = static_cast<double>(i) * r.cella;
                const double y = (static_cast<double>(j) + 0.5) * r.cella;
                const double h = static_cast<double>(vege - i) * r.cella;
                d += (d.empty() ? "M" + oldalSzam(r.bal + x) + " " + oldalSzam(r.fent + y)
                                : "m" + oldalSzam(x - x0) + " " + oldalSzam(y - y0)) +
                     "h" + oldalSzam(h);
                x0 = x + h;
                y0 = y;
                i = vege;
            }
        }
        svg.elem("path", {{"d", d},
                          {"fill", "none"},
                          {"stroke", szinKod(osztalyok[k].szin)},
                          {"stroke-width", oldalSzam(r.cella)}});
    }
}

void ir(const std::string& nev, const std::string& szoveg) {
    std::ofstream ki(nev, std::ios::binary);
    ki << szoveg;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: reteg_minta POINTS CIRCLES FOLDER\n";
        return 2;
    }
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
    pontokOlvas(pontok, argv[1]);
    korokOlvas(korok, argv[2]);
    const std::string mappa = argv[3];
    const Lekepezes m(hatarok(pontok, korok));
    const Suruseg s = surusegSzamol(pontok, m, Racs::rajzTerulet(m, 2));
    const auto osztalyok = surusegOsztalyok(s.legtobb);
    const IndexKep surusegK = surusegKep(s, osztalyok);
    const std::vector<PalettaSzin> surusegP = surusegPaletta(osztalyok);

    SvgIro a = ures(m);
    raszterReteg(a, "suruseg", s.racs, *pngAdatUri(surusegK, surusegP));
    ir(mappa + "/suruseg_png.svg", a.kesz());

    SvgIro b = ures(m);
    osztalyUtak(b, s, osztalyok);
    ir(mappa + "/suruseg_ut.svg", b.kesz());

    KorvonalRaszter kod(Racs::rajzTerulet(m, 2));
    for (std::size_t i = 1; i < korok.size(); ++i) {
        const Pont c = korok[i].getkp();
        kod.hozzaad(m.oldalX(c.x), m.oldalY(c.y), m.hossz(korok[i].getr()));
    }
    SvgIro c = ures(m);
    raszterReteg(c, "korkod", kod.racs(), *pngAdatUri(kod.kep(), KorvonalRaszter::paletta()));
    raszterReteg(c, "suruseg", s.racs, *pngAdatUri(surusegK, surusegP));
    if (!korok.empty()) {
        const Pont kp = korok[0].getkp();
        c.elem("circle", {{"cx", oldalSzam(m.oldalX(kp.x))},
                          {"cy", oldalSzam(m.oldalY(kp.y))},
                          {"r", oldalSzam(m.hossz(korok[0].getr()))},
                          {"fill", "none"},
                          {"stroke", "#d62728"},
                          {"stroke-width", "3"}});
    }
    durvaRacsReteg(c, "racscellak", durvaCellak(s, durvaRacs(s), m));
    ir(mappa + "/reteges.svg", c.kesz());

    std::cout << "cells " << s.racs.oszlopok << "x" << s.racs.sorok << ", occupied "
              << s.foglaltCella << ", largest count " << s.legtobb << ", classes";
    for (const SurusegOsztaly& o : osztalyok) {
        std::cout << " " << o.also << "-" << o.felso;
    }
    std::cout << ", haze circles " << kod.korDarab() << ", steps " << kod.lepesek() << "\n";
    return 0;
}
