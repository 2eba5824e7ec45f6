// The answer's colour against every other colour of the picture, as readers with
// protanopia, deuteranopia and tritanopia see them: simulated by the matrices of Machado,
// Oliveira and Fernandes (2009, severity 1) on linear sRGB, compared by CIEDE2000. And
// every text colour against the white background, by WCAG 2's contrast ratio.
#include "paletta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pi.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Two colours this far apart in CIEDE2000 are told apart at a glance, even as thin lines:
// a just noticeable difference is about 1 to 2, colours of different names about 20.
constexpr double legkisebbKulonbseg = 20;

// Circles next to each other in file order, whose outlines cross and whose numbers stand
// side by side, differ at least this much for every reader, and any two circles' colours
// at least the second: told apart beside each other, their numbers telling the rest.
constexpr double szomszedKulonbseg = 17;
constexpr double korKulonbseg = 10;

// WCAG 2's level AA for text of ordinary size, and for the lines of a graphic.
constexpr double legkisebbKontraszt = 4.5;
constexpr double vonalKontraszt = 3;

Rgb linearis(const std::string& hex) {
    Rgb c{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        c[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return c;
}

Rgb szimulal(const Matrix& m, const Rgb& c) {
    Rgb ki{};
    for (std::size_t i = 0; i < 3; ++i) {
        ki[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    }
    return ki;
}

// CIELAB under D65 from linear sRGB.
Rgb lab(const Rgb& c) {
    const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
    const auto f = [](double t) {
        const double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double fok(double rad) {
    const double d = rad * 180 / pi;
    return d < 0 ? d + 360 : d;
}
double rad(double deg) {
    return deg * pi / 180;
}

double ciede2000(const Rgb& l1, const Rgb& l2) {
    const double c1 = std::hypot(l1[1], l1[2]);
    const double c2 = std::hypot(l2[1], l2[2]);
    const double cAtl7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cAtl7 / (cAtl7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * l1[1];
    const double a2 = (1 + g) * l2[1];
    const double c1p = std::hypot(a1, l1[2]);
    const double c2p = std::hypot(a2, l2[2]);
    const double h1 = c1p == 0 ? 0 : fok(std::atan2(l1[2], a1));
    const double h2 = c2p == 0 ? 0 : fok(std::atan2(l2[2], a2));
    double dh = h2 - h1;
    if (c1p * c2p == 0) {
        dh = 0;
    } else if (dh > 180) {
        dh -= 360;
    } else if (dh < -180) {
        dh += 360;
    }
    const double dL = l2[0] - l1[0];
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lAtl = (l1[0] + l2[0]) / 2;
    const double cAtl = (c1p + c2p) / 2;
    double hAtl = h1 + h2;
    if (c1p * c2p != 0) {
        hAtl = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2
               : h1 + h2 < 360           ? (h1 + h2 + 360) / 2
                                         : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hAtl - 30)) + 0.24 * std::cos(rad(2 * hAtl)) +
                     0.32 * std::cos(rad(3 * hAtl + 6)) - 0.20 * std::cos(rad(4 * hAtl - 63));
    const double dTheta = 30 * std::exp(-std::pow((hAtl - 275) / 25, 2));
    const double c7 = std::pow(cAtl, 7);
    const double rc = 2 * std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
    const double sl =
        1 + 0.015 * (lAtl - 50) * (lAtl - 50) / std::sqrt(20 + (lAtl - 50) * (lAtl - 50));
    const double sc = 1 + 0.045 * cAtl;
    const double sh = 1 + 0.015 * cAtl * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

const Matrix normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                         {0.114503, 0.786281, 0.099216},
                         {-0.003882, -0.048116, 1.051998}}};
const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}}};
const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                         {-0.078411, 0.930809, 0.147602},
                         {0.004733, 0.691367, 0.303900}}};

double kulonbseg(const Matrix& m, const std::string& a, const std::string& b) {
    return ciede2000(lab(szimulal(m, linearis(a))), lab(szimulal(m, linearis(b))));
}

const struct Olvaso {
    const char* nev;
    const Matrix& m;
} olvasok[] = {{"normal", normal},
               {"protanopia", protanopia},
               {"deuteranopia", deuteranopia},
               {"tritanopia", tritanopia}};

TEST(PalettaTest, TheFormulaGivesKnownDifferences) {
    // Pairs from Sharma, Wu and Dalal's CIEDE2000 test data.
    EXPECT_NEAR(ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(ciede2000({50, -1, 2}, {50, 0, 0}), 2.3669, 1e-4);
    EXPECT_NEAR(ciede2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644,
                1e-4);
    // The old palette's red answer and green circle, which deuteranopes confuse.
    EXPECT_LT(kulonbseg(deuteranopia, "#d62728", "#2ca02c"), 5);
}

TEST(PalettaTest, AnswerStandsApartFromEveryColourForEveryReader) {
    std::vector<std::string> masok(paletta::korok, paletta::korok + paletta::korDarab);
    masok.push_back(paletta::pont);
    masok.push_back(paletta::legkisebb);
    for (const Olvaso& o : olvasok) {
        for (const std::string& masik : masok) {
            SCOPED_TRACE(std::string(o.nev) + " " + masik);
            EXPECT_GE(kulonbseg(o.m, paletta::valasz, masik), legkisebbKulonbseg);
        }
    }
}

TEST(PalettaTest, CirclesStandApartFromEachOtherForEveryReader) {
    for (const Olvaso& o : olvasok) {
        for (std::size_t i = 0; i < paletta::korDarab; ++i) {
            for (std::size_t j = i + 1; j < paletta::korDarab; ++j) {
                // Circle 5 is followed by circle 6, in the first colour again.
                const bool szomszed = j == i + 1 || (i == 0 && j + 1 == paletta::korDarab);
                SCOPED_TRACE(std::string(o.nev) + " " + paletta::korok[i] + " " +
                             paletta::korok[j]);
                EXPECT_GE(kulonbseg(o.m, paletta::korok[i], paletta::korok[j]),
                          szomszed ? szomszedKulonbseg : korKulonbseg);
            }
        }
    }
}

// Relative luminance of WCAG 2, and the contrast ratio of two colours.
double fenysuruseg(const std::string& hex) {
    const Rgb c = linearis(hex);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double kontraszt(const std::string& a, const std::string& b) {
    const double la = fenysuruseg(a);
    const double lb = fenysuruseg(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Hue angle in CIELAB, in degrees.
double arnyalat(const std::string& hex) {
    const Rgb l = lab(linearis(hex));
    return fok(std::atan2(l[2], l[1]));
}

TEST(PalettaTest, TheContrastFormulaGivesKnownRatios) {
    EXPECT_NEAR(kontraszt("#000000", "#ffffff"), 21, 1e-9);
    EXPECT_NEAR(kontraszt("#777777", "#ffffff"), 4.48, 0.01);  // the usual grey just short
    EXPECT_NEAR(kontraszt("#56b4e9", "#ffffff"), 2.31,
                0.01);  // sky blue, too light even for a line
}

TEST(PalettaTest, EveryTextReachesTheContrastAgainstWhite) {
    std::vector<std::string> szovegek(paletta::korCimkek, paletta::korCimkek + paletta::korDarab);
    szovegek.push_back(paletta::valaszCimke);
    szovegek.push_back(paletta::szoveg);
    for (const std::string& sz : szovegek) {
        SCOPED_TRACE(sz);
        EXPECT_GE(kontraszt(sz, "#ffffff"), legkisebbKontraszt);
    }
}

TEST(PalettaTest, EveryOutlineReachesTheContrastOfAGraphicAgainstWhite) {
    for (const char* szin : paletta::korok) {
        SCOPED_TRACE(szin);
        EXPECT_GE(kontraszt(szin, "#ffffff"), vonalKontraszt);
    }
    EXPECT_GE(kontraszt(paletta::valasz, "#ffffff"), vonalKontraszt);
}

// A label is its line's colour or a darker shade of the same hue, so that a number is
// read as its outline's.
TEST(PalettaTest, LabelShadesKeepTheirLinesHue) {
    std::vector<std::pair<std::string, std::string>> parok{{paletta::valasz, paletta::valaszCimke}};
    for (std::size_t i = 0; i < paletta::korDarab; ++i) {
        parok.emplace_back(paletta::korok[i], paletta::korCimkek[i]);
    }
    for (const auto& [vonal, cimke] : parok) {
        SCOPED_TRACE(vonal + " " + cimke);  // NOLINT(performance-inefficient-string-concatenation)
        EXPECT_LE(fenysuruseg(cimke), fenysuruseg(vonal));
        const double elteres = std::fabs(arnyalat(cimke) - arnyalat(vonal));
        EXPECT_LE(std::min(elteres, 360 - elteres), 2);
    }
}

}  // namespace
