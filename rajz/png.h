// A palette PNG of an index raster, small enough to embed in the picture as a data: URI.
// Only the container is written here (signature, IHDR, PLTE, tRNS, IDAT, IEND); zlib does
// the compression and the checksums.
#ifndef PNG_H
#define PNG_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// The fewest bits a pixel (1, 2, 4 or 8) that tell `szinDarab` palette entries apart.
int pngBitMelyseg(std::size_t szinDarab);

// The PNG file's bytes. The palette holds 1 to 256 entries and every index names one of
// them, the raster is at least one pixel each way; otherwise std::invalid_argument.
// Opacity goes into tRNS, left out when every entry is opaque.
std::string palettasPng(const IndexKep& kep, const std::vector<PalettaSzin>& paletta);

// Bytes in base64 with padding (RFC 4648), as a data: URI carries them.
std::string base64(std::string_view bajtok);

// "data:image/png;base64,..." of palettasPng.
std::string pngAdatUri(const IndexKep& kep, const std::vector<PalettaSzin>& paletta);

#endif  // PNG_H
