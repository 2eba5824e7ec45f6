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

#include "hiba.h"
#include "indexkep.h"

// The fewest bits a pixel (1, 2, 4 or 8) that tell `szinDarab` palette entries apart.
int pngBitMelyseg(std::size_t szinDarab);

// The PNG file's bytes. The palette holds 1 to 256 entries and every index names one of
// them, the raster is at least one pixel each way; otherwise the error is
// std::errc::invalid_argument. zlib's failure is its own code (zlibKategoria()).
// Opacity goes into tRNS, left out when every entry is opaque.
Eredmeny<std::string> palettasPng(const IndexKep& kep, const std::vector<PalettaSzin>& paletta);

// zlib's codes, with its words for them.
const std::error_category& zlibKategoria();

// Bytes in base64 with padding (RFC 4648), as a data: URI carries them.
std::string base64(std::string_view bajtok);

// "data:image/png;base64,..." of palettasPng, or its error.
Eredmeny<std::string> pngAdatUri(const IndexKep& kep, const std::vector<PalettaSzin>& paletta);

#endif  // PNG_H
