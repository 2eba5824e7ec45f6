// The C library's conversions against <charconv> and the standard extraction, on millions
// of values: the writer's two texts byte for byte as std::to_chars writes them, and the
// reader's values to the bit, with the same success, as a stream reads them.
#include "szamtartalek.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kuszob.h"

namespace {

double bitekbol(std::uint64_t bitek) {
    double v = 0;
    std::memcpy(&v, &bitek, sizeof v);
    return v;
}

// The ends of every range the writer tells apart, each with its neighbours: zero, the
// subnormals, the normals' ends, powers of two and ten, integers around 2^53 and the
// integers that plain notation writes in full, up to 1e21.
std::vector<double> szelsoErtekek() {
    std::vector<double> ertekek;
    const auto szomszedokkal = [&](double v) {
        for (const double s : {v, -v}) {
            ertekek.push_back(s);
            ertekek.push_back(std::nextafter(s, 0.0));
            ertekek.push_back(std::nextafter(s, 2 * s));
        }
    };
    for (const double v :
         {0.0, DBL_TRUE_MIN, 2 * DBL_TRUE_MIN, DBL_MIN, DBL_MAX, 9007199254740992.0, 1e21, 1e22,
          1e23, 123456789012345678901.0, 0.1, 0.3, 5e-324}) {
        szomszedokkal(v);
    }
    for (int e = -1074; e <= 1023; ++e) {
        szomszedokkal(std::ldexp(1.0, e));
    }
    for (int e = -323; e <= 308; ++e) {
        szomszedokkal(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    }
    ertekek.push_back(std::numeric_limits<double>::infinity());
    ertekek.push_back(-std::numeric_limits<double>::infinity());
    ertekek.push_back(std::numeric_limits<double>::quiet_NaN());
    ertekek.push_back(-std::numeric_limits<double>::quiet_NaN());
    return ertekek;
}

// Random bit patterns, every class of double; and values as data holds them, a few
// decimal digits at any magnitude, and as often at the magnitudes of the writer's exact
// path (scales up to 10^22 either way), with their neighbours.
std::vector<double> veletlenErtekek(std::size_t darab) {
    std::mt19937_64 veletlen(29);
    std::uniform_int_distribution<int> jegyek(1, 17);
    std::uniform_int_distribution<int> kitevo(-330, 310);
    std::uniform_int_distribution<int> pontosKitevo(-40, 40);
    std::vector<double> ertekek;
    while (ertekek.size() < darab) {
        ertekek.push_back(bitekbol(veletlen()));
        for (const int k : {kitevo(veletlen), pontosKitevo(veletlen)}) {
            const long long egesz = static_cast<long long>(veletlen() % 1000000000000000000ULL);
            const std::string szoveg =
                std::to_string(egesz).substr(0, std::size_t(jegyek(veletlen)));
            const double v = std::strtod((szoveg + "e" + std::to_string(k)).c_str(), nullptr);
            ertekek.push_back(v);
            ertekek.push_back(std::nextafter(v, 0.0));
            ertekek.push_back(std::nextafter(v, 2 * v));
        }
    }
    return ertekek;
}

#if defined(__cpp_lib_to_chars)
// Counts and shows the first few differences, so that one failure does not flood the log.
template <class Tartalek, class Charconv>
void irasAzonos(const std::vector<double>& ertekek, Tartalek tartalek, Charconv charconv) {
    int elteresek = 0;
    for (const double v : ertekek) {
        char a[32];
        char b[32];
        const std::string egyik(a, tartalek(a, v));
        const std::string masik(b, charconv(b, v));
        if (egyik != masik && ++elteresek <= 5) {
            ADD_FAILURE() << std::hexfloat << v << ": " << egyik << " vs to_chars " << masik;
        }
    }
    EXPECT_EQ(elteresek, 0);
}

char* hatJegyCharconv(char* ki, double v) {
    return std::to_chars(ki, ki + 32, v, std::chars_format::general, 6).ptr;
}

char* legrovidebbCharconv(char* ki, double v) {
    return std::to_chars(ki, ki + 32, v).ptr;
}

TEST(SzamtartalekTest, WritesWhatToCharsWritesOnEdges) {
    const std::vector<double> ertekek = szelsoErtekek();
    irasAzonos(ertekek, szamtartalek::legrovidebbIr, legrovidebbCharconv);
    irasAzonos(ertekek, szamtartalek::hatJegyIr, hatJegyCharconv);
}

TEST(SzamtartalekTest, WritesWhatToCharsWritesOnMillionsOfValues) {
    const std::vector<double> ertekek = veletlenErtekek(1000000);
    irasAzonos(ertekek, szamtartalek::legrovidebbIr, legrovidebbCharconv);
    irasAzonos(ertekek, szamtartalek::hatJegyIr, hatJegyCharconv);
}
#else
TEST(SzamtartalekTest, WritesWhatToCharsWritesOnEdges) {
    GTEST_SKIP() << "this standard library has no std::to_chars for double";
}
#endif

// The texts the reader hands on: every double's shortest and longer forms, digits beyond
// the seventeenth, exponents past both ends, and texts that are no whole number.
std::vector<std::string> olvasottSzovegek(std::size_t darab) {
    std::vector<std::string> szovegek = {"0",
                                         "-0",
                                         "-0.0",
                                         "+0",
                                         ".5",
                                         "5.",
                                         ".",
                                         "+",
                                         "-",
                                         "1e",
                                         "1e+",
                                         "1e-",
                                         "e5",
                                         "1e400",
                                         "-1e400",
                                         "1e-400",
                                         "-1e-400",
                                         "1e-320",
                                         "2.4703282292062327e-324",
                                         "2.4703282292062328e-324",
                                         "1.7976931348623157e308",
                                         "1.7976931348623158e308",
                                         "1.7976931348623159e308",
                                         "1e0400",
                                         "1e-00000000000000000001",
                                         std::string(400, '9'),
                                         "0." + std::string(340, '0') + "1",
                                         "9007199254740993",
                                         "123.456e-7",
                                         "1.2.3",
                                         "--1",
                                         "+-1",
                                         "1e+-5",
                                         "1e5e3",
                                         "00001.5000000000000000000000000000000000000001"};
    std::mt19937_64 veletlen(31);
    std::uniform_int_distribution<int> pontossag(1, 25);
    std::uniform_int_distribution<int> kitevo(-340, 320);
    char szoveg[64];
    while (szovegek.size() < darab) {
        const double v = bitekbol(veletlen());
        if (std::isfinite(v)) {
            std::snprintf(szoveg, sizeof szoveg, "%.*g", pontossag(veletlen), v);
            szovegek.emplace_back(szoveg);
        }
        const std::string jegyek = std::to_string(veletlen() % 100000000000ULL);
        const std::size_t pont = veletlen() % (jegyek.size() + 1);
        szovegek.push_back(jegyek.substr(0, pont) + "." + jegyek.substr(pont) + "e" +
                           std::to_string(kitevo(veletlen)));
    }
    return szovegek;
}

// No text at all, where the word at the reader is no number: a failure that stores 0, as
// the extraction's stage of conversion fails on what it gathered.
TEST(SzamtartalekTest, NoTextIsAFailureThatStoresZero) {
    const char* const semmi = "x";
    double ertek = 12345.678;
    EXPECT_FALSE(szamtartalek::ertekel(semmi, semmi, ertek));
    EXPECT_EQ(ertek, 0.0);
}

TEST(SzamtartalekTest, ReadsWhatTheStandardExtractionReads) {
    int elteresek = 0;
    for (const std::string& szoveg : olvasottSzovegek(1000000)) {
        std::istringstream be(szoveg);
        double minta = 12345.678;
        be >> minta;
        double ertek = 12345.678;
        const bool sikerult =
            szamtartalek::ertekel(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
        // The whole text is one number exactly when the extraction took all of it.
        const bool egesz = be.rdbuf()->sgetc() == std::char_traits<char>::eof();
        if (!egesz) {
            continue;
        }
        if ((bitMinta(minta) != bitMinta(ertek) || sikerult == be.fail()) && ++elteresek <= 5) {
            ADD_FAILURE() << szoveg << ": " << ertek << " vs " << minta;
        }
    }
    EXPECT_EQ(elteresek, 0);
}

}  // namespace
