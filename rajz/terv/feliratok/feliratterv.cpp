// The caption's lines: the answer in the console program's words, the files, the
// smallest circle, and what the picture merged, aggregated or left out, from the plan's
// counts.
#include "feliratterv.h"

#include <algorithm>
#include <string>

#include "betu.h"
#include "elrendezes.h"
#include "szovegek.h"
#include "valaszmondat.h"

namespace {

// The caption's lines are broken to the plot's width, and to at least this many pixels
// beside a narrow plot: some eighty characters, a line that still reads as one.
constexpr double legkisebbSorSzel = 560;

// The files with their counts, and where reading stopped; the names shortened, whole in
// the hover.
Sor fajlSor(const Feladvany& f) {
    const auto fajlok = [&](const std::string& p, const std::string& k) {
        return "Pontok: " + p + " (" + std::to_string(f.pontok.size()) + " darab" +
               megallasMegjegyzes(f.pontVege) + "), korok: " + k + " (" +
               std::to_string(f.korok.size()) + " darab" + megallasMegjegyzes(f.korVege) + ")";
    };
    return {fajlok(rovidNev(f.pontFajl), rovidNev(f.korFajl)), fajlok(f.pontFajl, f.korFajl), {}};
}

// What went into the density and the haze, in one line; empty when nothing did.
std::string osszesitettSor(const Terv& t) {
    const Szamlalok& sz = t.szamlalok;
    std::vector<std::string> reszek;
    if (t.dontes.pontSuruseg) {
        reszek.push_back(std::to_string(sz.surusegPont) + " pont surusegkent");
    }
    if (sz.kodKor + sz.kodSzakasz > 0) {
        reszek.push_back(std::to_string(sz.kodKor) + " kor" +
                         (sz.kodSzakasz > 0
                              ? " es " + std::to_string(sz.kodSzakasz) + " vonal a kulso pontig"
                              : "") +
                         " szurke retegkent");
    }
    if (reszek.empty()) {
        return "";
    }
    std::string sor = "Osszesitve rajzolva: " + reszek[0];
    for (std::size_t i = 1; i < reszek.size(); ++i) {
        sor += ", " + reszek[i];
    }
    return sor;
}

// What the dots and outlines merged, what the picture left out, aggregated or did not
// number: a line each, after the others.
void szamlaloSorok(std::vector<Sor>& sorok, const Terv& t) {
    const Szamlalok& sz = t.szamlalok;
    if (sz.osszevontPont > 0) {
        sorok.push_back({std::to_string(t.pontok.size() + sz.osszevontPont) + " pont " +
                             std::to_string(t.pontok.size()) +
                             " jellel rajzolva: az egy keppontra esok egy jel, annal nagyobb, "
                             "minel tobbet jelol, a szamuk a jelre mutatva",
                         "",
                         {}});
    }
    if (sz.osszevontKor > 0) {
        sorok.push_back(
            {"Egy keppontra esett, egyszer rajzolva: " + std::to_string(sz.osszevontKor) + " kor",
             "",
             {}});
    }
    if (sz.pontkentKor > 0) {
        sorok.push_back(
            {"Tul kicsi, pontkent rajzolva: " + std::to_string(sz.pontkentKor) + " kor", "", {}});
    }
    if (const std::string sor = osszesitettSor(t); !sor.empty()) {
        sorok.push_back({sor, "", {}});
    }
    if (!t.kiemelt.empty()) {
        sorok.push_back({"A suruseg folott pontkent: " + std::to_string(t.kiemelt.size()) +
                             " pont (az elso kulso pontok, a legkisebb kor pontjai, a burok "
                             "csucsai es a maganyos pontok)",
                         "",
                         {}});
    }
    if (sz.szamozatlanDarab > 0) {
        std::string sor = "Sorszam nelkul: " + std::to_string(sz.szamozatlanDarab) + " kor (";
        for (std::size_t n = 0; n < sz.szamozatlan.size(); ++n) {
            sor += (n > 0 ? ", " : "") + szamCimke(sz.szamozatlan[n]);
        }
        sorok.push_back(
            {sor + (sz.szamozatlanDarab > sz.szamozatlan.size() ? ", ...)" : ")"), "", {}});
    }
    if (sz.kimaradtPont + sz.kimaradtKor > 0) {
        sorok.push_back({"Nem rajzolhato, kihagyva: " + std::to_string(sz.kimaradtPont) +
                             " pont, " + std::to_string(sz.kimaradtKor) + " kor",
                         "",
                         {}});
    }
}

// The view drawn, as the mapping shows it, and what of the points and circles lies outside
// it; the answer and the evidence are still those of them all.
std::string nezetSor(const Terv& t) {
    const Nezet n = lathatoResz(t.vaszon.m);
    std::string sor = "Nezet: ";
    teglalapIr(sor, n.xmin, n.xmax, n.ymin, n.ymax);
    return sor + "; kivule esik, nem rajzolva: " + std::to_string(t.szamlalok.nezetenKivulPont) +
           " pont, " + std::to_string(t.szamlalok.nezetenKivulKor) + " kor";
}

}  // namespace

std::vector<Sor> feliratSorok(const Terv& t, const Feladvany& f) {
    const Szamlalok& sz = t.szamlalok;
    std::vector<Sor> sorok;
    sorok.push_back({valaszSzoveg(t.valasz), "", {}});
    sorok.push_back(fajlSor(f));
    if (f.nezet) {
        sorok.push_back({nezetSor(t), "", {}});
    }
    if (!t.burok.empty()) {
        sorok.push_back({legkisebbSzoveg(t.legkisebb) +
                             (t.legkisebbAValaszAlatt ? "; a rajzon a valasz korvonala alatt" : ""),
                         "",
                         {}});
        sorok.push_back(
            {"Ezt es a szukseges sugarakat a rajz szamolja, lebegopontosan; a "
             "valasz a korok program sajat vizsgalata.",
             "",
             {}});
    }
    if (sz.vektorMagyarazott + sz.kodMagyarazott > 0) {
        std::string sor =
            "Elso kulso pont vonallal jelolve: " + std::to_string(sz.vektorMagyarazott) + " kor";
        if (sz.kodMagyarazott > 0) {
            sor += ", a szurke retegben: " + std::to_string(sz.kodMagyarazott) + " kor";
        }
        sorok.push_back({sor, "", {}});
    }
    szamlaloSorok(sorok, t);
    // Each line broken to the plot's width, or to legkisebbSorSzel beside a narrow plot.
    const double szel = std::max(legkisebbSorSzel, t.vaszon.jobb() - t.vaszon.bal());
    for (Sor& sor : sorok) {
        sor.sorok = tordel(sor.szoveg, szel);
    }
    return sorok;
}
