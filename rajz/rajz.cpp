// Composes the picture from the data, the search's answer and the layout.
#include "rajz.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "elrendezes.h"
#include "feltolt.h"
#include "kereses.h"
#include "svg.h"

namespace {

// Circle outlines take these in turn; red is kept for the answer alone.
const char* const korSzinek[] = {"#1f77b4", "#2ca02c", "#9467bd", "#8c564b",
                                 "#e377c2", "#17becf", "#bcbd22", "#ff7f0e"};

const char* const stilus =
    "text{font-family:sans-serif;font-size:12px;fill:#333333}"
    ".racs{stroke:#e6e6e6;stroke-width:1}"
    ".tengely{stroke:#808080;stroke-width:1}"
    ".keret{fill:none;stroke:#b0b0b0;stroke-width:1}"
    ".k{fill:none;stroke-width:1.5}"
    ".valasz{fill:none;stroke:#d62728;stroke-width:3}"
    ".kivul{stroke-width:1;stroke-dasharray:4 3}"
    ".jel{fill:none;stroke-width:1.5}"
    ".p{fill:#000000}"
    ".cimke{font-size:14px;font-weight:bold;fill:#d62728}";

constexpr double pontSugar = 3;
constexpr double korPontSugar = 1.5;  // a circle too small to see
constexpr double lathatoSugar = 1;    // below this a circle is drawn as a dot
constexpr double jobbMargo = 20;
constexpr double alsoCimkeSav = 30;
constexpr double sorMagassag = 18;
constexpr double feliratSorok = 5;
constexpr int osztasDarab = 8;
constexpr std::size_t legtobbOsztas = 50;

// A point as the console program writes it: "(x,y)".
std::string pontSzoveg(const Pont& p) {
    std::string s;
    pontIr(s, p);
    return s;
}

// A circle's line of the console program's listing: "2. kor adatai: kp=(0,0) r=5".
std::string korSzoveg(const Kor& k, std::size_t i) {
    std::string s;
    korListaSor(s, i + 1, k);
    return s;
}

std::string cimkeSzam(double v, int pontossag) {
    char jegyek[32];
    const char* vege =
        std::to_chars(jegyek, jegyek + sizeof jegyek, v, std::chars_format::general, pontossag).ptr;
    return std::string(jegyek, static_cast<std::size_t>(vege - jegyek));
}

// What the picture left out or merged, for the caption.
struct Szamlalok {
    std::size_t osszevontPont = 0;
    std::size_t osszevontKor = 0;
    std::size_t pontkentKor = 0;
    std::size_t kimaradtPont = 0;
    std::size_t kimaradtKor = 0;
};

// The caption: the answer, the files, and what was merged or left out; at most
// feliratSorok lines.
std::vector<std::string> felirat(const Feladvany& f, const Valasz& v, const Szamlalok& sz) {
    std::vector<std::string> sorok = {
        valaszSzoveg(v),
        "Pontok: " + f.pontFajl + " (" + std::to_string(f.pontok.size()) +
            " darab), korok: " + f.korFajl + " (" + std::to_string(f.korok.size()) + " darab)",
    };
    if (sz.osszevontPont + sz.osszevontKor > 0) {
        sorok.push_back(
            "Egy keppontra esett, egyszer rajzolva: " + std::to_string(sz.osszevontPont) +
            " pont, " + std::to_string(sz.osszevontKor) + " kor");
    }
    if (sz.pontkentKor > 0) {
        sorok.push_back("Tul kicsi, pontkent rajzolva: " + std::to_string(sz.pontkentKor) + " kor");
    }
    if (sz.kimaradtPont + sz.kimaradtKor > 0) {
        sorok.push_back("Nem rajzolhato, kihagyva: " + std::to_string(sz.kimaradtPont) + " pont, " +
                        std::to_string(sz.kimaradtKor) + " kor");
    }
    return sorok;
}

class Rajzolo {
public:
    Rajzolo(const Feladvany& f, const Valasz& v, const Lekepezes& m)
        : f_(f),
          v_(v),
          m_(m),
          svg_(Lekepezes::balMargo + m.rajzSzelesseg() + jobbMargo,
               Lekepezes::felsoMargo + m.rajzMagassag() + alsoCimkeSav +
                   sorMagassag * feliratSorok) {}

    std::string kesz() {
        svg_.szovegElem("title", {}, "korok-rajz: " + f_.pontFajl + ", " + f_.korFajl);
        svg_.szovegElem("style", {}, stilus);
        svg_.elem("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
        racsRajz();
        korokRajz();
        if (!v_.kor) {
            kivulRajz();
        } else {
            valaszRajz();
        }
        pontokRajz();
        feliratRajz();
        return svg_.kesz();
    }

private:
    double also() const { return Lekepezes::felsoMargo + m_.rajzMagassag(); }
    double jobb() const { return Lekepezes::balMargo + m_.rajzSzelesseg(); }

    void racsRajz() {
        const double felX = m_.xFelso() / 2 - m_.xAlso() / 2;
        const double felY = m_.yFelso() / 2 - m_.yAlso() / 2;
        const double lepes = szepLepes(std::max(felX, felY), osztasDarab);
        const auto xOsztas = osztasok(m_.xAlso(), m_.xFelso(), lepes, legtobbOsztas);
        const auto yOsztas = osztasok(m_.yAlso(), m_.yFelso(), lepes, legtobbOsztas);
        const std::string bal = oldalSzam(Lekepezes::balMargo);
        const std::string fent = oldalSzam(Lekepezes::felsoMargo);
        const std::string lent = oldalSzam(also());
        const std::string jobbSz = oldalSzam(jobb());

        svg_.nyit("g", {{"id", "racs"}});
        for (const double t : xOsztas) {
            const std::string x = oldalSzam(m_.oldalX(t));
            const char* osztaly = t == 0 ? "tengely" : "racs";
            svg_.elem("line",
                      {{"class", osztaly}, {"x1", x}, {"y1", fent}, {"x2", x}, {"y2", lent}});
        }
        for (const double t : yOsztas) {
            const std::string y = oldalSzam(m_.oldalY(t));
            const char* osztaly = t == 0 ? "tengely" : "racs";
            svg_.elem("line",
                      {{"class", osztaly}, {"x1", bal}, {"y1", y}, {"x2", jobbSz}, {"y2", y}});
        }
        svg_.elem("rect", {{"class", "keret"},
                           {"x", bal},
                           {"y", fent},
                           {"width", oldalSzam(m_.rajzSzelesseg())},
                           {"height", oldalSzam(m_.rajzMagassag())}});
        svg_.zar();

        svg_.nyit("g", {{"id", "osztasok"}});
        const int xPontossag = cimkePontossag(xOsztas, lepes);
        for (const double t : xOsztas) {
            svg_.szovegElem("text",
                            {{"x", oldalSzam(m_.oldalX(t))},
                             {"y", oldalSzam(also() + 16)},
                             {"text-anchor", "middle"}},
                            cimkeSzam(t, xPontossag));
        }
        const int yPontossag = cimkePontossag(yOsztas, lepes);
        for (const double t : yOsztas) {
            svg_.szovegElem("text",
                            {{"x", oldalSzam(Lekepezes::balMargo - 6)},
                             {"y", oldalSzam(m_.oldalY(t) + 4)},
                             {"text-anchor", "end"}},
                            cimkeSzam(t, yPontossag));
        }
        svg_.zar();
    }

    void korokRajz() {
        KeppontHalmaz rajzolt;
        svg_.nyit("g", {{"id", "korok"}});
        for (std::size_t i = 0; i < f_.korok.size(); ++i) {
            const Kor& k = f_.korok[i];
            if (!rajzolhato(k)) {
                ++sz_.kimaradtKor;
                continue;
            }
            if (i == v_.kor) {
                continue;  // drawn on top, emphasised
            }
            const Pont c = k.getkp();
            const double x = m_.oldalX(c.x);
            const double y = m_.oldalY(c.y);
            const double r = m_.hossz(k.getr());
            const bool pontkent = r < lathatoSugar;
            sz_.pontkentKor += pontkent;
            if (!rajzolt.uj(x, y, pontkent ? 0 : r)) {
                ++sz_.osszevontKor;
                continue;
            }
            const char* szin = korSzinek[i % std::size(korSzinek)];
            if (pontkent) {
                svg_.nyit("circle", {{"cx", oldalSzam(x)},
                                     {"cy", oldalSzam(y)},
                                     {"r", oldalSzam(korPontSugar)},
                                     {"fill", szin}});
            } else {
                svg_.nyit("circle", {{"class", "k"},
                                     {"cx", oldalSzam(x)},
                                     {"cy", oldalSzam(y)},
                                     {"r", oldalSzam(r)},
                                     {"stroke", szin}});
            }
            svg_.szovegElem("title", {}, korSzoveg(k, i));
            svg_.zar();
        }
        svg_.zar();
    }

    // For each circle, the first point outside it: a dashed line from the centre and a
    // ring around the point, in the circle's colour.
    void kivulRajz() {
        KeppontHalmaz rajzolt;
        svg_.nyit("g", {{"id", "kivul"}});
        for (std::size_t i = 0; i < v_.elsoKulso.size(); ++i) {
            const Kor& k = f_.korok[i];
            const std::size_t j = v_.elsoKulso[i];
            if (!rajzolhato(k) || j >= f_.pontok.size() || !rajzolhato(f_.pontok[j])) {
                continue;
            }
            const Pont c = k.getkp();
            const double x0 = m_.oldalX(c.x);
            const double y0 = m_.oldalY(c.y);
            const double x1 = m_.oldalX(f_.pontok[j].x);
            const double y1 = m_.oldalY(f_.pontok[j].y);
            const std::size_t szinIndex = i % std::size(korSzinek);
            if (!rajzolt.ujSzakasz(x0, y0, x1, y1, static_cast<unsigned>(szinIndex))) {
                continue;
            }
            const char* szin = korSzinek[szinIndex];
            svg_.nyit("g", {{"stroke", szin}});
            svg_.szovegElem(
                "title", {},
                std::to_string(i + 1) + ". kor: kivul esik " + pontSzoveg(f_.pontok[j]));
            svg_.elem("line", {{"class", "kivul"},
                               {"x1", oldalSzam(x0)},
                               {"y1", oldalSzam(y0)},
                               {"x2", oldalSzam(x1)},
                               {"y2", oldalSzam(y1)}});
            svg_.elem("circle", {{"class", "jel"},
                                 {"cx", oldalSzam(x1)},
                                 {"cy", oldalSzam(y1)},
                                 {"r", oldalSzam(2 * pontSugar)}});
            svg_.zar();
        }
        svg_.zar();
    }

    void valaszRajz() {
        const Kor& k = f_.korok[*v_.kor];
        svg_.nyit("g", {{"id", "valasz"}});
        if (rajzolhato(k)) {
            const Pont c = k.getkp();
            const double x = m_.oldalX(c.x);
            const double y = m_.oldalY(c.y);
            const double r = std::max(m_.hossz(k.getr()), pontSugar);
            svg_.nyit("circle", {{"class", "valasz"},
                                 {"cx", oldalSzam(x)},
                                 {"cy", oldalSzam(y)},
                                 {"r", oldalSzam(r)}});
            svg_.szovegElem("title", {}, korSzoveg(k, *v_.kor));
            svg_.zar();
            // The label sits outside the circle, up and to the right.
            const double atlo = r * 0.7071;
            svg_.szovegElem("text",
                            {{"class", "cimke"},
                             {"x", oldalSzam(x + atlo + 4)},
                             {"y", oldalSzam(y - atlo - 4)}},
                            std::to_string(*v_.kor + 1) + ".");
        }
        svg_.zar();
    }

    void pontokRajz() {
        KeppontHalmaz rajzolt;
        const std::string sugar = oldalSzam(pontSugar);
        svg_.nyit("g", {{"id", "pontok"}});
        for (const Pont& p : f_.pontok) {
            if (!rajzolhato(p)) {
                ++sz_.kimaradtPont;
                continue;
            }
            const double x = m_.oldalX(p.x);
            const double y = m_.oldalY(p.y);
            if (!rajzolt.uj(x, y)) {
                ++sz_.osszevontPont;
                continue;
            }
            svg_.nyit("circle",
                      {{"class", "p"}, {"cx", oldalSzam(x)}, {"cy", oldalSzam(y)}, {"r", sugar}});
            svg_.szovegElem("title", {}, pontSzoveg(p));
            svg_.zar();
        }
        svg_.zar();
    }

    // Written last: the counts of what was merged or left out are known only now.
    void feliratRajz() {
        svg_.nyit("g", {{"id", "felirat"}});
        double y = also() + alsoCimkeSav + 12;
        for (const std::string& sor : felirat(f_, v_, sz_)) {
            svg_.szovegElem("text", {{"x", oldalSzam(Lekepezes::balMargo)}, {"y", oldalSzam(y)}},
                            sor);
            y += sorMagassag;
        }
        svg_.zar();
    }

    const Feladvany& f_;
    const Valasz& v_;
    const Lekepezes& m_;
    SvgIro svg_;
    Szamlalok sz_;
};

}  // namespace

std::string valaszSzoveg(const Valasz& v) {
    if (!v.kor) {
        return "Nincs olyan kor, amelyik az osszes pontot tartalmazza";
    }
    return std::to_string(*v.kor + 1) + ". kor tartalmazza valamennyi pontot.";
}

std::string rajz(const Feladvany& f) {
    const Valasz v = valaszKeres(f.korok, f.pontok);
    const Lekepezes m(hatarok(f.pontok, f.korok));
    return Rajzolo(f, v, m).kesz();
}
