// The key: a row for each kind of mark the plan drew, in the plan's order.
#include <string>

#include "betu.h"
#include "paletta.h"
#include "rajzolo.h"
#include "retegek.h"
#include "szovegek.h"

namespace {

// The key's rows from y on, left aligned at x0 with their swatches up to x1.
class Kulcs {
public:
    Kulcs(Lap& lap, const Terv& t, double y)
        : lap_(lap), t_(t), x0_(t.vaszon.bal()), x1_(t.vaszon.bal() + 24), y_(y) {}

    double rajzol() {
        for (const Jelfajta fajta : t_.jelfajtak()) {
            sor(fajta);
        }
        return y_;
    }

private:
    void sor(Jelfajta fajta) {
        switch (fajta) {
            case Jelfajta::valasz:
                vonal("valasz", paletta::valasz);
                return szoveg(fajta);
            case Jelfajta::kor:
                vonal("k", paletta::korok[0]);
                return szoveg(fajta);
            case Jelfajta::pontkor:
                lap_.svg.elem("circle", {{"cx", oldalSzam(x0_ + 12)},
                                         {"cy", oldalSzam(y_)},
                                         {"r", oldalSzam(korPontSugar)},
                                         {"fill", paletta::korok[0]}});
                return szoveg(fajta);
            case Jelfajta::kod:
                lap_.svg.elem("rect", {{"x", oldalSzam(x0_)},
                                       {"y", oldalSzam(y_ - 5)},
                                       {"width", oldalSzam(x1_ - x0_)},
                                       {"height", "10"},
                                       {"fill", szinKod(t_.kod->paletta.back())},
                                       {"fill-opacity", "0.35"}});
                return szoveg(fajta);
            case Jelfajta::pont:
                lap_.svg.elem("circle", {{"class", "p"},
                                         {"cx", oldalSzam(x0_ + 12)},
                                         {"cy", oldalSzam(y_)},
                                         {"r", oldalSzam(pontSugar)},
                                         {"fill", paletta::pont}});
                return szoveg(fajta);
            case Jelfajta::suruseg:
                return surusegSor();
            case Jelfajta::kivul:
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
                return szoveg(fajta);
            case Jelfajta::legkisebb:
                vonal("legkisebb", paletta::legkisebb);
                return szoveg(fajta);
            case Jelfajta::szukseges:
                lap_.svg.szovegElem(
                    "text",
                    {{"class", "szam sz0"}, {"x", oldalSzam(x0_)}, {"y", oldalSzam(y_ + 4)}}, "1.");
                return szoveg(fajta);
        }
    }

    void szoveg(Jelfajta fajta) {
        lap_.szoveg(x1_ + 8, y_ + 4, jelmagyarazatSzoveg(fajta));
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
    void surusegSor() {
        double x = x0_;
        const SurusegTerv& s = *t_.suruseg;
        for (std::size_t i = 0; i < s.osztalyok.size(); ++i) {
            lap_.svg.elem("rect", {{"x", oldalSzam(x)},
                                   {"y", oldalSzam(y_ - 5)},
                                   {"width", "10"},
                                   {"height", "10"},
                                   {"fill", szinKod(s.osztalyok[i].szin)}});
            const std::string& tartomany = s.tartomanyok[i];
            lap_.szoveg(x + 14, y_ + 4, tartomany);
            x += 14 + szovegSzelesseg(tartomany) + 10;
        }
        lap_.szoveg(x, y_ + 4, jelmagyarazatSzoveg(Jelfajta::suruseg));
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
