// The raster layers and the coarse hover grid as SVG elements.
#include "retegek.h"

#include <cstdio>

std::string szinKod(const PalettaSzin& sz) {
    // Seven characters and the terminating null; the colour's opacity, sz.a, is left out.
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", sz.r, sz.g, sz.b);
    return s;
}

void raszterReteg(SvgIro& svg, std::string_view id, const Racs& racs, const std::string& uri) {
    // The size comes from the grid, not from the image's own pixels; without
    // preserveAspectRatio="none" an image of other proportions would be fitted inside the
    // rectangle and miss its cells.
    svg.elem("image", {{"id", id},
                       {"x", oldalSzam(racs.bal)},
                       {"y", oldalSzam(racs.fent)},
                       {"width", oldalSzam(racs.cella * static_cast<double>(racs.oszlopok))},
                       {"height", oldalSzam(racs.cella * static_cast<double>(racs.sorok))},
                       {"preserveAspectRatio", "none"},
                       {"style", "image-rendering:pixelated"},
                       {"href", uri}});
}

void durvaRacsReteg(SvgIro& svg, std::string_view id, const std::vector<DurvaCella>& cellak) {
    // Opacity 0 rather than fill "none", which by default would take no pointer; the rects inherit
    // both attributes from the group.
    svg.nyit("g", {{"id", id}, {"fill", "#000000"}, {"fill-opacity", "0"}});
    for (const DurvaCella& c : cellak) {
        // Opened with nyit, not elem, so that the title becomes the rect's child, which browsers
        // show on hover.
        svg.nyit("rect", {{"x", oldalSzam(c.x)},
                          {"y", oldalSzam(c.y)},
                          {"width", oldalSzam(c.szelesseg)},
                          {"height", oldalSzam(c.magassag)}});
        svg.szovegElem("title", {}, c.hover);
        svg.zar();
    }
    svg.zar();
}
