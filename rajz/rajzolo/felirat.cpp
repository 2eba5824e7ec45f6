// The caption: the plan's lines below the key, in the rows the plan broke them into.
#include <string>
#include <vector>

#include "betu.h"
#include "rajzolo.h"

namespace {

// A caption row's baseline stands this far above its bottom, 12 px text in a row of
// sorMagassag; the caption ends this far below its last row.
constexpr double feliratAlapvonal = 6;
constexpr double feliratAlja = 4;

// One caption line from the baseline y on, in the rows the plan broke it into, of one
// <text>, so that its text stays whole; gives the last row's baseline.
double sorRajz(Lap& lap, const Terv& t, double y, const Sor& sor) {
    const double bal = t.vaszon.bal();
    const std::string& szoveg = sor.szoveg;
    const std::vector<std::string>& sorok = sor.sorok;
    for (const std::string& s : sorok) {
        lap.jobbSzel = std::max(lap.jobbSzel, bal + szovegSzelesseg(s));
    }
    if (sorok.size() == 1) {
        lap.svg.szovegElem("text", {{"x", oldalSzam(bal)}, {"y", oldalSzam(y)}}, szoveg);
    } else {
        lap.svg.sorokElem("text", {{"x", oldalSzam(bal)}, {"y", oldalSzam(y)}}, sorok,
                          {{"x", oldalSzam(bal)}, {"dy", oldalSzam(sorMagassag)}});
    }
    return y + sorMagassag * static_cast<double>(sorok.size() - 1);
}

}  // namespace

double feliratRajz(Lap& lap, const Terv& t, double y) {
    lap.svg.nyit("g", {{"id", "felirat"}});
    for (const Sor& sor : t.felirat) {
        y += sorMagassag;
        if (sor.hover.empty()) {
            y = sorRajz(lap, t, y - feliratAlapvonal, sor) + feliratAlapvonal;
            continue;
        }
        lap.svg.nyit("g");
        lap.svg.szovegElem("title", {}, sor.hover);
        y = sorRajz(lap, t, y - feliratAlapvonal, sor) + feliratAlapvonal;
        lap.svg.zar();
    }
    lap.svg.zar();
    return y + feliratAlja;
}
