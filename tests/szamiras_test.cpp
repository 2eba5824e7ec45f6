// The fast number writer must give, byte for byte, what a stream in its default state
// writes for the same double; the shortest form must read back as the same double.
#include "szamiras.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kuszob.h"

namespace {

std::string szamKiirasa(double v) {
    std::ostringstream ki;
    szamKiir(ki, v);
    return ki.str();
}

std::string streamKiirasa(double v) {
    std::ostringstream ki;
    ki << v;
    return ki.str();
}

// Counts and shows the first few differences, so that one failure does not flood the log.
void mindAzonos(const std::vector<double>& ertekek) {
    int elteresek = 0;
    for (const double v : ertekek) {
        if (szamKiirasa(v) != streamKiirasa(v) && ++elteresek <= 5) {
            ADD_FAILURE() << "for " << std::hexfloat << v << ": " << szamKiirasa(v) << " vs "
                          << streamKiirasa(v);
        }
    }
    EXPECT_EQ(elteresek, 0);
}

TEST(SzamirasTest, EdgesOfTheDefaultFormat) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    mindAzonos({0.0,     -0.0,      1.0,       -1.0,       0.1,         1.2,          -3.5,
                7.5,     100000,    999999,    999999.4,   999999.5,    1e6,          1234567,
                9999995, 9999994.9, 0.0001,    0.00012345, 0.000123456, 0.0000999999, 1e-5,
                1e-4,    123456.5,  0.1234565, DBL_MAX,    -DBL_MAX,    DBL_MIN,      DBL_TRUE_MIN,
                1e-320,  1e300,     1e-300,    inf,        -inf,        nan,          -nan,
                2.5e-7,  4.9e-324,  1e21,      1e22,       123e-310});
}

// The form for a string buffer adds the same text after what the buffer holds.
TEST(SzamirasTest, StringFormAppendsTheSameText) {
    for (const double v :
         {0.0, -0.0, 7.5, -3.25e-7, 999999.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        std::string ki = "r=";
        szamIr(ki, v);
        EXPECT_EQ(ki, "r=" + streamKiirasa(v));
    }
}

TEST(SzamirasTest, IntegersAndShortDecimals) {
    std::vector<double> ertekek;
    for (int i = -20000; i <= 20000; ++i) {
        ertekek.push_back(i);
        ertekek.push_back(i / 10.0);
        ertekek.push_back(i / 1000.0);
        ertekek.push_back(i * 997.0);
    }
    mindAzonos(ertekek);
}

TEST(SzamirasTest, RandomBitPatternsAndMagnitudes) {
    std::mt19937_64 veletlen(2026);
    std::uniform_real_distribution<double> mantissza(1, 10);
    std::uniform_int_distribution<int> kitevo(-330, 310);
    std::vector<double> ertekek;
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t bitek = veletlen();
        double v = 0;
        std::memcpy(&v, &bitek, sizeof v);  // every class of double: subnormal, NaN, ...
        ertekek.push_back(v);
        ertekek.push_back(mantissza(veletlen) * std::pow(10.0, kitevo(veletlen)));
    }
    mindAzonos(ertekek);
}

// The exact scaling path covers 1e-5 <= |v| < 1e6: its edges, six and seven significant
// digits, roundings that carry into a new digit, and exact ties, each with its neighbours.
TEST(SzamirasTest, ScalingPathBoundaries) {
    std::vector<double> ertekek;
    const auto szomszedokkal = [&](double v) {
        for (const double s : {v, -v}) {
            ertekek.push_back(s);
            ertekek.push_back(std::nextafter(s, 0.0));
            ertekek.push_back(std::nextafter(s, 2 * s));
        }
    };
    for (int d = -7; d <= 7; ++d) {
        const double tiz = std::pow(10.0, d);
        for (const double m : {1.0, 9.999995, 9.999994999, 9.9999949, 9.99999500001, 1.000005,
                               1.0000049, 1.23456, 1.234567, 1.2345651, 5.0, 9.99999}) {
            szomszedokkal(m * tiz);
            szomszedokkal(std::stod(std::to_string(m) + "e" + std::to_string(d)));
        }
    }
    std::mt19937_64 veletlen(8);
    std::uniform_int_distribution<long> hatJegy(100000, 999999);
    std::uniform_int_distribution<int> skala(0, 12);
    for (int i = 0; i < 20000; ++i) {
        const double hatvany = std::pow(10.0, skala(veletlen));
        // Ties: an integer plus one half, scaled down; exact where the scale allows it.
        szomszedokkal((static_cast<double>(hatJegy(veletlen)) + 0.5) / hatvany);
        // Seven digits, whose last one decides the rounding.
        szomszedokkal(static_cast<double>(hatJegy(veletlen) * 10 + i % 10) / hatvany);
    }
    mindAzonos(ertekek);
}

TEST(SzamirasTest, DataLikeDecimalsAcrossTheScalingRange) {
    std::mt19937_64 veletlen(9);
    std::uniform_real_distribution<double> kitevo(-5.5, 6.5);
    std::uniform_int_distribution<int> tizedes(0, 8);
    std::vector<double> ertekek;
    for (int i = 0; i < 300000; ++i) {
        const double v = std::pow(10.0, kitevo(veletlen));
        const double kerekito = std::pow(10.0, tizedes(veletlen));
        ertekek.push_back(v);
        ertekek.push_back(-std::round(v * kerekito) / kerekito);
    }
    mindAzonos(ertekek);
}

std::string legrovidebb(double v) {
    std::string s;
    legrovidebbIr(s, v);
    return s;
}

// Values that six digits write alike, and the forms that tell them apart.
TEST(SzamirasTest, ShortestFormTellsApartWhatSixDigitsMerge) {
    const struct {
        double ertek;
        const char* szoveg;
    } esetek[] = {{1e9, "1e+09"},
                  {1000000000.5, "1000000000.5"},
                  {999999999.75, "999999999.75"},
                  {0.1, "0.1"},
                  {0.1 + 0.2, "0.30000000000000004"},
                  {5.000000000000001, "5.000000000000001"},
                  {-2.5, "-2.5"},
                  {0.0, "0"},
                  {-0.0, "-0"},
                  {1e22, "1e+22"},
                  {DBL_MAX, "1.7976931348623157e+308"},
                  {DBL_TRUE_MIN, "5e-324"},
                  {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
                  {std::numeric_limits<double>::infinity(), "inf"}};
    for (const auto& e : esetek) {
        EXPECT_EQ(legrovidebb(e.ertek), e.szoveg) << std::hexfloat << e.ertek;
    }
}

// Every finite double reads back as itself, within the writer's room, and the text is
// never longer than the six-digit one where that one already reads back.
TEST(SzamirasTest, ShortestFormReadsBackAsTheSameDouble) {
    std::mt19937_64 veletlen(23);
    std::uniform_real_distribution<double> kozel(-5, 5);
    std::vector<double> ertekek{DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1e-320};
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bitek = veletlen();
        double v = 0;
        std::memcpy(&v, &bitek, sizeof v);
        ertekek.push_back(v);
        ertekek.push_back(1e9 + kozel(veletlen));
    }
    int elteresek = 0;
    for (const double v : ertekek) {
        if (!std::isfinite(v)) {
            continue;
        }
        const std::string s = legrovidebb(v);
        const double vissza = std::strtod(s.c_str(), nullptr);
        std::string hat;
        szamIr(hat, v);
        const bool rovidebbHat = std::strtod(hat.c_str(), nullptr) == v && hat.size() < s.size();
        if ((bitMinta(vissza) != bitMinta(v) || s.size() > szamHossz || rovidebbHat) &&
            ++elteresek <= 5) {
            ADD_FAILURE() << std::hexfloat << v << ": " << s << " (six digits: " << hat << ")";
        }
    }
    EXPECT_EQ(elteresek, 0);
}

}  // namespace
