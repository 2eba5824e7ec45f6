// The plot's scale, ticks and margins.
#include "vaszon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "betu.h"

namespace {

constexpr int osztasDarab = 8;
constexpr std::size_t legtobbOsztas = 50;
constexpr int legtobbProba = 12;  // larger steps tried until the x labels stand apart

// The margins, in pixels. Neighbouring x labels keep a gap between them, and ticks are
// at least two rows of text apart. The left margin holds the y labels and a gap before
// the plot, and half of an x label at the plot's corner; the right margin the other half;
// each at least a little, so that a plot never touches the page's edge. Above the plot a
// little room, and the y axis's note when it has one; below it the x labels' row, and the
// x axis's note in a row below that.
constexpr double xCimkeKoz = 12;
constexpr double yCimkeKoz = 14;
constexpr double sarokKoz = 6;
constexpr double legkisebbBal = 40;
constexpr double legkisebbJobb = 20;
constexpr double felsoMargo = 20;
constexpr double felsoMargoMegjegyzessel = 36;
constexpr double alsoSav = 30;
constexpr double alsoSavMegjegyzessel = 46;

// The page coordinates of the axes drawn along one direction: the ticks at zero within
// the plot, on pixel centres, the last inside it.
std::vector<double> tengelyHelyek(const TengelyOsztas& o, const std::vector<double>& oldalak,
                                  double also, double felso) {
    std::vector<double> helyek;
    for (std::size_t i = 0; i < o.helyek.size(); ++i) {
        const double hely = oldalak[i];
        if (o.eltolas + o.helyek[i] == 0 && hely >= also && hely <= felso) {
            helyek.push_back(std::min(pixelKozep(hely), felso - 0.5));
        }
    }
    return helyek;
}

}  // namespace

Tengelyek tengelyek(const Lekepezes& m) {
    const double felX = m.xFelso() / 2 - m.xAlso() / 2;
    const double felY = m.yFelso() / 2 - m.yAlso() / 2;
    Lepes lepes = szepLepes(std::max(felX, felY), osztasDarab);
    Tengelyek t;
    for (int i = 0; i < legtobbProba; ++i) {
        t.x = tengelyOsztas(m.xAlso(), m.xFelso(), lepes, legtobbOsztas);
        t.y = tengelyOsztas(m.yAlso(), m.yFelso(), lepes, legtobbOsztas);
        const double koz = m.hossz(lepes.ertek());
        if (koz >= static_cast<double>(t.x.leghosszabb()) * cimkeKarakter + xCimkeKoz &&
            koz >= 2 * szovegMagassag) {
            break;
        }
        lepes = lepes.kovetkezo();
    }
    const double xFel = static_cast<double>(t.x.leghosszabb()) * cimkeKarakter / 2;
    t.bal = std::ceil(
        std::max({legkisebbBal, static_cast<double>(t.y.leghosszabb()) * cimkeKarakter + yCimkeKoz,
                  xFel + sarokKoz}));
    t.felso = t.y.megjegyzes.empty() ? felsoMargo : felsoMargoMegjegyzessel;
    t.jobb = std::ceil(std::max(legkisebbJobb, xFel + sarokKoz));
    t.alsoSav = t.x.megjegyzes.empty() ? alsoSav : alsoSavMegjegyzessel;
    return t;
}

Vaszon vaszon(const Hatarok& h) {
    return vaszon(Lekepezes(h));
}

Vaszon vaszon(const Lekepezes& m) {
    const Tengelyek t = tengelyek(m);
    Vaszon v{m.helyezve(t.bal, t.felso), t, {}, {}, {}, {}};
    const Lekepezes& mh = v.m;
    for (const double hely : t.x.helyek) {
        v.xOldalak.push_back(mh.oldalX(t.x.eltolas) + mh.hossz(hely));
    }
    for (const double hely : t.y.helyek) {
        v.yOldalak.push_back(mh.oldalY(t.y.eltolas) - mh.hossz(hely));
    }
    v.xTengelyek = tengelyHelyek(t.x, v.xOldalak, v.bal(), v.jobb());
    v.yTengelyek = tengelyHelyek(t.y, v.yOldalak, v.fent(), v.also());
    return v;
}
