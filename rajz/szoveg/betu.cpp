// Widths and shortening of the page's texts.
#include "betu.h"

#include <algorithm>
#include <vector>

#include "utf8.h"

namespace {

// Bytes of the character at position i of UTF-8 text: a byte that is not UTF-8 is one of
// its own.
std::size_t karakterBajtjai(const std::string& s, std::size_t i) {
    return std::max<std::size_t>(utf8Hossz(s, i), 1);
}

// Advances of DejaVu Sans's printable ASCII characters, in its units of 2048 to the em.
constexpr int ascii[] = {
    651,  821,  745,  1716, 1303, 1946, 1597, 438,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1405, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr int szelesBetu = 1600;  // beyond ASCII: as wide as a wide capital
// Pixels of a unit at 12 px, and a twentieth more for the browsers' rounding and hinting.
constexpr double egyseg = 12.0 / 2048 * 1.05;

}  // namespace

double szovegSzelesseg(const std::string& s) {
    double egysegek = 0;
    for (std::size_t i = 0; i < s.size(); i += karakterBajtjai(s, i)) {
        const auto b = static_cast<unsigned char>(s[i]);
        egysegek += b >= 32 && b < 127 ? ascii[b - 32] : szelesBetu;
    }
    return egysegek * egyseg;
}

std::vector<std::string> tordel(const std::string& s, double szel) {
    std::vector<std::string> sorok;
    std::string sor;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t vege = std::min(s.find(' ', i), s.size());
        const std::string szo = s.substr(i, vege + 1 - i);  // with its space, if any
        if (!sor.empty() && szovegSzelesseg(sor + szo.substr(0, szo.find(' '))) > szel) {
            sorok.push_back(sor);
            sor.clear();
        }
        sor += szo;
        i = vege + 1;
    }
    if (!sor.empty() || sorok.empty()) {
        sorok.push_back(sor);
    }
    return sorok;
}

double karakterek(const std::string& s) {
    double n = 0;
    for (std::size_t i = 0; i < s.size(); i += karakterBajtjai(s, i)) {
        ++n;
    }
    return n;
}

std::string rovidNev(const std::string& nev) {
    std::vector<std::size_t> kezdetek;
    for (std::size_t i = 0; i < nev.size(); i += karakterBajtjai(nev, i)) {
        kezdetek.push_back(i);
    }
    if (kezdetek.size() <= nevHossz) {
        return nev;
    }
    const std::size_t eleje = nevHossz / 2 - 1;
    const std::size_t vege = nevHossz - eleje - 1;
    return nev.substr(0, kezdetek[eleje]) + "\xE2\x80\xA6" +  // U+2026 HORIZONTAL ELLIPSIS
           nev.substr(kezdetek[kezdetek.size() - vege]);
}
