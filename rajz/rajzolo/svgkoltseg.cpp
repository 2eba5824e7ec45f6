// The SVG's bytes by kind of mark.
#include "svgkoltseg.h"

#include "raszter.h"

namespace {

// The bits a cell takes in the PNG: both palettes, with the transparent entry of an empty
// cell, fit four bits, the PNG's depth for up to 16 entries.
constexpr std::size_t raszterBit = 4;
static_assert(surusegOsztalyDarab + 1 <= std::size_t{1} << raszterBit,
              "the density's classes and the empty cell within a cell's bits");
static_assert(kodSzintDarab + 1 <= std::size_t{1} << raszterBit,
              "the haze's levels and the empty cell within a cell's bits");

// An embedded raster at most: its rows filtered, a filter byte and four bits a cell each,
// which deflate never makes more than some bytes longer (the zlib stream's stored blocks,
// the PNG's chunks and palette), and base64 a third more.
constexpr std::size_t raszterSzurt = raszterOldal * (1 + raszterOldal * raszterBit / 8);
constexpr std::size_t pngTobblet = 400;
constexpr std::size_t raszterBajt = 108000;
static_assert((raszterSzurt + pngTobblet + 2) / 3 * 4 <= raszterBajt,
              "a raster of the whole plot within what the budget pays for it");

}  // namespace

// Frame, ticks, key, caption, answer, smallest circle; a name is written whole twice
// (title and caption's hover), escaped at worst fivefold.
std::size_t SvgKoltseg::alap(std::size_t nevBajt) const {
    return 20000 + 10 * nevBajt;
}

// A titled dot.
std::size_t SvgKoltseg::pontJel() const {
    return 95;
}

// A titled outline, its centre cross, its number.
std::size_t SvgKoltseg::korvonal() const {
    return 330;
}

// An outline's white casing over the density: two arcs.
std::size_t SvgKoltseg::tok() const {
    return 50;
}

// A titled dashed line and ring to a first point outside, with the number.
std::size_t SvgKoltseg::kivulJel() const {
    return 330;
}

// A titled dot with its second line measured 116 bytes on average over 705 of them from
// six-digit data, and is 155 at most with two shortest forms of 24 characters.
std::size_t SvgKoltseg::kiemeltPont() const {
    return 160;
}

// An unpainted <circle> with its centre, radius and <title>.
std::size_t SvgKoltseg::talalat() const {
    return 64;
}

std::size_t SvgKoltseg::raszter() const {
    return raszterBajt;
}

// A coarse hover cell, at most a titled <rect>.
std::size_t SvgKoltseg::durvaCella() const {
    return 170;
}
