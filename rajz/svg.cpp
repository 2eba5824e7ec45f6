// The SVG writer and its XML escaping.
#include "svg.h"

#include <charconv>
#include <utility>

namespace {

// Writes SVG markup into a growing body string, checking and escaping attribute values and text on
// the way. The root start tag is kept apart, so that the picture's size can be set again after the
// body is written, and kesz() puts the two together. Opening and closing share a stack of element
// names, which supplies the end tags and lets kesz() close whatever remains, innermost first.
const char* const helyettesito = "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER

// Length of the well-formed UTF-8 sequence at the start of s that XML 1.0 allows, or 0.
std::size_t utf8Hossz(std::string_view s) {
    // Reads the first byte unchecked below, so s must not be empty; the loop in xmlSzoveg() sees
    // to that.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The length is tested before the byte is read, so a sequence cut off by the end of the text
    // counts as malformed.
    const auto folytatas = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char c = b(0);
    if (c < 0x80) {
        return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
    }
    // C0 and C1 could only begin overlong forms of ASCII; they and stray continuation bytes fall
    // through to the final 0.
    if (c >= 0xC2 && c <= 0xDF) {
        return folytatas(1) ? 2 : 0;
    }
    if (c >= 0xE0 && c <= 0xEF && folytatas(1) && folytatas(2)) {
        // Three bytes are needed from U+0800 on, which is E0 A0 80; a smaller second byte after E0
        // encodes what fits in two.
        const bool tulRovid = c == 0xE0 && b(1) < 0xA0;                      // overlong
        const bool helyettes = c == 0xED && b(1) >= 0xA0;                    // UTF-16 surrogates
        const bool nemKarakter = c == 0xEF && b(1) == 0xBF && b(2) >= 0xBE;  // U+FFFE, U+FFFF
        return (tulRovid || helyettes || nemKarakter) ? 0 : 3;
    }
    if (c >= 0xF0 && c <= 0xF4 && folytatas(1) && folytatas(2) && folytatas(3)) {
        const bool tulRovid = c == 0xF0 && b(1) < 0x90;
        // The last code point, U+10FFFF, is F4 8F BF BF, so a second byte of 0x90 or more goes
        // beyond Unicode.
        const bool tulNagy = c == 0xF4 && b(1) >= 0x90;
        return (tulRovid || tulNagy) ? 0 : 4;
    }
    return 0;
}

}  // namespace

std::string SvgIro::xmlSzoveg(std::string_view szoveg) {
    std::string ki;
    ki.reserve(szoveg.size());
    std::size_t i = 0;
    while (i < szoveg.size()) {
        const std::size_t n = utf8Hossz(szoveg.substr(i));
        if (n == 0) {
            ki += helyettesito;
            // Only one byte is skipped, so that markup after a broken sequence is still escaped:
            // E2 82 followed by '<' gives two U+FFFD and then the reference for '<'.
            ++i;
            continue;
        }
        // The first byte alone decides: the five characters are ASCII, and no longer UTF-8
        // sequence starts with an ASCII byte.
        switch (szoveg[i]) {
            case '<':
                ki += "&lt;";
                break;
            case '>':
                ki += "&gt;";
                break;
            case '&':
                ki += "&amp;";
                break;
            case '"':
                ki += "&quot;";
                break;
            case '\'':
                ki += "&apos;";
                break;
            default:
                ki.append(szoveg.substr(i, n));
        }
        i += n;
    }
    return ki;
}

SvgIro::SvgIro(double szelesseg, double magassag) {
    meret(szelesseg, magassag);
    nyitott_.emplace_back("svg");
}

void SvgIro::meret(double szelesseg, double magassag) {
    const std::string sz = oldalSzam(szelesseg);
    const std::string m = oldalSzam(magassag);
    const std::string doboz = "0 0 " + sz + " " + m;
    // Parks the body in fej_, because nyit() can only append to szoveg_; the old head that lands
    // there is overwritten next.
    std::swap(szoveg_, fej_);
    szoveg_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    nyit("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"width", sz},
                 {"height", m},
                 {"viewBox", doboz}});
    nyitott_.pop_back();
    std::swap(szoveg_, fej_);
}

void SvgIro::kezdet(std::string_view nev, Jellemzok jellemzok) {
    szoveg_ += '<';
    szoveg_ += nev;
    for (const auto& [kulcs, ertek] : jellemzok) {
        szoveg_ += ' ';
        szoveg_ += kulcs;
        szoveg_ += "=\"";
        szoveg_ += xmlSzoveg(ertek);
        szoveg_ += '"';
    }
}

void SvgIro::nyit(std::string_view nev, Jellemzok jellemzok) {
    kezdet(nev, jellemzok);
    szoveg_ += ">\n";
    nyitott_.emplace_back(nev);
}

void SvgIro::zar() {
    szoveg_ += "</";
    // Needs an open element: back() and pop_back() on an empty vector are undefined.
    szoveg_ += nyitott_.back();
    szoveg_ += ">\n";
    nyitott_.pop_back();
}

void SvgIro::elem(std::string_view nev, Jellemzok jellemzok) {
    kezdet(nev, jellemzok);
    szoveg_ += "/>\n";
}

void SvgIro::szovegElem(std::string_view nev, Jellemzok jellemzok, std::string_view szoveg) {
    kezdet(nev, jellemzok);
    szoveg_ += '>';
    szoveg_ += xmlSzoveg(szoveg);
    szoveg_ += "</";
    szoveg_ += nev;
    szoveg_ += ">\n";
}

std::string SvgIro::kesz() {
    while (!nyitott_.empty()) {
        zar();
    }
    return fej_ + szoveg_;
}

std::string oldalSzam(double v) {
    char jegyek[64];
    const char* vege =
        std::to_chars(jegyek, jegyek + sizeof jegyek, v, std::chars_format::fixed, 1).ptr;
    std::string ki(jegyek, static_cast<std::size_t>(vege - jegyek));
    // The size test keeps the subtraction from wrapping on a very short text. 12.04 becomes "12.0"
    // and then "12", while 12.5 stays whole.
    if (ki.size() > 2 && ki.compare(ki.size() - 2, 2, ".0") == 0) {
        ki.resize(ki.size() - 2);
    }
    if (ki == "-0") {
        ki = "0";
    }
    return ki;
}
