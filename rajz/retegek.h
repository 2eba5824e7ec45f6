// The aggregate layers of a picture of many points and circles, written into the SVG:
// a raster over the plot's cells as an embedded PNG, and the coarse grid of cells whose
// hover gives the count of points in them; with the texts of the density's key.
#ifndef RETEGEK_H
#define RETEGEK_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elrendezes.h"
#include "png.h"
#include "suruseg.h"
#include "svg.h"

// "#rrggbb" of a palette colour, for the key's swatches.
std::string szinKod(const PalettaSzin& sz);

// A class's count range for the key: "1", "2-3", "140000-1000000".
std::string tartomanySzoveg(const SurusegOsztaly& o);

// <image id=... x y width height href="data:image/png;base64,..."> over the grid's cells,
// scaled without smoothing, so that each cell is a sharp square.
void raszterReteg(SvgIro& svg, std::string_view id, const Racs& racs, const IndexKep& kep,
                  const std::vector<PalettaSzin>& paletta);

// A coarse cell's hover text: "1234 pont a 18 x 20 keppontos cellaban: x: 10 .. 20, y: -5
// .. 5", numbers as the console program writes them; the cell's size on the page, as the
// key names the density's own cells, so that their counts are not read as one scale.
std::string durvaCellaSzoveg(std::uint64_t darab, double szel, double mag, double x0, double x1,
                             double y0, double y1);

// <g id=...> of an invisible but hoverable <rect> with its <title> for each coarse cell
// that holds a point; the empty cells are left out.
void durvaRacsReteg(SvgIro& svg, std::string_view id, const Racs& racs, const DurvaRacs& d,
                    const Lekepezes& m);

#endif  // RETEGEK_H
