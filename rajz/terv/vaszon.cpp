// The plot's scale, ticks and margins.
#include "vaszon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "betu.h"

namespace {

constexpr int osztasDarab = 8;
constexpr std::size_t legtobbOsztas = 50;

}  // namespace

// Both axes share one step, so the grid is square. A longer half span of 105 gives 2 * 105 / 8 =
// 26.25, rounded to a step of 20, about 76 pixels.
Tengelyek tengelyek(const Lekepezes& m) {
    const double felX = m.xFelso() / 2 - m.xAlso() / 2;
    const double felY = m.yFelso() / 2 - m.yAlso() / 2;
    Lepes lepes = szepLepes(std::max(felX, felY), osztasDarab);
    Tengelyek t;
    // Longer labels need wider spacing, so each step is tried with its own labels; after twelve
    // tries the last ticks stand.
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
    // Half the longest x label, kept free on both sides for a tick at the plot's edge.
    const double xFel = static_cast<double>(t.x.leghosszabb()) * cimkeKarakter / 2;
    t.bal = std::ceil(
        std::max({40.0, static_cast<double>(t.y.leghosszabb()) * cimkeKarakter + 14, xFel + 6}));
    t.felso = t.y.megjegyzes.empty() ? 20 : 36;
    t.jobb = std::ceil(std::max(20.0, xFel + 6));
    t.alsoSav = t.x.megjegyzes.empty() ? 30 : 46;
    return t;
}

Vaszon vaszon(const Hatarok& h) {
    // The default corner serves only for measuring; the ticks depend on the scale alone.
    const Lekepezes m(h);
    const Tengelyek t = tengelyek(m);
    return {m.helyezve(t.bal, t.felso), t};
}
