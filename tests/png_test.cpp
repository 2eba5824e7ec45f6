// Unit tests of the palette PNG: the file is read back here chunk by chunk (checksums
// with zlib's crc32, the data with its uncompress), and its header, palette, opacity and
// pixels must come back as given; and base64 against RFC 4648's examples.
#include "png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// PNG stores its numbers with the high byte first, so each step shifts what has been read up by
// eight bits: 00 00 01 90 gives 400. A position past the end makes at() throw, which fails the
// test.
std::uint32_t negyBajt(const std::string& s, std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // Without the cast a byte of 0x80 or more could be negative where char is signed, and its
        // sign bits would overwrite the bytes already read.
        v = v << 8 | static_cast<unsigned char>(s.at(i + k));
    }
    return v;
}

// What the test reads back from a PNG file.
struct Beolvasott {
    std::vector<std::string> tipusok;  // the chunk types in order
    std::size_t szelesseg = 0;
    std::size_t magassag = 0;
    int bitek = 0;
    int szinTipus = 0;
    std::string tobbi;  // compression, filter and interlace bytes
    // Opaque until the tRNS bytes, if there are some, are laid over it.
    std::vector<PalettaSzin> paletta;
    bool vanAttetszo = false;
    // Kept apart from the palette, which can't show how many opacities the file really held.
    std::size_t attetszoHossz = 0;
    IndexKep kep;
};

// Reads the chunks, checking each checksum, then inflates the scanlines and unpacks them.
Beolvasott beolvas(const std::string& png) {
    Beolvasott b;
    const std::string alairas("\x89PNG\r\n\x1a\n", 8);
    EXPECT_EQ(png.substr(0, 8), alairas);
    std::string attetszo;
    std::string adat;
    std::size_t i = 8;
    while (i < png.size()) {
        const std::uint32_t hossz = negyBajt(png, i);
        const std::string tipus = png.substr(i + 4, 4);
        const std::string tartalom = png.substr(i + 8, hossz);
        // The checksum covers the type and the data but not the length field, so it starts 4 bytes
        // into the chunk and runs over 4 + hossz bytes.
        const auto* bajtok = reinterpret_cast<const Bytef*>(png.data() + i + 4);
        EXPECT_EQ(negyBajt(png, i + 8 + hossz), crc32(0, bajtok, 4 + hossz)) << tipus;
        b.tipusok.push_back(tipus);
        if (tipus == "IHDR") {
            b.szelesseg = negyBajt(tartalom, 0);
            b.magassag = negyBajt(tartalom, 4);
            b.bitek = static_cast<unsigned char>(tartalom.at(8));
            b.szinTipus = static_cast<unsigned char>(tartalom.at(9));
            // Taken to the end of the chunk, so a header longer than 13 bytes also fails the
            // comparison with three zeros.
            b.tobbi = tartalom.substr(10);
        } else if (tipus == "PLTE") {
            for (std::size_t k = 0; k + 3 <= tartalom.size(); k += 3) {
                b.paletta.push_back({static_cast<std::uint8_t>(tartalom[k]),
                                     static_cast<std::uint8_t>(tartalom[k + 1]),
                                     static_cast<std::uint8_t>(tartalom[k + 2]), 255});
            }
        } else if (tipus == "tRNS") {
            b.vanAttetszo = true;
            attetszo = tartalom;
        } else if (tipus == "IDAT") {
            // Several IDAT chunks form one zlib stream, so they are joined before inflating.
            adat += tartalom;
        }
        // Length, type and checksum take 4 bytes each beside the data.
        i += 12 + hossz;
    }
    EXPECT_EQ(i, png.size());
    b.attetszoHossz = attetszo.size();
    // An entry beyond the end of tRNS is opaque by the PNG standard, so it keeps its 255.
    for (std::size_t k = 0; k < attetszo.size() && k < b.paletta.size(); ++k) {
        b.paletta[k].a = static_cast<std::uint8_t>(attetszo[k]);
    }

    const std::size_t bitek = static_cast<std::size_t>(b.bitek);
    // Rows start on whole bytes: 9 pixels of 2 bits are 18 bits, which take 3 bytes. The filter
    // byte in front of each row is counted separately, as the + 1 below.
    const std::size_t sorHossz = (b.szelesseg * bitek + 7) / 8;
    std::string nyers(b.magassag * (sorHossz + 1), '\0');
    // Holds the room available going in and the bytes written coming out. Too much data makes
    // uncompress fail, and too little shows in the length check after it.
    uLongf nyersHossz = static_cast<uLongf>(nyers.size());
    EXPECT_EQ(
        uncompress(reinterpret_cast<Bytef*>(&nyers[0]), &nyersHossz,
                   reinterpret_cast<const Bytef*>(adat.data()), static_cast<uLong>(adat.size())),
        Z_OK);
    EXPECT_EQ(nyersHossz, nyers.size());
    b.kep = IndexKep(b.szelesseg, b.magassag);
    const unsigned maszk = (1U << bitek) - 1;
    for (std::size_t y = 0; y < b.magassag; ++y) {
        const std::size_t sor = y * (sorHossz + 1);
        // Filter 0 leaves the bytes as they are, which the unpacking below relies on, since it
        // undoes no filter.
        EXPECT_EQ(nyers[sor], '\0') << "filter of row " << y;
        for (std::size_t x = 0; x < b.szelesseg; ++x) {
            const std::size_t bit = x * bitek;
            const auto bajt = static_cast<unsigned char>(nyers[sor + 1 + bit / 8]);
            // The leftmost pixel sits in the highest bits. With 2 bits per pixel, x = 5 starts at
            // bit 10, which is bit 2 of byte 1, so the shift is 8 - 2 - 2 = 4. The depth divides
            // 8, so no pixel straddles two bytes.
            b.kep.at(x, y) = static_cast<std::uint8_t>(bajt >> (8 - bitek - bit % 8) & maszk);
        }
    }
    return b;
}

TEST(PngTest, HeaderPaletteOpacityAndPixelsComeBack) {
    struct Eset {
        std::size_t w;
        std::size_t h;
        std::size_t szinek;
        int bitek;
    };
    // Palette sizes on both sides of each bit depth, widths that leave part of a byte.
    const Eset esetek[] = {{1, 1, 1, 1},   {3, 2, 2, 1},   {9, 4, 3, 2},     {17, 5, 4, 2},
                           {5, 7, 5, 4},   {13, 3, 16, 4}, {7, 7, 17, 8},    {33, 9, 256, 8},
                           {400, 1, 9, 4}, {1, 300, 2, 1}, {401, 399, 16, 4}};
    // A fixed seed gives the same palettes and pixels on every run.
    std::mt19937 veletlen(16);
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h) + ", " +
                     std::to_string(e.szinek) + " colours");
        std::vector<PalettaSzin> paletta;
        for (std::size_t k = 0; k < e.szinek; ++k) {
            paletta.push_back({static_cast<std::uint8_t>(veletlen()),
                               static_cast<std::uint8_t>(veletlen()),
                               static_cast<std::uint8_t>(veletlen()),
                               static_cast<std::uint8_t>(k % 3 == 0 ? 255 : veletlen())});
        }
        IndexKep kep(e.w, e.h);
        for (std::uint8_t& i : kep.keppontok) {
            i = static_cast<std::uint8_t>(veletlen() % e.szinek);
        }
        // Makes sure the highest index occurs: with 17 colours that is 16, which 4 bits could not
        // hold.
        kep.keppontok.back() = static_cast<std::uint8_t>(e.szinek - 1);

        // PNG allows indexes of 1, 2, 4 or 8 bits, so 5 colours, which need 3 bits, take 4.
        EXPECT_EQ(pngBitMelyseg(e.szinek), e.bitek);
        const Beolvasott b = beolvas(*palettasPng(kep, paletta));
        EXPECT_EQ(b.szelesseg, e.w);
        EXPECT_EQ(b.magassag, e.h);
        EXPECT_EQ(b.bitek, e.bitek);
        // Colour type 3 means pixels that are palette indexes.
        EXPECT_EQ(b.szinTipus, 3);
        EXPECT_EQ(b.tobbi, std::string(3, '\0'));
        EXPECT_EQ(b.paletta, paletta);
        EXPECT_EQ(b.kep.keppontok, kep.keppontok);
        // A palette that came out fully opaque, as the one-colour case does, has no tRNS. Where
        // there is one, it must stand between PLTE and IDAT.
        const std::vector<std::string> sorrend =
            b.vanAttetszo ? std::vector<std::string>{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}
                          : std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"};
        EXPECT_EQ(b.tipusok, sorrend);
    }
}

TEST(PngTest, OpacityIsWrittenOnlyUpToTheLastTranslucentEntry) {
    IndexKep kep(2, 2);
    kep.keppontok = {0, 1, 2, 3};
    std::vector<PalettaSzin> paletta{{1, 2, 3, 255}, {4, 5, 6, 0}, {7, 8, 9, 255}, {0, 0, 0, 255}};
    Beolvasott b = beolvas(*palettasPng(kep, paletta));
    EXPECT_TRUE(b.vanAttetszo);
    // Opacities are matched to entries by position, so opaque entry 0 must be written to reach
    // entry 1, while entries 2 and 3 can be left out.
    EXPECT_EQ(b.attetszoHossz, 2U);
    EXPECT_EQ(b.paletta, paletta);

    paletta[1].a = 255;
    b = beolvas(*palettasPng(kep, paletta));
    EXPECT_FALSE(b.vanAttetszo);
    EXPECT_EQ(b.paletta, paletta);
}

// A raster that no PNG can hold is refused with the error of a bad argument.
void elutasitva(const Eredmeny<std::string>& png) {
    // Returns from this helper if a PNG was made, so hiba() is asked only of a failure.
    ASSERT_FALSE(png);
    EXPECT_EQ(png.hiba().kod, std::errc::invalid_argument);
}

TEST(PngTest, WhatAPngCannotHoldIsRefused) {
    const std::vector<PalettaSzin> ketSzin(2);
    IndexKep kep(2, 1);
    kep.keppontok = {0, 2};  // names a third colour
    elutasitva(palettasPng(kep, ketSzin));
    elutasitva(palettasPng(IndexKep(0, 3), ketSzin));
    elutasitva(palettasPng(IndexKep(3, 0), ketSzin));
    elutasitva(palettasPng(IndexKep(1, 1), {}));
    // A one-byte index can name at most 256 entries.
    elutasitva(palettasPng(IndexKep(1, 1), std::vector<PalettaSzin>(257)));
    IndexKep csonka(2, 2);
    // Leaves three pixels in a raster that claims 2 x 2.
    csonka.keppontok.pop_back();
    elutasitva(palettasPng(csonka, ketSzin));
}

TEST(PngTest, LargeUniformRasterCompressesToLittle) {
    IndexKep kep(400, 400);
    // Nine colours take 4 bits, so the scanlines are 400 rows of 200 + 1 bytes, 80400 in all
    // before compression.
    const std::string png = *palettasPng(kep, std::vector<PalettaSzin>(9));
    EXPECT_LT(png.size(), 1000U);
    EXPECT_EQ(beolvas(png).kep.keppontok, kep.keppontok);
}

TEST(PngTest, Base64AsRfc4648) {
    struct Eset {
        std::string be;
        std::string ki;
    };
    // The lengths cover each remainder modulo 3, which decides the padding. The strings with zero
    // bytes give their length, as they would otherwise end at the first zero.
    const Eset esetek[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\xfd\x00\x3e\x3f", 6), "//79AD4/"},
        {std::string("\x00", 1), "AA=="},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.ki);
        EXPECT_EQ(base64(e.be), e.ki);
    }
}

TEST(PngTest, DataUriCarriesThePngInBase64) {
    IndexKep kep(3, 1);
    kep.keppontok = {0, 1, 0};
    const std::vector<PalettaSzin> paletta{{0, 0, 0, 0}, {255, 0, 0, 255}};
    // Encoding twice must give the same bytes for this to hold. The PNG and the base64 themselves
    // are checked by the tests above.
    EXPECT_EQ(*pngAdatUri(kep, paletta),
              "data:image/png;base64," + base64(*palettasPng(kep, paletta)));
}

}  // namespace
