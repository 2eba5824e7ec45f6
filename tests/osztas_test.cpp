// Unit tests of the tick steps and labels: a table of axis ranges, from ordinary ones to
// large offsets with small spans and to the ends of the doubles, with the labels, the
// note beside the axis, and what every set of labels must be (short, distinct, evenly
// stepped and meaning the tick's value).
#include "osztas.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(OsztasTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Eset {
        double felHossz;
        double lepes;
    };
    // With 8 ticks the raw step is a quarter of the half span.
    const Eset esetek[] = {{4, 1},           {5, 1},          {8, 2},          {12, 5},
                           {20, 5},          {30, 10},        {0.002, 0.0005}, {4e300, 1e300},
                           {DBL_MAX, 5e307}, {1e-300, 2e-301}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.felHossz);
        EXPECT_DOUBLE_EQ(szepLepes(e.felHossz, 8).ertek(), e.lepes);
    }
    EXPECT_EQ(szepLepes(0.4, 8).ertek(), 0.1);  // the double 0.1 itself, not 1 * 10^-1
    const Lepes l = Lepes{5, -3}.kovetkezo();
    EXPECT_EQ(l.szorzo, 1);
    EXPECT_EQ(l.kitevo, -2);
}

TEST(OsztasTest, NumbersAreWrittenExactlyWithTheGivenDecimals) {
    struct Eset {
        long long n;
        int kitevo;
        int tizedes;
        const char* szoveg;
    };
    const Eset esetek[] = {{5, -1, 1, "0.5"},      {-15, -1, 1, "-1.5"},    {0, -3, 3, "0.000"},
                           {12, 2, 0, "1200"},     {3, -7, 7, "0.0000003"}, {10, 0, 2, "10.00"},
                           {-250, -2, 2, "-2.50"}, {0, 5, 0, "0"}};
    for (const Eset& e : esetek) {
        EXPECT_EQ(tizesSzam(e.n, e.kitevo, e.tizedes), e.szoveg);
    }
}

struct Tartomany {
    const char* nev;
    double also;
    double felso;
    std::vector<std::string> cimkek;
    std::string megjegyzes;
};

// The step is the picture's own: about eight ticks over the span.
TengelyOsztas osztasa(const Tartomany& t) {
    return tengelyOsztas(t.also, t.felso, szepLepes(t.felso / 2 - t.also / 2, 8), 50);
}

const std::string szor = "\xC3\x97";

const Tartomany tartomanyok[] = {
    {"0 to 300", -15, 315, {"0", "50", "100", "150", "200", "250", "300"}, ""},
    {"one decimal for all",
     -0.5,
     1.6,
     {"-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6"},
     ""},
    {"a single point at 5",
     4.95,
     6.05,
     {"5.0", "5.1", "5.2", "5.3", "5.4", "5.5", "5.6", "5.7", "5.8", "5.9", "6.0"},
     ""},
    {"1e9 plus or minus 5",
     999999994.75,
     1000000005.25,
     {"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"},
     "+1000000000"},
    {"a span of 0.05 at 1e9",
     999999999.9975,
     1000000000.0525,
     {"0.000", "0.005", "0.010", "0.015", "0.020", "0.025", "0.030", "0.035", "0.040", "0.045",
      "0.050"},
     "+1000000000"},
    {"a span of 0.05 at -1e9",
     -1000000000.0525,
     -999999999.9975,
     {"-0.050", "-0.045", "-0.040", "-0.035", "-0.030", "-0.025", "-0.020", "-0.015", "-0.010",
      "-0.005", "0.000"},
     "-1000000000"},
    {"a span of 1e-6 at 1e9",
     1e9,
     1e9 + 1.05e-6,
     {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"},
     szor + "1e-6 +1000000000"},
    {"the largest doubles",
     -DBL_MAX,
     DBL_MAX,
     {"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"},
     szor + "1e308"},
    {"small magnitudes",
     -1.5e-8,
     3.15e-7,
     {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"},
     szor + "1e-7"},
    {"large magnitudes",
     -5e6,
     1.05e8,
     {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"},
     szor + "1e8"},
    {"ten million plus or minus a million",
     8.9e6,
     1.11e7,
     {"0.90", "0.92", "0.94", "0.96", "0.98", "1.00", "1.02", "1.04", "1.06", "1.08", "1.10"},
     szor + "1e7"},
};

TEST(OsztasTest, LabelsOfAxisRanges) {
    for (const Tartomany& t : tartomanyok) {
        SCOPED_TRACE(t.nev);
        const TengelyOsztas o = osztasa(t);
        EXPECT_EQ(o.cimkek, t.cimkek);
        EXPECT_EQ(o.megjegyzes, t.megjegyzes);
    }
}

TEST(OsztasTest, LabelsAreShortDistinctEvenAndMeanTheTicksValue) {
    for (const Tartomany& t : tartomanyok) {
        SCOPED_TRACE(t.nev);
        const TengelyOsztas o = osztasa(t);
        ASSERT_EQ(o.helyek.size(), o.cimkek.size());
        ASSERT_GE(o.helyek.size(), 2U);
        EXPECT_LE(o.leghosszabb(), cimkeHossz);
        EXPECT_EQ(std::set<std::string>(o.cimkek.begin(), o.cimkek.end()).size(), o.cimkek.size());
        const double lepes = o.helyek[1] - o.helyek[0];
        for (std::size_t i = 0; i < o.helyek.size(); ++i) {
            if (i > 0) {
                EXPECT_NEAR(o.helyek[i] - o.helyek[i - 1], lepes, lepes * 1e-9);
            }
            const double tick = o.eltolas + o.helyek[i];
            EXPECT_GE(tick, t.also);
            EXPECT_LE(tick, t.felso);
            // The label's number times the scale is the tick's distance from the offset.
            const double ertek = std::stod(o.cimkek[i]) * std::pow(10.0, o.skala);
            EXPECT_NEAR(ertek, o.helyek[i], lepes * 1e-6);
        }
    }
}

TEST(OsztasTest, TicksTheDoublesCannotTellApartAreNone) {
    EXPECT_TRUE(tengelyOsztas(0, 100, Lepes{1, 0}, 50).helyek.empty());  // too many
    EXPECT_TRUE(tengelyOsztas(0.25, 0.75, Lepes{1, 0}, 50).helyek.empty());
    // Beyond 2^53 multiples of the step are no longer distinct doubles; from an offset
    // they are.
    const TengelyOsztas nagy = tengelyOsztas(1e17, 1e17 + 64, Lepes{1, 1}, 50);
    EXPECT_EQ(nagy.cimkek, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(nagy.megjegyzes, "+1e17");
    const TengelyOsztas szelso = tengelyOsztas(1e300, 1e300 + 4e285, Lepes{1, 285}, 50);
    EXPECT_EQ(szelso.cimkek, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(szelso.megjegyzes,
              "\xC3\x97"
              "1e285 +1e300");
    // No tick reads -0.
    const TengelyOsztas o = tengelyOsztas(-0.5, 0.5, Lepes{1, 0}, 50);
    ASSERT_EQ(o.helyek.size(), 1U);
    EXPECT_FALSE(std::signbit(o.helyek[0]));
    EXPECT_EQ(o.cimkek[0], "0");
}

}  // namespace
