// The raster layers and the coarse hover grid as SVG elements.
#include "retegek.h"

#include <cstdio>

#include "szamiras.h"

// Writes the two aggregate layers through SvgIro: the raster as a single image element, and the
// coarse grid as a group of transparent rectangles with hover texts. Both layers turn cell indices
// into page positions from the same Racs origin and cell size, so they lie exactly over each other
// only when given the same Racs. The remaining functions make the texts for colours, count ranges
// and hovers.
std::string szinKod(const PalettaSzin& sz) {
    // Room for '#', six hexadecimal digits and the terminating zero.
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", sz.r, sz.g, sz.b);
    return s;
}

std::string tartomanySzoveg(const SurusegOsztaly& o) {
    if (o.also == o.felso) {
        return std::to_string(o.also);
    }
    return std::to_string(o.also) + "-" + std::to_string(o.felso);
}

void raszterReteg(SvgIro& svg, std::string_view id, const Racs& racs, const IndexKep& kep,
                  const std::vector<PalettaSzin>& paletta) {
    // The attribute list holds only views, so the long URI needs a named string that lives through
    // the call; the oldalSzam() temporaries last until the end of the same statement.
    const std::string uri = pngAdatUri(kep, paletta);
    svg.elem("image", {{"id", id},
                       {"x", oldalSzam(racs.bal)},
                       {"y", oldalSzam(racs.fent)},
                       {"width", oldalSzam(racs.cella * static_cast<double>(racs.oszlopok))},
                       {"height", oldalSzam(racs.cella * static_cast<double>(racs.sorok))},
                       {"preserveAspectRatio", "none"},
                       {"style", "image-rendering:pixelated"},
                       {"href", uri}});
}

std::string durvaCellaSzoveg(std::uint64_t darab, double szel, double mag, double x0, double x1,
                             double y0, double y1) {
    // " .. " and not " - ": beside a negative bound a dash reads as a minus.
    std::string s = std::to_string(darab) + " pont a " + oldalSzam(szel) + " x " + oldalSzam(mag) +
                    " keppontos cellaban: x: ";
    szamIr(s, x0);
    s += " .. ";
    szamIr(s, x1);
    s += ", y: ";
    szamIr(s, y0);
    s += " .. ";
    szamIr(s, y1);
    return s;
}

void durvaRacsReteg(SvgIro& svg, std::string_view id, const Racs& racs, const DurvaRacs& d,
                    const Lekepezes& m) {
    // A fill of opacity 0 still catches the pointer, which a fill of "none" would not by default,
    // and the titles would then never show.
    svg.nyit("g", {{"id", id}, {"fill", "#000000"}, {"fill-opacity", "0"}});
    for (std::size_t j = 0; j < d.sorok(); ++j) {
        // The borders count fine cells from the grid's top, and row j lies between entries j and j
        // + 1: with the top at 10, cells of 2 and borders 0 and 9, it runs from 10 to 28.
        const double fent = racs.fent + racs.cella * static_cast<double>(d.sorHatar[j]);
        const double lent = racs.fent + racs.cella * static_cast<double>(d.sorHatar[j + 1]);
        for (std::size_t i = 0; i < d.oszlopok(); ++i) {
            if (d.at(i, j) == 0) {
                continue;
            }
            const double bal = racs.bal + racs.cella * static_cast<double>(d.oszlopHatar[i]);
            const double jobb = racs.bal + racs.cella * static_cast<double>(d.oszlopHatar[i + 1]);
            svg.nyit("rect", {{"x", oldalSzam(bal)},
                              {"y", oldalSzam(fent)},
                              {"width", oldalSzam(jobb - bal)},
                              {"height", oldalSzam(lent - fent)}});
            // The title must be written before the rectangle is closed, as its child. The lower
            // edge goes first for y, because page y grows downwards and the range is to read from
            // the smaller value.
            svg.szovegElem("title", {},
                           durvaCellaSzoveg(d.at(i, j), jobb - bal, lent - fent, sikX(m, bal),
                                            sikX(m, jobb), sikY(m, lent), sikY(m, fent)));
            svg.zar();
        }
    }
    svg.zar();
}
