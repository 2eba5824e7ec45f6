// The caption: the answer in the console program's words, the files, the smallest
// circle, and what the picture merged, aggregated or left out, from the plan's counts.
#include <string>
#include <vector>

#include "betu.h"
#include "megallas.h"
#include "rajz.h"
#include "rajzolo.h"

std::vector<Sor> felirat(const Terv& t) {
    const Feladvany& f = t.f;
    std::vector<Sor> sorok;
    sorok.push_back({valaszSzoveg(t.valasz), ""});
    const auto fajlok = [&](const std::string& p, const std::string& k) {
        return "Pontok: " + p + " (" + std::to_string(f.pontok.size()) + " darab" +
               megallasMegjegyzes(f.pontVege) + "), korok: " + k + " (" +
               std::to_string(f.korok.size()) + " darab" + megallasMegjegyzes(f.korVege) + ")";
    };
    sorok.push_back(
        {fajlok(rovidNev(f.pontFajl), rovidNev(f.korFajl)), fajlok(f.pontFajl, f.korFajl)});
    if (!t.burok.empty()) {
        sorok.push_back({legkisebbSzoveg(t.legkisebb), ""});
        sorok.push_back(
            {"Ezt es a szukseges sugarakat a rajz szamolja, lebegopontosan; a "
             "valasz a korok program sajat vizsgalata.",
             ""});
    }
    if (t.szamlalok.osszevontPont + t.szamlalok.osszevontKor > 0) {
        sorok.push_back(
            {"Egy keppontra esett, egyszer rajzolva: " + std::to_string(t.szamlalok.osszevontPont) +
                 " pont, " + std::to_string(t.szamlalok.osszevontKor) + " kor",
             ""});
    }
    if (t.szamlalok.pontkentKor > 0) {
        sorok.push_back(
            {"Tul kicsi, pontkent rajzolva: " + std::to_string(t.szamlalok.pontkentKor) + " kor",
             ""});
    }
    std::vector<std::string> osszesitett;
    if (t.dontes.pontSuruseg) {
        osszesitett.push_back(std::to_string(t.szamlalok.surusegPont) + " pont surusegkent");
    }
    if (t.szamlalok.kodKor + t.szamlalok.kodSzakasz > 0) {
        osszesitett.push_back(
            std::to_string(t.szamlalok.kodKor) + " kor" +
            (t.szamlalok.kodSzakasz > 0
                 ? " es " + std::to_string(t.szamlalok.kodSzakasz) + " vonal a kulso pontig"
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
    if (t.szamlalok.kimaradtPont + t.szamlalok.kimaradtKor > 0) {
        sorok.push_back({"Nem rajzolhato, kihagyva: " + std::to_string(t.szamlalok.kimaradtPont) +
                             " pont, " + std::to_string(t.szamlalok.kimaradtKor) + " kor",
                         ""});
    }
    return sorok;
}

double feliratRajz(Lap& lap, const Terv& t, double y) {
    lap.svg.nyit("g", {{"id", "felirat"}});
    for (const Sor& sor : felirat(t)) {
        y += sorMagassag;
        if (sor.hover.empty()) {
            lap.szoveg(t.vaszon.bal(), y - 6, sor.szoveg, szovegKarakter);
            continue;
        }
        lap.svg.nyit("g");
        lap.svg.szovegElem("title", {}, sor.hover);
        lap.szoveg(t.vaszon.bal(), y - 6, sor.szoveg, szovegKarakter);
        lap.svg.zar();
    }
    lap.svg.zar();
    return y + 4;
}
