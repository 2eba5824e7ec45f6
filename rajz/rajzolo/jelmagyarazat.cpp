// The key: a row for each kind of mark the plan drew, in the plan's order.
#include <string>

#include "betu.h"
#include "paletta.h"
#include "rajzolo.h"
#include "retegek.h"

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
                return szoveg(t_.valaszPontkent
                                  ? "valasz: az elso kor, amelyik minden pontot tartalmaz "
                                    "(vastag vonal; egy keppontnal kisebb, gyuru a pontja korul)"
                                  : "valasz: az elso kor, amelyik minden pontot tartalmaz "
                                    "(vastag vonal)");
            case Jelfajta::kor:
                vonal("k", paletta::korok[0]);
                return szoveg(t_.szamlalok.szamozatlanDarab > 0
                                  ? "kor, mellette a sorszama (a felirat irja, melyiknek nincs); "
                                    "kereszt: a kozeppontja"
                                  : "kor, mellette a sorszama; kereszt: a kozeppontja");
            case Jelfajta::pontkor:
                lap_.svg.elem("circle", {{"cx", oldalSzam(x0_ + 12)},
                                         {"cy", oldalSzam(y_)},
                                         {"r", oldalSzam(korPontSugar)},
                                         {"fill", paletta::korok[0]}});
                return szoveg("kis korong: egy keppontnal kisebb kor, mellette a sorszama");
            case Jelfajta::kod:
                lap_.svg.elem("rect", {{"x", oldalSzam(x0_)},
                                       {"y", oldalSzam(y_ - 5)},
                                       {"width", oldalSzam(x1_ - x0_)},
                                       {"height", "10"},
                                       {"fill", szinKod(KorvonalRaszter::paletta().back())},
                                       {"fill-opacity", "0.35"}});
                return szoveg("szurke reteg: a korok vonalai (a sotetebb helyeken tobb fut)");
            case Jelfajta::pont:
                // As the dots of one point are drawn.
                lap_.svg.elem("circle", {{"class", "p"},
                                         {"cx", oldalSzam(x0_ + 12)},
                                         {"cy", oldalSzam(y_)},
                                         {"r", oldalSzam(t_.sokPont ? kisPontSugar : pontSugar)},
                                         {"fill", paletta::pont},
                                         {"fill-opacity", t_.sokPont ? "0.6" : "1"}});
                return szoveg(t_.pontDarabok.empty()
                                  ? "pont"
                                  : "pont; a nagyobb jel tobb pontot jelol, mellette a szamuk");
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
                                         {"r", oldalSzam(2 * pontSugar)},
                                         {"stroke", paletta::korok[0]}});
                return szoveg(
                    "vonal a kor kozeppontjatol az elso pontig (karika), amelyik kivul esik rajta");
            case Jelfajta::legkisebb:
                vonal("legkisebb", paletta::legkisebb);
                return szoveg("a legkisebb kor, amelyik minden pontot tartalmaz");
            case Jelfajta::szukseges:
                lap_.svg.szovegElem(
                    "text",
                    {{"class", "szam sz0"}, {"x", oldalSzam(x0_)}, {"y", oldalSzam(y_ + 4)}}, "1.");
                return szoveg(
                    "a sorszamra mutatva: a sugar, amellyel a kor minden pontot "
                    "tartalmazna");
        }
    }

    void szoveg(const std::string& s) {
        lap_.szoveg(x1_ + 8, y_ + 4, s);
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
        for (const SurusegOsztaly& o : t_.suruseg->osztalyok) {
            lap_.svg.elem("rect", {{"x", oldalSzam(x)},
                                   {"y", oldalSzam(y_ - 5)},
                                   {"width", "10"},
                                   {"height", "10"},
                                   {"fill", szinKod(o.szin)}});
            const std::string tartomany = tartomanySzoveg(o);
            lap_.szoveg(x + 14, y_ + 4, tartomany);
            x += 14 + szovegSzelesseg(tartomany) + 10;
        }
        lap_.szoveg(x, y_ + 4,
                    "pont egy " + oldalSzam(retegCella) + " x " + oldalSzam(retegCella) +
                        " keppontos cellaban");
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
