// The length of a well-formed UTF-8 sequence.
#include "utf8.h"

namespace {

// Whether s has at position i a continuation byte from also to felso.
bool folytatas(std::string_view s, std::size_t i, unsigned char also = 0x80,
               unsigned char felso = 0xBF) {
    if (i >= s.size()) {
        return false;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    return c >= also && c <= felso;
}

}  // namespace

// The second byte's range rules out overlong forms, UTF-16 surrogates and values beyond
// U+10FFFF; 0xC0, 0xC1 and 0xF5 to 0xFF lead nothing well-formed.
std::size_t utf8Hossz(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        return 1;
    }
    if (c >= 0xC2 && c <= 0xDF) {
        return folytatas(s, i + 1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char also = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char felso = c == 0xED ? 0x9F : 0xBF;
        return folytatas(s, i + 1, also, felso) && folytatas(s, i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char also = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char felso = c == 0xF4 ? 0x8F : 0xBF;
        return folytatas(s, i + 1, also, felso) && folytatas(s, i + 2) && folytatas(s, i + 3) ? 4
                                                                                              : 0;
    }
    return 0;
}
