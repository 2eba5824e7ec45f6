// The points as a density: counts per small cell of the plot area, shaded by logarithmic
// classes, and a coarse grid of counts for the cells' hover texts. Used when the points
// are too many to draw one by one.
#ifndef SURUSEG_H
#define SURUSEG_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Pont.h"
#include "elrendezes.h"
#include "indexkep.h"
#include "tervadat.h"

// Counts the drawable points of the list on the grid; points that the mapping puts
// outside it (none, for a mapping fitted to them) are counted as left out.
Suruseg surusegSzamol(const std::vector<Pont>& pontok, const Lekepezes& m, const Racs& racs);

// At most `legfeljebb` (1 to 7) classes of counts up to `legtobb`, logarithmic: 1, 2-3,
// 4-7, ... while powers of two fit, otherwise bounds spaced evenly in the logarithm and
// rounded to two significant digits. The first class holds the single points and has a
// colour that stays visible on white; light is few, dark is many (viridis, which
// colour-blind readers tell apart by lightness alone). No classes when legtobb is 0.
// With a typical count, the counts within twice its square root of it (how far uniform
// data's cells spread about their mean) share one class, so that a boundary at the typical
// count does not turn even data into a speckle of two; not when that band reaches down
// to 1, whose class stays the single points'.
std::vector<SurusegOsztaly> surusegOsztalyok(std::uint32_t legtobb, std::size_t legfeljebb = 7,
                                             std::uint32_t jellemzo = 0);

// The typical count of a density: the median of the cells that hold a point, 0 for none.
std::uint32_t jellemzoDarab(const Suruseg& s);

// The class of a count of at least 1.
std::size_t osztalyIndex(const std::vector<SurusegOsztaly>& osztalyok, std::uint32_t darab);

// The density as palette indices: 0 for an empty cell, 1 + the class otherwise; and the
// palette that goes with it (entry 0 transparent).
IndexKep surusegKep(const Suruseg& s, const std::vector<SurusegOsztaly>& osztalyok);
std::vector<PalettaSzin> surusegPaletta(const std::vector<SurusegOsztaly>& osztalyok);

// A coarse grid over the same cells, for hover texts: cell (i, j) is made of the fine
// columns [oszlopHatar[i], oszlopHatar[i + 1]) and rows [sorHatar[j], sorHatar[j + 1]),
// so that its count is exactly the sum of theirs.
struct DurvaRacs {
    std::vector<std::size_t> oszlopHatar;
    std::vector<std::size_t> sorHatar;
    std::vector<std::uint64_t> darab;  // row by row from the top

    std::size_t oszlopok() const { return oszlopHatar.size() - 1; }
    std::size_t sorok() const { return sorHatar.size() - 1; }
    std::uint64_t at(std::size_t i, std::size_t j) const { return darab[j * oszlopok() + i]; }
};

// The coarse cells along each side, at most: some 1,600 hovers over the plot, each a
// fortieth of its side, which a pointer finds and the file pays little for.
constexpr std::size_t durvaRacsMeret = 40;

// At most oszlopok x sorok coarse cells (fewer when the fine grid has fewer cells).
DurvaRacs durvaRacs(const Suruseg& s, std::size_t oszlopok = durvaRacsMeret,
                    std::size_t sorok = durvaRacsMeret);

// The plane's interval of a page coordinate range along x or y, for a coarse cell's hover.
// The mapping is linear, so it is found from the plot's edges.
double sikX(const Lekepezes& m, double oldalX);
double sikY(const Lekepezes& m, double oldalY);

#endif  // SURUSEG_H
