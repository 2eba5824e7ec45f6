// The aggregate layers of a picture of many points and circles, written into the SVG:
// a raster over the plot's cells as an embedded PNG, and the coarse grid of cells whose
// hover gives the count of points in them; with the colours of the density's key.
#ifndef RETEGEK_H
#define RETEGEK_H

#include <string>
#include <string_view>
#include <vector>

#include "png.h"
#include "svg.h"
#include "tervadat.h"

// "#rrggbb" of a palette colour, for the key's swatches.
std::string szinKod(const PalettaSzin& sz);

// <image id=... x y width height href="data:image/png;base64,..."> over the grid's cells,
// scaled without smoothing, so that each cell is a sharp square; `uri` the raster's
// pngAdatUri.
void raszterReteg(SvgIro& svg, std::string_view id, const Racs& racs, const std::string& uri);

// <g id=...> of an invisible but hoverable <rect> with its <title> for each coarse cell
// that the plan gives (those that hold a point).
void durvaRacsReteg(SvgIro& svg, std::string_view id, const std::vector<DurvaCella>& cellak);

#endif  // RETEGEK_H
