// Density of the points: cell counts, logarithmic classes, their colours, a coarse grid.
#include "suruseg.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "reszlet.h"

namespace {

// Viridis at eight even steps from dark to light, without its lightest (yellow), which
// is too faint on white to show a single point.
constexpr PalettaSzin viridis[] = {{0x44, 0x01, 0x54}, {0x46, 0x33, 0x7E}, {0x36, 0x5C, 0x8D},
                                   {0x27, 0x7F, 0x8E}, {0x1F, 0xA1, 0x87}, {0x4A, 0xC1, 0x6D},
                                   {0x9F, 0xDA, 0x3A}};
constexpr std::size_t viridisDarab = std::size(viridis);

// A value of at least 1 rounded to two significant digits.
std::uint32_t ketJegyre(double v) {
    const double hatvany = std::pow(10.0, std::floor(std::log10(v)) - 1);
    if (hatvany <= 1) {
        return static_cast<std::uint32_t>(std::lround(v));
    }
    return static_cast<std::uint32_t>(std::lround(v / hatvany) * static_cast<long>(hatvany));
}

// The lower bounds of the classes: 1, then strictly growing.
std::vector<std::uint32_t> alsoHatarok(std::uint32_t legtobb, std::size_t darab) {
    std::vector<std::uint32_t> also{1};
    for (std::size_t k = 1; k < darab; ++k) {
        const double resz = static_cast<double>(k) / static_cast<double>(darab);
        const std::uint32_t ketto = std::uint32_t{1} << k;
        also.push_back(std::max({ketto, ketJegyre(std::pow(legtobb, resz)), also.back() + 1}));
    }
    return also;
}

// The bound whose removal leaves the narrowest merged class, by the ratio of its
// neighbours; never the first, nor the band's own bounds.
std::size_t elhagyhatoHatar(const std::vector<std::uint32_t>& also, std::uint32_t legtobb,
                            std::uint32_t savAlso, std::uint32_t savUtan) {
    std::size_t legjobb = 0;
    double legszukebb = 0;
    for (std::size_t k = 1; k < also.size(); ++k) {
        if (also[k] == savAlso || also[k] == savUtan) {
            continue;
        }
        const double kovetkezo = k + 1 < also.size() ? also[k + 1] : legtobb + 1.0;
        const double arany = kovetkezo / also[k - 1];
        if (legjobb == 0 || arany < legszukebb) {
            legjobb = k;
            legszukebb = arany;
        }
    }
    return legjobb;
}

// Makes [savAlso, savUtan) one class, for a typical count that is one of the density's:
// drops the bounds within it, adds its own, then drops the bounds that leave the
// narrowest classes until at most legfeljebb remain.
void savOsztaly(std::vector<std::uint32_t>& also, std::uint32_t legtobb, std::size_t legfeljebb,
                std::uint32_t jellemzo) {
    const double gyok = std::sqrt(static_cast<double>(jellemzo));
    const auto savAlso = static_cast<std::uint32_t>(std::max(0.0, std::ceil(jellemzo - 2 * gyok)));
    const auto savUtan = static_cast<std::uint32_t>(std::floor(jellemzo + 2 * gyok)) + 1;
    if (savAlso < 2 || jellemzo > legtobb || legfeljebb < 3) {
        return;
    }
    also.erase(std::remove_if(also.begin(), also.end(),
                              [&](std::uint32_t b) { return b > savAlso && b <= savUtan; }),
               also.end());
    also.push_back(savAlso);
    if (savUtan <= legtobb) {
        also.push_back(savUtan);
    }
    std::sort(also.begin(), also.end());
    also.erase(std::unique(also.begin(), also.end()), also.end());
    while (also.size() > legfeljebb) {
        also.erase(also.begin() +
                   static_cast<std::ptrdiff_t>(elhagyhatoHatar(also, legtobb, savAlso, savUtan)));
    }
}

}  // namespace

// The piece of the loop over every point (reszlet.h): exported under emscripten, which
// needs a name with linkage, so in a namespace of its own.
namespace surusegresz {

// s with the points of [eleje, vege) counted into its cells.
KOROK_RESZLET("surusegResz")
void szamol(const Pont* eleje, const Pont* const vege, const Lekepezes& m, Suruseg& s) {
    const Racs& racs = s.racs;
    for (; eleje != vege; ++eleje) {
        const Pont& p = *eleje;
        std::size_t i = 0;
        std::size_t j = 0;
        if (!rajzolhato(p) || !racs.cellaja(m.oldalX(p.x), m.oldalY(p.y), i, j)) {
            ++s.kimaradt;
            continue;
        }
        std::uint32_t& d = s.darab[j * racs.oszlopok + i];
        s.foglaltCella += d == 0;
        d += d < UINT32_MAX;
        s.legtobb = std::max(s.legtobb, d);
        ++s.pontDarab;
    }
}

}  // namespace surusegresz

Suruseg surusegSzamol(const std::vector<Pont>& pontok, const Lekepezes& m, const Racs& racs) {
    Suruseg s;
    s.racs = racs;
    s.darab.assign(racs.oszlopok * racs.sorok, 0);
    reszenkent(pontok, [&](const Pont* eleje, const Pont* vege) {
        surusegresz::szamol(eleje, vege, m, s);
    });
    return s;
}

std::vector<SurusegOsztaly> surusegOsztalyok(std::uint32_t legtobb, std::size_t legfeljebb,
                                             std::uint32_t jellemzo) {
    std::vector<SurusegOsztaly> osztalyok;
    if (legtobb == 0) {
        return osztalyok;
    }
    legfeljebb = std::clamp<std::size_t>(legfeljebb, 1, viridisDarab);
    // As many classes as powers of two up to the largest count, at most legfeljebb.
    std::size_t darab = 1;
    while (darab < legfeljebb && (std::uint64_t{1} << darab) <= legtobb) {
        ++darab;
    }
    std::vector<std::uint32_t> also = alsoHatarok(legtobb, darab);
    if (jellemzo > 0) {
        savOsztaly(also, legtobb, legfeljebb, jellemzo);
        darab = also.size();
    }
    for (std::size_t k = 0; k < darab; ++k) {
        const std::uint32_t felso = k + 1 < darab ? also[k + 1] - 1 : legtobb;
        // The lightest colour for the first class, the darkest for the last.
        const std::size_t szin =
            darab == 1 ? viridisDarab - 1 : (viridisDarab - 1) * (darab - 1 - k) / (darab - 1);
        osztalyok.push_back({also[k], felso, viridis[szin]});
    }
    return osztalyok;
}

std::uint32_t jellemzoDarab(const Suruseg& s) {
    std::vector<std::uint32_t> foglalt;
    foglalt.reserve(s.foglaltCella);
    std::copy_if(s.darab.begin(), s.darab.end(), std::back_inserter(foglalt),
                 [](std::uint32_t d) { return d > 0; });
    if (foglalt.empty()) {
        return 0;
    }
    const auto kozep = foglalt.begin() + static_cast<std::ptrdiff_t>(foglalt.size() / 2);
    std::nth_element(foglalt.begin(), kozep, foglalt.end());
    return *kozep;
}

std::size_t osztalyIndex(const std::vector<SurusegOsztaly>& osztalyok, std::uint32_t darab) {
    const auto utan =
        std::upper_bound(osztalyok.begin(), osztalyok.end(), darab,
                         [](std::uint32_t d, const SurusegOsztaly& o) { return d < o.also; });
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, utan - osztalyok.begin() - 1));
}

IndexKep surusegKep(const Suruseg& s, const std::vector<SurusegOsztaly>& osztalyok) {
    IndexKep kep(s.racs.oszlopok, s.racs.sorok);
    for (std::size_t n = 0; n < s.darab.size(); ++n) {
        if (s.darab[n] > 0) {
            kep.keppontok[n] = static_cast<std::uint8_t>(1 + osztalyIndex(osztalyok, s.darab[n]));
        }
    }
    return kep;
}

std::vector<PalettaSzin> surusegPaletta(const std::vector<SurusegOsztaly>& osztalyok) {
    std::vector<PalettaSzin> paletta{{255, 255, 255, 0}};
    for (const SurusegOsztaly& o : osztalyok) {
        paletta.push_back(o.szin);
    }
    return paletta;
}

DurvaRacs durvaRacs(const Suruseg& s, std::size_t oszlopok, std::size_t sorok) {
    const auto hatarok = [](std::size_t finom, std::size_t durva) {
        durva = std::clamp<std::size_t>(durva, 1, std::max<std::size_t>(finom, 1));
        std::vector<std::size_t> h;
        for (std::size_t k = 0; k <= durva; ++k) {
            h.push_back(k * finom / durva);
        }
        return h;
    };
    DurvaRacs d;
    d.oszlopHatar = hatarok(s.racs.oszlopok, oszlopok);
    d.sorHatar = hatarok(s.racs.sorok, sorok);
    d.darab.assign(d.oszlopok() * d.sorok(), 0);
    // The coarse column and row of each fine one.
    std::vector<std::size_t> oszlopa(s.racs.oszlopok);
    for (std::size_t i = 0; i < d.oszlopok(); ++i) {
        std::fill(oszlopa.begin() + static_cast<std::ptrdiff_t>(d.oszlopHatar[i]),
                  oszlopa.begin() + static_cast<std::ptrdiff_t>(d.oszlopHatar[i + 1]), i);
    }
    for (std::size_t j = 0; j < d.sorok(); ++j) {
        for (std::size_t sor = d.sorHatar[j]; sor < d.sorHatar[j + 1]; ++sor) {
            for (std::size_t oszlop = 0; oszlop < s.racs.oszlopok; ++oszlop) {
                d.darab[j * d.oszlopok() + oszlopa[oszlop]] +=
                    s.darab[sor * s.racs.oszlopok + oszlop];
            }
        }
    }
    return d;
}

// The plot's edges on the page are where the mapping puts the plane's shown interval; in
// between the mapping is linear. Halves keep the span finite.
double sikX(const Lekepezes& m, double oldalX) {
    const double resz = (oldalX - m.balMargo()) / m.rajzSzelesseg();
    return 2 * (m.xAlso() / 2 + resz * (m.xFelso() / 2 - m.xAlso() / 2));
}

double sikY(const Lekepezes& m, double oldalY) {
    const double resz = (oldalY - m.felsoMargo()) / m.rajzMagassag();
    return 2 * (m.yFelso() / 2 - resz * (m.yFelso() / 2 - m.yAlso() / 2));
}
