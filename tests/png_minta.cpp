// Writes palette PNGs of a fixed pattern into a folder, for png_pil_test.py to read back
// with another decoder: palette entry i is (37 i, 91 i, 13 i) modulo 256, opaque for
// even i and of opacity 5 i modulo 256 for odd i; pixel (x, y) is entry (7 x + 3 y)
// modulo the palette's size. One file minta_N.png for each palette size N given.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "png.h"

namespace {

constexpr std::size_t szelesseg = 23;
constexpr std::size_t magassag = 11;

std::string minta(std::size_t szinek) {
    std::vector<PalettaSzin> paletta;
    for (std::size_t i = 0; i < szinek; ++i) {
        paletta.push_back({static_cast<std::uint8_t>(37 * i % 256),
                           static_cast<std::uint8_t>(91 * i % 256),
                           static_cast<std::uint8_t>(13 * i % 256),
                           static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 5 * i % 256)});
    }
    IndexKep kep(szelesseg, magassag);
    for (std::size_t y = 0; y < magassag; ++y) {
        for (std::size_t x = 0; x < szelesseg; ++x) {
            kep.at(x, y) = static_cast<std::uint8_t>((7 * x + 3 * y) % szinek);
        }
    }
    return *palettasPng(kep, paletta);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: png_minta FOLDER N...\n";
        return 2;
    }
    for (int k = 2; k < argc; ++k) {
        const std::size_t szinek = std::strtoul(argv[k], nullptr, 10);
        std::ofstream ki(std::string(argv[1]) + "/minta_" + argv[k] + ".png", std::ios::binary);
        ki << minta(szinek);
        if (!ki.flush()) {
            std::cerr << "png_minta: cannot write\n";
            return 1;
        }
    }
    return 0;
}
