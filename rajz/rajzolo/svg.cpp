// The SVG writer and its XML escaping.
#include "svg.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "charconv.h"
#include "utf8.h"

namespace {

// Builds an SVG document as text in two strings, the XML declaration and root start tag in fej_
// and the rest in szoveg_, which kesz() joins. Attribute values and character data pass through
// xmlSzoveg(), whereas element and attribute names go out as given. nyitott_ is the stack of open
// element names, the root at its bottom from construction on, so each zar() must answer an earlier
// nyit(). Since the head lies apart from the body, meret() can replace it after elements have been
// written.
const char* const helyettesito = "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER

// Length of the well-formed UTF-8 sequence at position i of s that XML 1.0 allows, or 0:
// of the controls only tab, line feed and carriage return, and neither U+FFFE nor U+FFFF.
std::size_t xmlHossz(std::string_view s, std::size_t i) {
    const std::size_t n = utf8Hossz(s, i);
    const auto b = [&](std::size_t j) { return static_cast<unsigned char>(s[i + j]); };
    // With n at 0 neither test reads a byte, and that 0 is what the function returns.
    const bool vezerlo = n == 1 && b(0) < 0x20 && b(0) != '\t' && b(0) != '\n' && b(0) != '\r';
    // U+FFFE is EF BF BE and U+FFFF is EF BF BF; the replacement character itself ends in BD and
    // stays allowed.
    const bool nemKarakter = n == 3 && b(0) == 0xEF && b(1) == 0xBF && b(2) >= 0xBE;
    return (vezerlo || nemKarakter) ? 0 : n;
}

// A byte that stands for itself in XML text: printable ASCII but the five that are
// escaped. A run of them is copied at once, as most of a picture's texts are.
bool sima(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x80 && c != '<' && c != '>' && c != '&' && c != '"' && c != '\'';
}

}  // namespace

std::string SvgIro::xmlSzoveg(std::string_view szoveg) {
    std::string ki;
    ki.reserve(szoveg.size());
    std::size_t i = 0;
    while (i < szoveg.size()) {
        std::size_t j = i;
        while (j < szoveg.size() && sima(szoveg[j])) {
            ++j;
        }
        if (j > i) {
            ki.append(szoveg.substr(i, j - i));
            i = j;
            continue;
        }
        const std::size_t n = xmlHossz(szoveg, i);
        if (n == 0) {
            ki += helyettesito;
            ++i;
            continue;
        }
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
    // nyit() writes to szoveg_, so the body waits in fej_ while the new head is built there; the
    // second swap puts each back in its place.
    std::swap(szoveg_, fej_);
    szoveg_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    nyit("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"width", sz},
                 {"height", m},
                 {"viewBox", doboz}});
    // The root's lasting entry is the constructor's; were this one left as well, kesz() would
    // write one closing svg tag too many.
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

void SvgIro::sorokElem(std::string_view nev, Jellemzok jellemzok,
                       const std::vector<std::string>& sorok, Jellemzok tovabbi) {
    kezdet(nev, jellemzok);
    szoveg_ += '>';
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (i == 0) {
            // Like kezdet(), this leaves the start tag without its '>', which is added after the
            // branch for both kinds of row.
            szoveg_ += "<tspan";
        } else {
            kezdet("tspan", tovabbi);
        }
        szoveg_ += '>';
        szoveg_ += xmlSzoveg(sorok[i]);
        szoveg_ += "</tspan>";
    }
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

namespace {

// One decimal, as std::to_chars writes it in fixed notation; where the library lacks it
// for double, %.1f, which the standard defines it as (in the C locale, which the programs
// never change).
const char* egyTizedes(char* jegyek, std::size_t meret, double v) {
#if KOROK_TO_CHARS
    return std::to_chars(jegyek, jegyek + meret, v, std::chars_format::fixed, 1).ptr;
#else
    // snprintf gives the length that the whole text needs, or a negative number on failure; the
    // clamp keeps the end within the buffer: 2e70 needs 73 characters, and 63 of them are kept.
    const int n = std::snprintf(jegyek, meret, "%.1f", v);
    return jegyek + std::clamp(n, 0, static_cast<int>(meret) - 1);
#endif
}

}  // namespace

std::string oldalSzam(double v) {
    char jegyek[64];
    const char* vege = egyTizedes(jegyek, sizeof jegyek, v);
    std::string ki(jegyek, static_cast<std::size_t>(vege - jegyek));
    if (ki.size() > 2 && ki.compare(ki.size() - 2, 2, ".0") == 0) {
        ki.resize(ki.size() - 2);
    }
    // -0.04 is written as "-0.0", loses its ".0" above and arrives here as "-0", so this test has
    // to follow the trimming.
    if (ki == "-0") {
        ki = "0";
    }
    return ki;
}
