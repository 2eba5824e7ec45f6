// The key: the plan's rows, a swatch and a sentence each, in the plan's order.
#include <string>

#include "betu.h"
#include "paletta.h"
#include "rajzolo.h"
#include "retegek.h"
#include "szamiras.h"

namespace {

// A row of the key: its swatch this wide from the plot's left edge, a dot in its middle,
// a box this high centred on the row, its text this far after it. The density's row: a
// square of a class's colour, its range after a gap, and a wider gap before the next.
constexpr double mintaSzel = 24;
constexpr double mintaKozep = mintaSzel / 2;
constexpr double mintaMagas = 10;
constexpr double szovegKoz = 8;
constexpr double osztalyMinta = 10;
constexpr double osztalyReszlet = osztalyMinta + 4;  // where a class's range starts
constexpr double osztalyokKoz = 10;

// The haze's swatch as opaque as its most covered cells.
std::string kodFedes(const KodTerv& kod) {
    std::string s;
    legrovidebbIr(s, kod.fedes);
    return s;
}

// The key's rows from y on, left aligned at x0 with their swatches up to x1.
class Kulcs {
public:
    Kulcs(Lap& lap, const Terv& t, double y)
        : lap_(lap), t_(t), x0_(t.vaszon.bal()), x1_(t.vaszon.bal() + mintaSzel), y_(y) {}

    double rajzol() {
        for (const KulcsSor& s : t_.kulcs) {
            sor(s);
        }
        return y_;
    }

private:
    // A kind's row: its swatch and its sentence; the density's, its classes.
    void sor(const KulcsSor& s) {
        if (s.fajta == Jelfajta::suruseg) {
            return surusegSor(s.szoveg);
        }
        minta(s.fajta);
        szoveg(s.szoveg);
    }

    void minta(Jelfajta fajta) {
        switch (fajta) {
            case Jelfajta::valasz:
                return vonal("valasz", paletta::valasz);
            case Jelfajta::kor:
                return vonal("k", paletta::korok[0]);
            case Jelfajta::pontkor:
                return lap_.svg.elem("circle", {{"cx", oldalSzam(x0_ + mintaKozep)},
                                                {"cy", oldalSzam(y_)},
                                                {"r", oldalSzam(korPontSugar)},
                                                {"fill", paletta::korok[0]}});
            case Jelfajta::kod:
                return lap_.svg.elem("rect", {{"x", oldalSzam(x0_)},
                                              {"y", oldalSzam(y_ - mintaMagas / 2)},
                                              {"width", oldalSzam(x1_ - x0_)},
                                              {"height", oldalSzam(mintaMagas)},
                                              {"fill", szinKod(t_.kod->paletta.back())},
                                              {"fill-opacity", kodFedes(*t_.kod)}});
            case Jelfajta::pont:
                // As the dots of one point are drawn.
                return lap_.svg.elem("circle",
                                     {{"class", "p"},
                                      {"cx", oldalSzam(x0_ + mintaKozep)},
                                      {"cy", oldalSzam(y_)},
                                      {"r", oldalSzam(t_.sokPont ? kisPontSugar : pontSugar)},
                                      {"fill", paletta::pont},
                                      {"fill-opacity", t_.sokPont ? "0.6" : "1"}});
            case Jelfajta::kivul:
                return kivulMinta();
            case Jelfajta::legkisebb:
                return vonal("legkisebb", paletta::legkisebb);
            case Jelfajta::szukseges:
                return lap_.svg.szovegElem("text",
                                           {{"class", "szam sz0"},
                                            {"x", oldalSzam(x0_)},
                                            {"y", oldalSzam(y_ + alapvonalLe)}},
                                           "1.");
            case Jelfajta::suruseg:
                return;  // its row is its classes' swatches
        }
    }

    // A dashed line ending in the ring it leads to.
    void kivulMinta() {
        lap_.svg.elem("line", {{"class", "kivul"},
                               {"x1", oldalSzam(x0_)},
                               {"y1", oldalSzam(y_)},
                               {"x2", oldalSzam(x1_ - 2 * pontSugar)},
                               {"y2", oldalSzam(y_)},
                               {"stroke", paletta::korok[0]}});
        lap_.svg.elem("circle", {{"class", "jel"},
                                 {"cx", oldalSzam(x1_ - pontSugar)},
                                 {"cy", oldalSzam(y_)},
                                 {"r", oldalSzam(gyuruSugar)},
                                 {"stroke", paletta::korok[0]}});
    }

    void szoveg(const std::string& mondat) {
        lap_.szoveg(x1_ + szovegKoz, y_ + alapvonalLe, mondat);
        y_ += sorMagassag;
    }

    void vonal(const char* osztaly, const char* szin) {
        lap_.svg.elem("line", {{"class", osztaly},
                               {"x1", oldalSzam(x0_)},
                               {"y1", oldalSzam(pixelKozep(y_))},
                               {"x2", oldalSzam(x1_)},
                               {"y2", oldalSzam(pixelKozep(y_))},
                               {"stroke", szin}});
    }

    // The density's classes in one row: a swatch and a count range each, then what they
    // count.
    void surusegSor(const std::string& mondat) {
        double x = x0_;
        const SurusegTerv& s = *t_.suruseg;
        for (std::size_t i = 0; i < s.osztalyok.size(); ++i) {
            lap_.svg.elem("rect", {{"x", oldalSzam(x)},
                                   {"y", oldalSzam(y_ - osztalyMinta / 2)},
                                   {"width", oldalSzam(osztalyMinta)},
                                   {"height", oldalSzam(osztalyMinta)},
                                   {"fill", szinKod(s.osztalyok[i].szin)}});
            const std::string& tartomany = s.tartomanyok[i];
            lap_.szoveg(x + osztalyReszlet, y_ + alapvonalLe, tartomany);
            x += osztalyReszlet + szovegSzelesseg(tartomany) + osztalyokKoz;
        }
        lap_.szoveg(x, y_ + alapvonalLe, mondat);
        y_ += sorMagassag;
    }

    Lap& lap_;
    const Terv& t_;
    const double x0_;
    const double x1_;
    double y_;
};

}  // namespace

double jelmagyarazatRajz(Lap& lap, const Terv& t, double y) {
    lap.svg.nyit("g", {{"id", "jelmagyarazat"}});
    y = Kulcs(lap, t, y).rajzol();
    lap.svg.zar();
    return y;
}
