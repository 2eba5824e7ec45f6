// A raster of palette indices and its palette's colours: what the plan decides for the
// density and the haze, cell by cell, and the PNG encoder writes as it is.
#ifndef INDEXKEP_H
#define INDEXKEP_H

#include <cstddef>
#include <cstdint>
#include <vector>

// One palette entry: red, green, blue and opacity, 0 to 255 each.
struct PalettaSzin {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const PalettaSzin& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

// A raster of palette indices, row by row from the top.
struct IndexKep {
    std::size_t szelesseg = 0;
    std::size_t magassag = 0;
    std::vector<std::uint8_t> keppontok;

    IndexKep() = default;
    IndexKep(std::size_t w, std::size_t h) : szelesseg(w), magassag(h), keppontok(w * h, 0) {}

    std::uint8_t& at(std::size_t x, std::size_t y) { return keppontok[y * szelesseg + x]; }
    std::uint8_t at(std::size_t x, std::size_t y) const { return keppontok[y * szelesseg + x]; }
};

#endif  // INDEXKEP_H
