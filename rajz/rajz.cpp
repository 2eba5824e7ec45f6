// Composes the picture from the data, the search's answer and the layout. Drawn from the
// bottom up: background and grid, the circles' haze, points or their density, the
// reference circle, the coarse hover cells, circles, the evidence, the answer, numbers;
// then the key and the caption.
#include "rajz.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "befoglalo.h"
#include "elrendezes.h"
#include "feltolt.h"
#include "kereses.h"
#include "korraszter.h"
#include "megallas.h"
#include "osztas.h"
#include "paletta.h"
#include "pontfa.h"
#include "retegek.h"
#include "suruseg.h"
#include "svg.h"
#include "szamiras.h"
#include "utf8.h"

namespace {

constexpr double pontSugar = 3;
constexpr double kisPontSugar = 1.5;  // points when there are many of them
// Above this many points the dots are small and a little transparent: 500 dots of
// radius 3 cover at most 2 per cent of the plot, while some thousands would bury the
// evidence drawn over them.
constexpr std::size_t sokPont = 500;
constexpr double korPontSugar = 1.5;  // a circle too small to see
constexpr double lathatoSugar = 1;    // below this a circle is drawn as a dot
constexpr double kpKar = 5;           // arm of the cross at a circle's centre
constexpr double kpRes = 2;           // and the gap in its middle
// Circles in file order that carry their number: with five colours in turn, numbers tell
// apart circles of one colour, and twenty labels of some 25 by 14 pixels still find free
// places beside their outlines in the plot. The answer, and the circles that the picture
// explains, are numbered beyond it.
constexpr std::size_t szamozottKorok = 20;

// Text widths by the characters' advance in DejaVu Sans, the browsers' sans-serif on
// Debian, rounded up: digits at 12 px, an average of the caption's letters, bold digits.
constexpr double cimkeKarakter = 7.7;
constexpr double szovegKarakter = 7.0;
constexpr double szamKarakter = 8.5;
constexpr double valaszKarakter = 10;  // bold at 14 px
constexpr double szovegMagassag = 12;

constexpr double sorMagassag = 18;
constexpr int osztasDarab = 8;
constexpr std::size_t legtobbOsztas = 50;
constexpr std::size_t nevHossz = 40;  // longer file names are shortened in the caption

// The cells of the density and of the haze: about 2 px, fine enough for cluster cores to
// show their grading, coarse enough that one point in a cell is seen.
constexpr double retegCella = 2;

// The SVG's bytes by kind of mark, measured on pictures with coordinates of six digits
// and rounded up: the budget that keeps a picture within kepKeret.
constexpr std::size_t alapBajt = 20000;    // frame, ticks, key, caption, answer, smallest circle
constexpr std::size_t pontJelBajt = 95;    // a titled dot
constexpr std::size_t korvonalBajt = 330;  // a titled outline, its centre cross, its number
constexpr std::size_t kivulJelBajt = 330;  // a titled dashed line and ring, the number
constexpr std::size_t durvaRacsBajt = 40 * 40 * 140;  // the coarse hover cells
// An embedded raster at most: 400 x 400 cells at 4 bits a cell are 80,400 bytes filtered,
// which deflate never makes more than some bytes longer, and base64 a third more.
constexpr std::size_t raszterBajt = 108000;
// Explained circles that keep their outline and evidence in vector beside the haze, at
// most: over 200,000 clustered points and 3,000 circles of which none holds them all, a
// hundred coloured outlines with their lines and numbers leave the density and the haze
// readable, while 250 already hide the cluster cores and 800 make a tangle of colours.
constexpr std::size_t legtobbVektorKor = 100;

// A class for text in each circle colour: the style sheet's fill for text would win over
// a fill attribute.
std::string szinOsztalyok() {
    std::string s;
    for (std::size_t i = 0; i < paletta::korDarab; ++i) {
        s += ".sz" + std::to_string(i) + "{fill:" + paletta::korok[i] + "}";
    }
    return s;
}

std::string stilus(bool sokPontja) {
    return std::string("text{font-family:sans-serif;font-size:12px;fill:") + paletta::szoveg +
           "}"
           ".racs{stroke:#e6e6e6;stroke-width:1}"
           ".tengely{stroke:#808080;stroke-width:1}"
           ".keret{fill:none;stroke:#b0b0b0;stroke-width:1}"
           ".k{fill:none;stroke-width:1.5}"
           ".kp{fill:none;stroke-width:1}"
           ".valasz{fill:none;stroke:" +
           paletta::valasz +
           ";stroke-width:3}"
           ".kivul{stroke-width:1;stroke-dasharray:4 3}"
           ".jel{fill:none;stroke-width:1.5}"
           ".legkisebb{fill:none;stroke:" +
           paletta::legkisebb +
           ";stroke-width:1;stroke-dasharray:2 3}"
           ".p{fill:" +
           paletta::pont + (sokPontja ? ";fill-opacity:0.6" : "") +
           "}"
           ".szam{font-weight:bold}"
           ".cimke{font-size:14px;font-weight:bold;fill:" +
           paletta::valasz +
           "}"
           ".megjegyzes{font-style:italic}" +
           szinOsztalyok();
}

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

// Bytes of the character at position i of UTF-8 text: a byte that is not UTF-8 is one of
// its own, as the picture shows each as a replacement character.
std::size_t karakterBajtjai(const std::string& s, std::size_t i) {
    return std::max<std::size_t>(utf8Hossz(s, i), 1);
}

// A long name keeps its beginning and its end, with an ellipsis between. Counts
// characters of UTF-8, never cutting one; bytes that are not UTF-8 count as one each.
std::string rovidNev(const std::string& nev) {
    std::vector<std::size_t> kezdetek;
    for (std::size_t i = 0; i < nev.size(); i += karakterBajtjai(nev, i)) {
        kezdetek.push_back(i);
    }
    if (kezdetek.size() <= nevHossz) {
        return nev;
    }
    const std::size_t eleje = nevHossz / 2 - 1;
    const std::size_t vege = nevHossz - eleje - 1;
    return nev.substr(0, kezdetek[eleje]) + "\xE2\x80\xA6" +  // U+2026 HORIZONTAL ELLIPSIS
           nev.substr(kezdetek[kezdetek.size() - vege]);
}

// Characters of UTF-8 text, counted as rovidNev counts them, for its width on the page.
double karakterek(const std::string& s) {
    double n = 0;
    for (std::size_t i = 0; i < s.size(); i += karakterBajtjai(s, i)) {
        ++n;
    }
    return n;
}

double pixelKozep(double v) {
    return std::floor(v) + 0.5;
}

// What the picture left out, merged or aggregated, for the caption.
struct Szamlalok {
    std::size_t osszevontPont = 0;
    std::size_t osszevontKor = 0;
    std::size_t pontkentKor = 0;
    std::size_t kimaradtPont = 0;
    std::size_t kimaradtKor = 0;
    std::size_t surusegPont = 0;
    std::size_t kodKor = 0;
    std::size_t kodSzakasz = 0;
};

// A caption line and its hover text, if it has one.
struct Sor {
    std::string szoveg;
    std::string hover;
};

// The ticks of both axes, and the margins that their labels need.
struct Tengelyek {
    TengelyOsztas x;
    TengelyOsztas y;
    double bal = 0;
    double felso = 0;
    double jobb = 0;
    double alsoSav = 0;
};

// One step for both axes, so that the grid is square: about eight ticks along the longer
// axis, made larger until the x labels stand apart.
Tengelyek tengelyek(const Lekepezes& m) {
    const double felX = m.xFelso() / 2 - m.xAlso() / 2;
    const double felY = m.yFelso() / 2 - m.yAlso() / 2;
    Lepes lepes = szepLepes(std::max(felX, felY), osztasDarab);
    Tengelyek t;
    for (int i = 0; i < 12; ++i) {
        t.x = tengelyOsztas(m.xAlso(), m.xFelso(), lepes, legtobbOsztas);
        t.y = tengelyOsztas(m.yAlso(), m.yFelso(), lepes, legtobbOsztas);
        const double koz = m.hossz(lepes.ertek());
        if (koz >= static_cast<double>(t.x.leghosszabb()) * cimkeKarakter + 12 &&
            koz >= 2 * szovegMagassag) {
            break;
        }
        lepes = lepes.kovetkezo();
    }
    const double xFel = static_cast<double>(t.x.leghosszabb()) * cimkeKarakter / 2;
    t.bal = std::ceil(
        std::max({40.0, static_cast<double>(t.y.leghosszabb()) * cimkeKarakter + 14, xFel + 6}));
    t.felso = t.y.megjegyzes.empty() ? 20 : 36;
    t.jobb = std::ceil(std::max(20.0, xFel + 6));
    t.alsoSav = t.x.megjegyzes.empty() ? 30 : 46;
    return t;
}

// A circle as drawn, for its number and centre.
struct RajzoltKor {
    std::size_t i;
    double x;
    double y;
    double r;
};

class Rajzolo {
public:
    Rajzolo(const Feladvany& f, const Valasz& v, const Lekepezes& m, const Tengelyek& t,
            const std::vector<Pont>& burok, const BefoglaloKor& legkisebb, const RetegDontes& d)
        : f_(f),
          v_(v),
          m_(m),
          t_(t),
          burok_(burok),
          legkisebb_(legkisebb),
          d_(d),
          svg_(1, 1),
          racsSzel_(static_cast<std::size_t>(std::ceil(jobb() / racsCella)) + 1),
          foglalt_(racsSzel_ * (static_cast<std::size_t>(std::ceil(also() / racsCella)) + 1)) {}

    std::string kesz() {
        svg_.szovegElem("title", {}, "korok-rajz: " + f_.pontFajl + ", " + f_.korFajl);
        svg_.szovegElem("style", {}, stilus(f_.pontok.size() > sokPont));
        svg_.elem("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
        vagasRajz();
        racsRajz();
        osztasRajz();
        // Everything of the plane is clipped to the plot area.
        svg_.nyit("g", {{"id", "rajzterulet"}, {"clip-path", "url(#vagas)"}});
        if (d_.korKod) {
            kodRajz();  // beneath the points
        }
        if (d_.pontSuruseg) {
            surusegRajz();
        } else {
            pontokRajz();
        }
        legkisebbRajz();
        if (d_.pontSuruseg) {
            // Above the density, so that its cells answer a hover; below the evidence.
            durvaRacsReteg(svg_, "racscellak", durvaRacs_, durva_, m_);
        }
        korokRajz();
        if (!v_.kor) {
            kivulRajz();
        } else {
            valaszRajz();
        }
        szamokRajz();
        svg_.zar();
        double y = also() + t_.alsoSav + 8;
        y = jelmagyarazatRajz(y);
        y = feliratRajz(y + 6);
        svg_.meret(std::ceil(std::max(jobb() + t_.jobb, jobbSzel_ + 10)), std::ceil(y));
        return svg_.kesz();
    }

private:
    static constexpr double racsCella = 4;  // the cells in which labels claim their place

    double bal() const { return m_.balMargo(); }
    double fent() const { return m_.felsoMargo(); }
    double also() const { return fent() + m_.rajzMagassag(); }
    double jobb() const { return bal() + m_.rajzSzelesseg(); }
    double xOldal(const TengelyOsztas& o, std::size_t i) const {
        return m_.oldalX(o.eltolas) + m_.hossz(o.helyek[i]);
    }
    double yOldal(const TengelyOsztas& o, std::size_t i) const {
        return m_.oldalY(o.eltolas) - m_.hossz(o.helyek[i]);
    }

    // Text at x, and how far right it reaches.
    void szoveg(double x, double y, const std::string& s, double karakter) {
        svg_.szovegElem("text", {{"x", oldalSzam(x)}, {"y", oldalSzam(y)}}, s);
        jobbSzel_ = std::max(jobbSzel_, x + karakterek(s) * karakter);
    }

    void vagasRajz() {
        svg_.nyit("defs");
        svg_.nyit("clipPath", {{"id", "vagas"}});
        svg_.elem("rect", {{"x", oldalSzam(bal())},
                           {"y", oldalSzam(fent())},
                           {"width", oldalSzam(m_.rajzSzelesseg())},
                           {"height", oldalSzam(m_.rajzMagassag())}});
        svg_.zar();
        svg_.zar();
    }

    // Grid lines on pixel centres, so that one pixel wide they are sharp; the axes and the
    // frame above them.
    void racsRajz() {
        const std::string b = oldalSzam(bal());
        const std::string fe = oldalSzam(fent());
        const std::string a = oldalSzam(also());
        const std::string j = oldalSzam(jobb());
        std::vector<std::string> xTengely;
        std::vector<std::string> yTengely;
        svg_.nyit("g", {{"id", "racs"}});
        for (std::size_t i = 0; i < t_.x.helyek.size(); ++i) {
            const double x = xOldal(t_.x, i);
            if (x < bal() || x > jobb()) {
                continue;
            }
            const std::string xs = oldalSzam(std::min(pixelKozep(x), jobb() - 0.5));
            if (t_.x.eltolas + t_.x.helyek[i] == 0) {
                xTengely.push_back(xs);
                continue;
            }
            svg_.elem("line", {{"class", "racs"}, {"x1", xs}, {"y1", fe}, {"x2", xs}, {"y2", a}});
        }
        for (std::size_t i = 0; i < t_.y.helyek.size(); ++i) {
            const double y = yOldal(t_.y, i);
            if (y < fent() || y > also()) {
                continue;
            }
            const std::string ys = oldalSzam(std::min(pixelKozep(y), also() - 0.5));
            if (t_.y.eltolas + t_.y.helyek[i] == 0) {
                yTengely.push_back(ys);
                continue;
            }
            svg_.elem("line", {{"class", "racs"}, {"x1", b}, {"y1", ys}, {"x2", j}, {"y2", ys}});
        }
        for (const std::string& xs : xTengely) {
            svg_.elem("line",
                      {{"class", "tengely"}, {"x1", xs}, {"y1", fe}, {"x2", xs}, {"y2", a}});
        }
        for (const std::string& ys : yTengely) {
            svg_.elem("line", {{"class", "tengely"}, {"x1", b}, {"y1", ys}, {"x2", j}, {"y2", ys}});
        }
        svg_.elem("rect", {{"class", "keret"},
                           {"x", oldalSzam(bal() - 0.5)},
                           {"y", oldalSzam(fent() - 0.5)},
                           {"width", oldalSzam(std::round(m_.rajzSzelesseg()) + 1)},
                           {"height", oldalSzam(std::round(m_.rajzMagassag()) + 1)}});
        svg_.zar();
    }

    // Tick labels, and the offset or scale of an axis once beside it: the x axis's below
    // its labels at the right, the y axis's above the plot at the left.
    void osztasRajz() {
        svg_.nyit("g", {{"id", "osztasok"}});
        for (std::size_t i = 0; i < t_.x.cimkek.size(); ++i) {
            svg_.szovegElem("text",
                            {{"x", oldalSzam(xOldal(t_.x, i))},
                             {"y", oldalSzam(also() + 16)},
                             {"text-anchor", "middle"}},
                            t_.x.cimkek[i]);
        }
        for (std::size_t i = 0; i < t_.y.cimkek.size(); ++i) {
            svg_.szovegElem("text",
                            {{"x", oldalSzam(bal() - 6)},
                             {"y", oldalSzam(yOldal(t_.y, i) + 4)},
                             {"text-anchor", "end"}},
                            t_.y.cimkek[i]);
        }
        if (!t_.x.megjegyzes.empty()) {
            const double szel = karakterek(t_.x.megjegyzes) * cimkeKarakter;
            const double x = std::max(jobb(), bal() + szel);
            svg_.szovegElem("text",
                            {{"class", "megjegyzes"},
                             {"x", oldalSzam(x)},
                             {"y", oldalSzam(also() + 34)},
                             {"text-anchor", "end"}},
                            "x: " + t_.x.megjegyzes);
            jobbSzel_ = std::max(jobbSzel_, x + 3 * cimkeKarakter);
        }
        if (!t_.y.megjegyzes.empty()) {
            svg_.szovegElem(
                "text",
                {{"class", "megjegyzes"}, {"x", oldalSzam(bal())}, {"y", oldalSzam(fent() - 10)}},
                "y: " + t_.y.megjegyzes);
            jobbSzel_ =
                std::max(jobbSzel_, bal() + (karakterek(t_.y.megjegyzes) + 3) * cimkeKarakter);
        }
        svg_.zar();
    }

    // The circles' outlines as the haze, but for the explained ones that keep their outline
    // and evidence in vector: the first ones in file order, as many distinct ones as the
    // decision allows. The lines to the first points outside of the others go into the
    // haze as well. Marks which circles stay in vector.
    void kodRajz() {
        KorvonalRaszter kod(Racs::rajzTerulet(m_, retegCella));
        vektorban_.assign(f_.korok.size(), false);
        const bool nincsValasz = !v_.kor;
        KeppontHalmaz korvonalak;
        KeppontHalmaz vektorSzakaszok;  // merged as the evidence is drawn, by colour
        KeppontHalmaz szakaszok;
        std::size_t vektor = 0;
        std::size_t vektorKivul = 0;
        for (std::size_t i = 0; i < f_.korok.size(); ++i) {
            const Kor& k = f_.korok[i];
            if (!rajzolhato(k) || i == v_.kor) {
                continue;
            }
            const Pont c = k.getkp();
            const double x = m_.oldalX(c.x);
            const double y = m_.oldalY(c.y);
            const double r = m_.hossz(k.getr());
            const bool magyarazott = nincsValasz && i < v_.elsoKulso.size();
            const std::size_t j = magyarazott ? v_.elsoKulso[i] : f_.pontok.size();
            const bool vanKulso = j < f_.pontok.size() && rajzolhato(f_.pontok[j]);
            const double x1 = vanKulso ? m_.oldalX(f_.pontok[j].x) : 0;
            const double y1 = vanKulso ? m_.oldalY(f_.pontok[j].y) : 0;
            // Outlines and evidence marks in vector are each held to the limit.
            if (magyarazott && vektor < d_.vektorKor && vektorKivul < d_.vektorKor) {
                vektorban_[i] = true;
                vektor += korvonalak.uj(x, y, r < lathatoSugar ? 0 : r);
                vektorKivul +=
                    vanKulso && vektorSzakaszok.ujSzakasz(
                                    x, y, x1, y1, static_cast<unsigned>(i % paletta::korDarab));
                continue;
            }
            kod.hozzaad(x, y, r);
            ++sz_.kodKor;
            if (vanKulso && szakaszok.ujSzakasz(x, y, x1, y1, 0)) {
                kod.szakaszHozzaad(x, y, x1, y1);
                ++sz_.kodSzakasz;
            }
        }
        if (kod.korDarab() + kod.szakaszDarab() > 0) {
            raszterReteg(svg_, "korkod", kod.racs(), kod.kep(), KorvonalRaszter::paletta());
            vanKod_ = true;
        }
    }

    // The points as counts per cell in logarithmic classes, and the coarse cells for the
    // hover drawn later.
    void surusegRajz() {
        const Suruseg s = surusegSzamol(f_.pontok, m_, Racs::rajzTerulet(m_, retegCella));
        sz_.kimaradtPont += s.kimaradt;
        sz_.surusegPont = s.pontDarab;
        osztalyok_ = surusegOsztalyok(s.legtobb);
        if (s.pontDarab > 0) {
            raszterReteg(svg_, "suruseg", s.racs, surusegKep(s, osztalyok_),
                         surusegPaletta(osztalyok_));
        }
        durvaRacs_ = s.racs;
        durva_ = durvaRacs(s);
    }

    void pontokRajz() {
        KeppontHalmaz rajzolt;
        const std::string sugar = oldalSzam(f_.pontok.size() > sokPont ? kisPontSugar : pontSugar);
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
            vanPont_ = true;
            svg_.nyit("circle",
                      {{"class", "p"}, {"cx", oldalSzam(x)}, {"cy", oldalSzam(y)}, {"r", sugar}});
            svg_.szovegElem("title", {}, pontSzoveg(p));
            svg_.zar();
        }
        svg_.zar();
    }

    std::string legkisebbSzoveg() const {
        std::string s =
            "Legkisebb kor, amelyik minden pontot tartalmaz: kp=" + pontSzoveg(legkisebb_.kp) +
            " r=";
        szamIr(s, legkisebb_.r);
        return s;
    }

    // The reference: the smallest circle that would have held every point.
    void legkisebbRajz() {
        if (burok_.empty()) {
            return;
        }
        const double r = m_.hossz(legkisebb_.r);
        if (r < lathatoSugar) {
            return;
        }
        const double x = m_.oldalX(legkisebb_.kp.x);
        const double y = m_.oldalY(legkisebb_.kp.y);
        vanLegkisebb_ = true;
        svg_.nyit("g", {{"id", "legkisebb"}, {"stroke", paletta::legkisebb}});
        svg_.szovegElem("title", {}, legkisebbSzoveg() + " (a rajz szamitasa)");
        svg_.elem("circle", {{"class", "legkisebb"},
                             {"cx", oldalSzam(x)},
                             {"cy", oldalSzam(y)},
                             {"r", oldalSzam(r)}});
        kpRajz(x, y);
        svg_.zar();
    }

    // A cross open in the middle, so that a point at the centre stays visible.
    void kpRajz(double x, double y) {
        std::string d;
        const double px = pixelKozep(x);  // one pixel wide arms, sharp
        const double py = pixelKozep(y);
        for (const double irany : {-1.0, 1.0}) {
            d += "M" + oldalSzam(px + irany * kpRes) + " " + oldalSzam(py) + "h" +
                 oldalSzam(irany * (kpKar - kpRes)) + "M" + oldalSzam(px) + " " +
                 oldalSzam(py + irany * kpRes) + "v" + oldalSzam(irany * (kpKar - kpRes));
        }
        svg_.elem("path", {{"class", "kp"}, {"d", d}});
    }

    const char* korSzin(std::size_t i) const { return paletta::korok[i % paletta::korDarab]; }

    // Whether circle i fails the console program's test: examined, and not the answer.
    bool bukott(std::size_t i) const { return i < v_.elsoKulso.size() && i != v_.kor; }

    std::string szuksegesSzoveg(std::size_t i) const {
        std::string s = std::to_string(i + 1) + ". kor: a kozeppontja korul r=";
        szamIr(s, szuksegesSugar(f_.korok[i].getkp(), burok_));
        return s + " sugarral tartalmazna minden pontot (a rajz szamitasa)";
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
            if (i == v_.kor || (d_.korKod && !vektorban_[i])) {
                continue;  // drawn on top, emphasised; or in the haze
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
            vanKor_ = true;
            const char* szin = korSzin(i);
            svg_.nyit("g", {{"stroke", szin}});
            if (pontkent) {
                svg_.nyit("circle", {{"cx", oldalSzam(x)},
                                     {"cy", oldalSzam(y)},
                                     {"r", oldalSzam(korPontSugar)},
                                     {"fill", szin}});
            } else {
                svg_.nyit("circle", {{"class", "k"},
                                     {"cx", oldalSzam(x)},
                                     {"cy", oldalSzam(y)},
                                     {"r", oldalSzam(r)}});
            }
            svg_.szovegElem(
                "title", {},
                bukott(i) ? korSzoveg(k, i) + "\n" + szuksegesSzoveg(i) : korSzoveg(k, i));
            svg_.zar();
            if (!pontkent) {
                kpRajz(x, y);
            }
            svg_.zar();
            rajzoltKorok_.push_back({i, x, y, pontkent ? korPontSugar : r});
        }
        svg_.zar();
    }

    // For each circle, the first point outside it: a dashed line from the centre and a
    // ring around the point, in the circle's colour. With the haze, only for the circles
    // kept in vector, and one ring a pixel.
    void kivulRajz() {
        KeppontHalmaz rajzolt;
        KeppontHalmaz gyuruk;
        svg_.nyit("g", {{"id", "kivul"}});
        for (std::size_t i = 0; i < v_.elsoKulso.size(); ++i) {
            const Kor& k = f_.korok[i];
            const std::size_t j = v_.elsoKulso[i];
            if (!rajzolhato(k) || j >= f_.pontok.size() || !rajzolhato(f_.pontok[j]) ||
                (d_.korKod && !vektorban_[i])) {
                continue;
            }
            const Pont c = k.getkp();
            const double x0 = m_.oldalX(c.x);
            const double y0 = m_.oldalY(c.y);
            const double x1 = m_.oldalX(f_.pontok[j].x);
            const double y1 = m_.oldalY(f_.pontok[j].y);
            const std::size_t szinIndex = i % paletta::korDarab;
            if (!rajzolt.ujSzakasz(x0, y0, x1, y1, static_cast<unsigned>(szinIndex))) {
                continue;
            }
            vanKivul_ = true;
            svg_.nyit("g", {{"stroke", paletta::korok[szinIndex]}});
            svg_.szovegElem(
                "title", {},
                std::to_string(i + 1) + ". kor: kivul esik " + pontSzoveg(f_.pontok[j]));
            svg_.elem("line", {{"class", "kivul"},
                               {"x1", oldalSzam(x0)},
                               {"y1", oldalSzam(y0)},
                               {"x2", oldalSzam(x1)},
                               {"y2", oldalSzam(y1)}});
            if (!d_.korKod || gyuruk.uj(x1, y1)) {
                svg_.elem("circle", {{"class", "jel"},
                                     {"cx", oldalSzam(x1)},
                                     {"cy", oldalSzam(y1)},
                                     {"r", oldalSzam(2 * pontSugar)}});
            }
            svg_.zar();
        }
        svg_.zar();
    }

    void valaszRajz() {
        const Kor& k = f_.korok[*v_.kor];
        svg_.nyit("g", {{"id", "valasz"}, {"stroke", paletta::valasz}});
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
            kpRajz(x, y);
            const std::string cimke = std::to_string(*v_.kor + 1) + ".";
            double cx = 0;
            double cy = 0;
            if (cimkeHely(x, y, r, karakterek(cimke) * valaszKarakter, 14, true, cx, cy)) {
                svg_.szovegElem("text",
                                {{"class", "cimke"},
                                 {"stroke", "none"},
                                 {"x", oldalSzam(cx)},
                                 {"y", oldalSzam(cy)}},
                                cimke);
            }
        }
        svg_.zar();
    }

    // Which circles carry their number: the first ones in file order, and every one the
    // picture explains (when no circle holds every point, each has its mark outside).
    // Beyond the first ones a number is written only where it sits on no other, so that
    // thousands of explained circles do not bury the plot in numbers.
    void szamokRajz() {
        svg_.nyit("g", {{"id", "korszamok"}});
        std::size_t szamozott = 0;
        const bool nincsValasz = !v_.kor;
        for (const RajzoltKor& k : rajzoltKorok_) {
            const bool magyarazott = nincsValasz && k.i < v_.elsoKulso.size();
            if (!magyarazott && szamozott >= szamozottKorok) {
                continue;
            }
            const bool elsok = szamozott < szamozottKorok;
            ++szamozott;
            const std::string cimke = std::to_string(k.i + 1) + ".";
            double cx = 0;
            double cy = 0;
            if (!cimkeHely(k.x, k.y, k.r, karakterek(cimke) * szamKarakter, szovegMagassag, elsok,
                           cx, cy)) {
                continue;
            }
            svg_.nyit("g");
            if (bukott(k.i)) {
                svg_.szovegElem("title", {}, szuksegesSzoveg(k.i));
                vanSzukseges_ = true;
            }
            const std::string osztaly = "szam sz" + std::to_string(k.i % paletta::korDarab);
            svg_.szovegElem(
                "text", {{"class", osztaly}, {"x", oldalSzam(cx)}, {"y", oldalSzam(cy)}}, cimke);
            svg_.zar();
        }
        svg_.zar();
    }

    // A place for a label of the given size beside the outline of the circle at (x, y):
    // just outside it, within the plot, on no earlier label; tried at sixteen directions
    // from the upper right on. Failing that, if it must be written, the first direction
    // within the plot, or beside the centre if that is there. Gives the text's start and
    // baseline.
    bool cimkeHely(double x, double y, double r, double szel, double mag, bool mindenkepp,
                   double& cx, double& cy) {
        static constexpr double iranyok[] = {45,   135,  315,   225,   90,    0,     270,   180,
                                             22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
        bool van = false;
        double elsoX = 0;
        double elsoY = 0;
        for (const double fok : iranyok) {
            const double rad = fok * 3.141592653589793 / 180;
            const double px = x + (r + 3) * std::cos(rad);
            const double py = y - (r + 3) * std::sin(rad);
            const double cosA = std::cos(rad);
            const double sinA = std::sin(rad);
            const double balX = cosA > 0.2 ? px : (cosA < -0.2 ? px - szel : px - szel / 2);
            const double felsoY = sinA > 0.2 ? py - mag : (sinA < -0.2 ? py : py - mag / 2);
            if (!teruletben(balX, felsoY, szel, mag)) {
                continue;
            }
            if (!van) {
                van = true;
                elsoX = balX;
                elsoY = felsoY;
            }
            if (szabad(balX, felsoY, szel, mag)) {
                return lefoglal(balX, felsoY, szel, mag, cx, cy);
            }
        }
        if (!van && teruletben(x + 3, y - mag - 3, szel, mag)) {
            van = true;
            elsoX = x + 3;
            elsoY = y - mag - 3;
        }
        return mindenkepp && van && lefoglal(elsoX, elsoY, szel, mag, cx, cy);
    }

    bool teruletben(double x, double y, double szel, double mag) const {
        return x >= bal() + 2 && x + szel <= jobb() - 2 && y >= fent() + 2 && y + mag <= also() - 2;
    }

    template <typename F>
    bool cellak(double x, double y, double szel, double mag, F f) {
        const auto cella = [](double v) { return static_cast<std::size_t>(v / racsCella); };
        for (std::size_t j = cella(y); j <= cella(y + mag); ++j) {
            for (std::size_t i = cella(x); i <= cella(x + szel); ++i) {
                if (!f(j * racsSzel_ + i)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool szabad(double x, double y, double szel, double mag) {
        return cellak(x, y, szel, mag, [&](std::size_t c) { return !foglalt_[c]; });
    }

    bool lefoglal(double x, double y, double szel, double mag, double& cx, double& cy) {
        cellak(x, y, szel, mag, [&](std::size_t c) { return foglalt_[c] = true; });
        cx = x;
        cy = y + mag - 2;
        return true;
    }

    // The key: what each kind of mark means, for the kinds drawn.
    double jelmagyarazatRajz(double y) {
        svg_.nyit("g", {{"id", "jelmagyarazat"}});
        const double x0 = bal();
        const double x1 = bal() + 24;
        const auto sor = [&](const std::string& s) {
            szoveg(x1 + 8, y + 4, s, szovegKarakter);
            y += sorMagassag;
        };
        const auto vonal = [&](const char* osztaly, const char* szin) {
            svg_.elem("line", {{"class", osztaly},
                               {"x1", oldalSzam(x0)},
                               {"y1", oldalSzam(pixelKozep(y))},
                               {"x2", oldalSzam(x1)},
                               {"y2", oldalSzam(pixelKozep(y))},
                               {"stroke", szin}});
        };
        if (v_.kor) {
            vonal("valasz", paletta::valasz);
            sor("valasz: az elso kor, amelyik minden pontot tartalmaz (vastag vonal)");
        }
        if (vanKor_) {
            vonal("k", paletta::korok[0]);
            sor("kor, mellette a sorszama; kereszt: a kozeppontja");
        }
        if (vanKod_) {
            svg_.elem("rect", {{"x", oldalSzam(x0)},
                               {"y", oldalSzam(y - 5)},
                               {"width", oldalSzam(x1 - x0)},
                               {"height", "10"},
                               {"fill", szinKod(KorvonalRaszter::paletta().back())},
                               {"fill-opacity", "0.35"}});
            sor("szurke reteg: a korok vonalai (a sotetebb helyeken tobb fut)");
        }
        if (vanPont_) {
            svg_.elem("circle", {{"class", "p"},
                                 {"cx", oldalSzam(x0 + 12)},
                                 {"cy", oldalSzam(y)},
                                 {"r", oldalSzam(pontSugar)}});
            sor("pont");
        }
        if (!osztalyok_.empty()) {
            y = surusegKulcs(x0, y);
        }
        if (vanKivul_) {
            svg_.elem("line", {{"class", "kivul"},
                               {"x1", oldalSzam(x0)},
                               {"y1", oldalSzam(y)},
                               {"x2", oldalSzam(x1 - 2 * pontSugar)},
                               {"y2", oldalSzam(y)},
                               {"stroke", paletta::korok[0]}});
            svg_.elem("circle", {{"class", "jel"},
                                 {"cx", oldalSzam(x1 - pontSugar)},
                                 {"cy", oldalSzam(y)},
                                 {"r", oldalSzam(2 * pontSugar)},
                                 {"stroke", paletta::korok[0]}});
            sor("vonal a kor kozeppontjatol az elso pontig (karika), amelyik kivul esik rajta");
        }
        if (vanLegkisebb_) {
            vonal("legkisebb", paletta::legkisebb);
            sor("a legkisebb kor, amelyik minden pontot tartalmaz");
        }
        if (vanSzukseges_) {
            svg_.szovegElem("text",
                            {{"class", "szam sz0"}, {"x", oldalSzam(x0)}, {"y", oldalSzam(y + 4)}},
                            "1.");
            sor("a sorszamra mutatva: a sugar, amellyel a kor minden pontot tartalmazna");
        }
        svg_.zar();
        return y;
    }

    // The density's classes in one row: a swatch and a count range each, then what they
    // count.
    double surusegKulcs(double x, double y) {
        for (const SurusegOsztaly& o : osztalyok_) {
            svg_.elem("rect", {{"x", oldalSzam(x)},
                               {"y", oldalSzam(y - 5)},
                               {"width", "10"},
                               {"height", "10"},
                               {"fill", szinKod(o.szin)}});
            const std::string tartomany = tartomanySzoveg(o);
            szoveg(x + 14, y + 4, tartomany, szovegKarakter);
            x += 14 + karakterek(tartomany) * szovegKarakter + 10;
        }
        szoveg(x, y + 4,
               "pont egy " + oldalSzam(retegCella) + " x " + oldalSzam(retegCella) +
                   " keppontos cellaban",
               szovegKarakter);
        return y + sorMagassag;
    }

    std::vector<Sor> felirat() const {
        std::vector<Sor> sorok;
        sorok.push_back({valaszSzoveg(v_), ""});
        const auto fajlok = [&](const std::string& p, const std::string& k) {
            return "Pontok: " + p + " (" + std::to_string(f_.pontok.size()) + " darab" +
                   megallasMegjegyzes(f_.pontVege) + "), korok: " + k + " (" +
                   std::to_string(f_.korok.size()) + " darab" + megallasMegjegyzes(f_.korVege) +
                   ")";
        };
        sorok.push_back(
            {fajlok(rovidNev(f_.pontFajl), rovidNev(f_.korFajl)), fajlok(f_.pontFajl, f_.korFajl)});
        if (!burok_.empty()) {
            sorok.push_back({legkisebbSzoveg(), ""});
            sorok.push_back(
                {"Ezt es a szukseges sugarakat a rajz szamolja, lebegopontosan; a "
                 "valasz a korok program sajat vizsgalata.",
                 ""});
        }
        if (sz_.osszevontPont + sz_.osszevontKor > 0) {
            sorok.push_back(
                {"Egy keppontra esett, egyszer rajzolva: " + std::to_string(sz_.osszevontPont) +
                     " pont, " + std::to_string(sz_.osszevontKor) + " kor",
                 ""});
        }
        if (sz_.pontkentKor > 0) {
            sorok.push_back(
                {"Tul kicsi, pontkent rajzolva: " + std::to_string(sz_.pontkentKor) + " kor", ""});
        }
        std::vector<std::string> osszesitett;
        if (d_.pontSuruseg) {
            osszesitett.push_back(std::to_string(sz_.surusegPont) + " pont surusegkent");
        }
        if (sz_.kodKor + sz_.kodSzakasz > 0) {
            osszesitett.push_back(std::to_string(sz_.kodKor) + " kor" +
                                  (sz_.kodSzakasz > 0 ? " es " + std::to_string(sz_.kodSzakasz) +
                                                            " vonal a kulso pontig"
                                                      : "") +
                                  " szurke retegkent");
        }
        if (!osszesitett.empty()) {
            std::string sor = "Osszesitve rajzolva: " + osszesitett[0];
            for (std::size_t i = 1; i < osszesitett.size(); ++i) {
                sor += ", " + osszesitett[i];
            }
            sorok.push_back({sor, ""});
        }
        if (sz_.kimaradtPont + sz_.kimaradtKor > 0) {
            sorok.push_back({"Nem rajzolhato, kihagyva: " + std::to_string(sz_.kimaradtPont) +
                                 " pont, " + std::to_string(sz_.kimaradtKor) + " kor",
                             ""});
        }
        return sorok;
    }

    // Written last: the counts of what was merged or left out are known only now.
    double feliratRajz(double y) {
        svg_.nyit("g", {{"id", "felirat"}});
        for (const Sor& sor : felirat()) {
            y += sorMagassag;
            if (sor.hover.empty()) {
                szoveg(bal(), y - 6, sor.szoveg, szovegKarakter);
                continue;
            }
            svg_.nyit("g");
            svg_.szovegElem("title", {}, sor.hover);
            szoveg(bal(), y - 6, sor.szoveg, szovegKarakter);
            svg_.zar();
        }
        svg_.zar();
        return y + 4;
    }

    const Feladvany& f_;
    const Valasz& v_;
    const Lekepezes& m_;
    const Tengelyek& t_;
    const std::vector<Pont>& burok_;
    const BefoglaloKor& legkisebb_;
    const RetegDontes d_;
    SvgIro svg_;
    Szamlalok sz_;
    std::vector<bool> vektorban_;  // with the haze: circles kept in vector
    std::vector<SurusegOsztaly> osztalyok_;
    Racs durvaRacs_;
    DurvaRacs durva_;
    std::vector<RajzoltKor> rajzoltKorok_;
    std::size_t racsSzel_;
    std::vector<bool> foglalt_;
    double jobbSzel_ = 0;
    bool vanPont_ = false;
    bool vanKor_ = false;
    bool vanKod_ = false;
    bool vanKivul_ = false;
    bool vanLegkisebb_ = false;
    bool vanSzukseges_ = false;
};

// Distinct outlines that the circles other than the answer would give, merged per pixel as
// they are drawn, counted up to one past `legfeljebb`.
std::size_t kulonbozoKorok(const std::vector<Kor>& korok, std::optional<std::size_t> valasz,
                           const Lekepezes& m, std::size_t legfeljebb) {
    KeppontHalmaz latott;
    std::size_t darab = 0;
    for (std::size_t i = 0; i < korok.size() && darab <= legfeljebb; ++i) {
        if (i == valasz || !rajzolhato(korok[i])) {
            continue;
        }
        const Pont c = korok[i].getkp();
        const double r = m.hossz(korok[i].getr());
        darab += latott.uj(m.oldalX(c.x), m.oldalY(c.y), r < lathatoSugar ? 0 : r);
    }
    return darab;
}

// Distinct marks of first points outside, merged as they are drawn, up to one past
// `legfeljebb`.
std::size_t kulonbozoKivulJelek(const Feladvany& f, const Valasz& v, const Lekepezes& m,
                                std::size_t legfeljebb) {
    KeppontHalmaz latott;
    std::size_t darab = 0;
    for (std::size_t i = 0; i < v.elsoKulso.size() && darab <= legfeljebb; ++i) {
        const std::size_t j = v.elsoKulso[i];
        if (!rajzolhato(f.korok[i]) || j >= f.pontok.size() || !rajzolhato(f.pontok[j])) {
            continue;
        }
        const Pont c = f.korok[i].getkp();
        darab +=
            latott.ujSzakasz(m.oldalX(c.x), m.oldalY(c.y), m.oldalX(f.pontok[j].x),
                             m.oldalY(f.pontok[j].y), static_cast<unsigned>(i % paletta::korDarab));
    }
    return darab;
}

}  // namespace

RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt) {
    // A name is written whole twice (title and caption's hover), escaped at worst fivefold.
    const std::size_t kotott = std::min(kepKeret, alapBajt + 10 * nevBajt);
    const std::size_t keret = kepKeret - kotott;
    RetegDontes d;
    d.pontSuruseg = pontJelek > legtobbPontJel;
    const auto pontBajt = [&] {
        return d.pontSuruseg ? raszterBajt + durvaRacsBajt : pontJelek * pontJelBajt;
    };
    d.korKod = korvonalak > legtobbKorvonal ||
               pontBajt() + korvonalak * korvonalBajt + kivulJelek * kivulJelBajt > keret;
    if (!d.korKod) {
        return d;
    }
    // The haze's raster is paid for first; dots that leave it no room become a density.
    if (pontBajt() + raszterBajt > keret) {
        d.pontSuruseg = true;
    }
    const std::size_t maradt = keret - std::min(keret, pontBajt() + raszterBajt);
    d.vektorKor = std::min(legtobbVektorKor, maradt / (korvonalBajt + kivulJelBajt));
    return d;
}

std::string valaszSzoveg(const Valasz& v) {
    if (!v.kor) {
        return "Nincs olyan kor, amelyik az osszes pontot tartalmazza";
    }
    return std::to_string(*v.kor + 1) + ". kor tartalmazza valamennyi pontot.";
}

std::string rajz(const Feladvany& f) {
    const Valasz v = valaszKeresFaval(f.korok, f.pontok);
    const std::vector<Pont> burok = konvexBurok(f.pontok);
    const BefoglaloKor legkisebb = legkisebbKor(burok);
    // The extent holds the reference circle too, so that it is drawn whole.
    Hatarok h = hatarok(f.pontok, f.korok);
    if (!burok.empty()) {
        const auto ki = [](double e) { return std::clamp(e, -DBL_MAX, DBL_MAX); };
        h.bovit(ki(legkisebb.kp.x - legkisebb.r), ki(legkisebb.kp.x + legkisebb.r),
                ki(legkisebb.kp.y - legkisebb.r), ki(legkisebb.kp.y + legkisebb.r));
    }
    const Tengelyek t = tengelyek(Lekepezes(h));
    const Lekepezes m(h, t.bal, t.felso);
    const bool nincsValasz = !v.kor;
    const RetegDontes d =
        retegDontes(kulonbozoPontok(f.pontok, m, legtobbPontJel),
                    kulonbozoKorok(f.korok, v.kor, m, legtobbKorvonal),
                    nincsValasz ? kulonbozoKivulJelek(f, v, m, kepKeret / kivulJelBajt) : 0,
                    f.pontFajl.size() + f.korFajl.size());
    return Rajzolo(f, v, m, t, burok, legkisebb, d).kesz();
}
