// The key's rows: the kinds of marks drawn, and what each row says of them.
#include "kulcs.h"

#include <algorithm>

#include "szovegek.h"

namespace {

// The kinds of marks drawn, in the key's order.
std::vector<Jelfajta> jelfajtak(const Terv& t) {
    std::vector<Jelfajta> fajtak;
    const auto ha = [&](bool van, Jelfajta fajta) {
        if (van) {
            fajtak.push_back(fajta);
        }
    };
    ha(t.valasz.kor.has_value(), Jelfajta::valasz);
    ha(std::any_of(t.korok.begin(), t.korok.end(), [](const KorJel& k) { return !k.pontkent; }),
       Jelfajta::kor);
    ha(std::any_of(t.korok.begin(), t.korok.end(), [](const KorJel& k) { return k.pontkent; }),
       Jelfajta::pontkor);
    ha(t.kod && t.kod->korok + t.kod->szakaszok > 0, Jelfajta::kod);
    ha(!t.pontok.empty() || !t.kiemelt.empty(), Jelfajta::pont);
    ha(t.suruseg && !t.suruseg->osztalyok.empty(), Jelfajta::suruseg);
    ha(!t.kivul.empty(), Jelfajta::kivul);
    ha(t.legkisebbKor.has_value(), Jelfajta::legkisebb);
    ha(std::any_of(t.szamok.begin(), t.szamok.end(), [](const Cimke& c) { return c.szukseges; }),
       Jelfajta::szukseges);
    return fajtak;
}

}  // namespace

std::vector<KulcsSor> kulcsSorok(const Terv& t) {
    std::vector<KulcsSor> sorok;
    for (const Jelfajta fajta : jelfajtak(t)) {
        sorok.push_back({fajta, jelmagyarazatSzoveg(t, fajta)});
    }
    return sorok;
}
