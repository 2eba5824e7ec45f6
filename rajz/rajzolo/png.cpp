// Palette PNG container over zlib's deflate and crc32, and base64 for the data: URI.
#include "png.h"

#include <zlib.h>

#include <optional>
#include <utility>

namespace {

constexpr unsigned char alairas[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t legnagyobbOldal = 0x7FFFFFFF;  // PNG's limit of a width or height
constexpr std::uint8_t palettaTipus = 3;             // colour type: indexed

// Most significant byte first, the order PNG wants, made by shifts so that the machine's own byte
// order plays no part: 300 is written as 00 00 01 2C.
void negyBajt(std::string& ki, std::uint32_t v) {
    ki.push_back(static_cast<char>(v >> 24 & 0xFFU));
    ki.push_back(static_cast<char>(v >> 16 & 0xFFU));
    ki.push_back(static_cast<char>(v >> 8 & 0xFFU));
    ki.push_back(static_cast<char>(v & 0xFFU));
}

// length, type, data, and the CRC-32 of type and data.
void darab(std::string& ki, const char (&tipus)[5], const std::string& adat) {
    // The length counts the data alone, without the type or the CRC.
    negyBajt(ki, static_cast<std::uint32_t>(adat.size()));
    // An offset rather than a pointer, since the appends that follow may move the string's buffer.
    const std::size_t kezdet = ki.size();
    ki.append(tipus, 4);
    ki += adat;
    const auto* bajtok = reinterpret_cast<const Bytef*>(ki.data() + kezdet);
    negyBajt(ki, static_cast<std::uint32_t>(crc32(0, bajtok, static_cast<uInt>(4 + adat.size()))));
}

// Stateless: it only turns zlib's return codes into text, through zError.
class ZlibKategoria : public std::error_category {
public:
    const char* name() const noexcept override { return "zlib"; }
    std::string message(int kod) const override { return zError(kod); }
};

Hiba rosszBemenet(const char* mi) {
    return {std::make_error_code(std::errc::invalid_argument), mi};
}

// What makes the raster no PNG, if anything does.
std::optional<Hiba> ellenoriz(const IndexKep& kep, const std::vector<PalettaSzin>& paletta) {
    if (paletta.empty() || paletta.size() > 256) {
        return rosszBemenet("palettasPng: a paletta 1-256 szinu");
    }
    // Both sides are bounded before they are multiplied, so that the product cannot wrap in a
    // 64-bit size_t; the bound also lets palettasPng narrow them to 32 bits without loss.
    if (kep.szelesseg == 0 || kep.magassag == 0 || kep.szelesseg > legnagyobbOldal ||
        kep.magassag > legnagyobbOldal || kep.keppontok.size() != kep.szelesseg * kep.magassag) {
        return rosszBemenet("palettasPng: a kep merete hibas");
    }
    // An index below the palette's size fits in the bits that pngBitMelyseg picks, so in sorok no
    // pixel can spill into its neighbour's bits.
    for (const std::uint8_t i : kep.keppontok) {
        if (i >= paletta.size()) {
            return rosszBemenet("palettasPng: index a palettan kivul");
        }
    }
    return std::nullopt;
}

// The scanlines: a filter byte (none) and the row's indices packed from the high bits.
std::string sorok(const IndexKep& kep, int bitek) {
    const std::size_t bitSzam = static_cast<std::size_t>(bitek);
    // Rounded up to whole bytes, as each row starts on a byte of its own: 5 pixels of 2 bits are
    // 10 bits, so 2 bytes.
    const std::size_t sorHossz = (kep.szelesseg * bitSzam + 7) / 8;
    // The zero fill does three jobs: it sets each row's filter byte to 0 (none), lets the loop OR
    // pixels in, and leaves the unused bits at a row's end zero.
    std::string ki(kep.magassag * (1 + sorHossz), '\0');
    for (std::size_t y = 0; y < kep.magassag; ++y) {
        auto* sor = reinterpret_cast<unsigned char*>(&ki[y * (1 + sorHossz) + 1]);
        for (std::size_t x = 0; x < kep.szelesseg; ++x) {
            const std::size_t bit = x * bitSzam;
            // The leftmost pixel takes the highest bits: at 2 bits a pixel, x = 1 starts at bit 2
            // and is shifted by 8 - 2 - 2 = 4. At 8 bits the shift is 0.
            const unsigned eltolas = static_cast<unsigned>(8 - bitSzam - bit % 8);
            sor[bit / 8] = static_cast<unsigned char>(sor[bit / 8] | kep.at(x, y) << eltolas);
        }
    }
    return ki;
}

Eredmeny<std::string> tomorit(const std::string& nyers) {
    // The worst case for this input, so the buffer suffices. compress2 reads hossz as the room
    // available and overwrites it with the length written, to which ki is then cut.
    uLongf hossz = compressBound(static_cast<uLong>(nyers.size()));
    std::string ki(hossz, '\0');
    const int eredmeny = compress2(reinterpret_cast<Bytef*>(&ki[0]), &hossz,
                                   reinterpret_cast<const Bytef*>(nyers.data()),
                                   static_cast<uLong>(nyers.size()), Z_BEST_COMPRESSION);
    if (eredmeny != Z_OK) {
        return Hiba{{eredmeny, zlibKategoria()}, "palettasPng: a zlib nem tomoritett"};
    }
    ki.resize(hossz);
    return ki;
}

}  // namespace

const std::error_category& zlibKategoria() {
    // One shared object, because std::error_category compares by address: a second instance would
    // make equal codes differ.
    static const ZlibKategoria kategoria;
    return kategoria;
}

int pngBitMelyseg(std::size_t szinDarab) {
    // Doubling visits only the depths PNG allows: 5 colours pass 1 and 2 bits (room for 2 and 4)
    // and stop at 4. It ends at 8 whatever the count; ellenoriz refuses palettes above 256.
    int bitek = 1;
    while (bitek < 8 && szinDarab > std::size_t{1} << bitek) {
        bitek *= 2;
    }
    return bitek;
}

Eredmeny<std::string> palettasPng(const IndexKep& kep, const std::vector<PalettaSzin>& paletta) {
    if (std::optional<Hiba> hiba = ellenoriz(kep, paletta)) {
        return std::move(*hiba);
    }
    const int bitek = pngBitMelyseg(paletta.size());

    std::string fej;
    negyBajt(fej, static_cast<std::uint32_t>(kep.szelesseg));
    negyBajt(fej, static_cast<std::uint32_t>(kep.magassag));
    fej.push_back(static_cast<char>(bitek));
    fej.push_back(static_cast<char>(palettaTipus));
    fej.append(3, '\0');  // deflate, adaptive filtering, no interlace

    std::string szinek;
    std::string attetszo;
    std::size_t utolsoAttetszo = 0;  // tRNS may stop after its last entry below 255
    for (std::size_t i = 0; i < paletta.size(); ++i) {
        const PalettaSzin& sz = paletta[i];
        szinek.push_back(static_cast<char>(sz.r));
        szinek.push_back(static_cast<char>(sz.g));
        szinek.push_back(static_cast<char>(sz.b));
        attetszo.push_back(static_cast<char>(sz.a));
        if (sz.a != 255) {
            utolsoAttetszo = i + 1;
        }
    }
    // Entries past the end of tRNS count as opaque: alphas 255, 0, 255 keep the first two, and an
    // all-opaque palette keeps none, so the chunk is left out.
    attetszo.resize(utolsoAttetszo);

    std::string ki(reinterpret_cast<const char*>(alairas), sizeof alairas);
    // The order is PNG's: IHDR first, PLTE before tRNS, both before IDAT, and IEND last.
    darab(ki, "IHDR", fej);
    darab(ki, "PLTE", szinek);
    if (!attetszo.empty()) {
        darab(ki, "tRNS", attetszo);
    }
    Eredmeny<std::string> tomoritett = tomorit(sorok(kep, bitek));
    if (!tomoritett) {
        return tomoritett;
    }
    darab(ki, "IDAT", *tomoritett);
    darab(ki, "IEND", "");
    return ki;
}

std::string base64(std::string_view bajtok) {
    static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string ki;
    ki.reserve((bajtok.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto bajt = [&](std::size_t j) {
        // Through unsigned char, since a negative char would be sign-extended and spoil the bits
        // of its neighbours.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bajtok[j]));
    };
    for (; i + 3 <= bajtok.size(); i += 3) {
        // Three bytes make 24 bits, read off as four sixes from the top: "Man" gives "TWFu".
        const std::uint32_t v = bajt(i) << 16 | bajt(i + 1) << 8 | bajt(i + 2);
        for (int k = 18; k >= 0; k -= 6) {
            ki.push_back(abc[v >> k & 0x3FU]);
        }
    }
    const std::size_t maradek = bajtok.size() - i;
    if (maradek > 0) {
        // Missing bytes count as zero bits and "=" fills the group to four characters: "M" gives
        // "TQ==", "Ma" gives "TWE=".
        const std::uint32_t v = bajt(i) << 16 | (maradek == 2 ? bajt(i + 1) << 8 : 0);
        ki.push_back(abc[v >> 18 & 0x3FU]);
        ki.push_back(abc[v >> 12 & 0x3FU]);
        ki.push_back(maradek == 2 ? abc[v >> 6 & 0x3FU] : '=');
        ki.push_back('=');
    }
    return ki;
}

Eredmeny<std::string> pngAdatUri(const IndexKep& kep, const std::vector<PalettaSzin>& paletta) {
    Eredmeny<std::string> png = palettasPng(kep, paletta);
    if (!png) {
        return png;
    }
    return "data:image/png;base64," + base64(*png);
}
