// Names shown safely: control bytes and bytes that are not UTF-8 written visibly.
#include "lathato.h"

#include <cstddef>

#include "utf8.h"

namespace {

void hexaIr(std::string& ki, unsigned char c) {
    const char* const jegyek = "0123456789abcdef";
    ki += "\\x";
    ki += jegyek[c >> 4];
    ki += jegyek[c & 0x0F];
}

void egyBajtIr(std::string& ki, unsigned char c) {
    switch (c) {
        case '\n':
            ki += "\\n";
            break;
        case '\t':
            ki += "\\t";
            break;
        case '\r':
            ki += "\\r";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                hexaIr(ki, c);
            } else {
                ki += static_cast<char>(c);
            }
    }
}

// The bidirectional controls, U+061C, U+200E and U+200F, U+202A to U+202E and U+2066 to
// U+2069: in a name they reorder what the terminal shows around them.
bool iranyVezerlo(std::string_view szoveg, std::size_t i, std::size_t n) {
    // U+061C, the Arabic letter mark.
    if (n == 2) {
        return static_cast<unsigned char>(szoveg[i]) == 0xD8 &&
               static_cast<unsigned char>(szoveg[i + 1]) == 0x9C;
    }
    if (n != 3 || static_cast<unsigned char>(szoveg[i]) != 0xE2) {
        return false;
    }
    const auto masodik = static_cast<unsigned char>(szoveg[i + 1]);
    const auto harmadik = static_cast<unsigned char>(szoveg[i + 2]);
    return (masodik == 0x80 &&
            (harmadik == 0x8E || harmadik == 0x8F || (harmadik >= 0xAA && harmadik <= 0xAE))) ||
           (masodik == 0x81 && harmadik >= 0xA6 && harmadik <= 0xA9);
}

}  // namespace

std::string lathato(std::string_view szoveg) {
    std::string ki;
    ki.reserve(szoveg.size());
    std::size_t i = 0;
    while (i < szoveg.size()) {
        const std::size_t n = utf8Hossz(szoveg, i);
        // U+0080 to U+009F are controls too: a terminal may take U+009B for an escape.
        const bool c1 = n == 2 && static_cast<unsigned char>(szoveg[i]) == 0xC2 &&
                        static_cast<unsigned char>(szoveg[i + 1]) < 0xA0;
        // A single byte, ASCII or not UTF-8, is shown as egyBajtIr decides; a control
        // character of several bytes, byte by byte.
        if (n <= 1 || c1 || iranyVezerlo(szoveg, i, n)) {
            const std::size_t bajtok = n == 0 ? 1 : n;
            for (std::size_t j = 0; j < bajtok; ++j) {
                egyBajtIr(ki, static_cast<unsigned char>(szoveg[i + j]));
            }
            i += bajtok;
        } else {
            ki.append(szoveg.substr(i, n));
            i += n;
        }
    }
    return ki;
}
