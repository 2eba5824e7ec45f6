// The caption: the plan's lines below the key, each broken to the plot's width.
#include <string>
#include <vector>

#include "betu.h"
#include "rajzolo.h"

namespace {

// The caption's lines are broken to the plot's width, and to at least this many pixels
// beside a narrow plot: some eighty characters, a line that still reads as one.
constexpr double legkisebbSorSzel = 560;
// A caption row's baseline stands this far above its bottom, 12 px text in a row of
// sorMagassag; the caption ends this far below its last row.
constexpr double feliratAlapvonal = 6;
constexpr double feliratAlja = 4;

// One caption line from the baseline y on, broken into rows of one <text>, so that its
// text stays whole; gives the last row's baseline.
double sorRajz(Lap& lap, const Terv& t, double y, const std::string& szoveg) {
    const double bal = t.vaszon.bal();
    const std::vector<std::string> sorok =
        tordel(szoveg, std::max(legkisebbSorSzel, t.vaszon.jobb() - bal));
    for (const std::string& sor : sorok) {
        lap.jobbSzel = std::max(lap.jobbSzel, bal + szovegSzelesseg(sor));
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
            y = sorRajz(lap, t, y - feliratAlapvonal, sor.szoveg) + feliratAlapvonal;
            continue;
        }
        lap.svg.nyit("g");
        lap.svg.szovegElem("title", {}, sor.hover);
        y = sorRajz(lap, t, y - feliratAlapvonal, sor.szoveg) + feliratAlapvonal;
        lap.svg.zar();
    }
    lap.svg.zar();
    return y + feliratAlja;
}
