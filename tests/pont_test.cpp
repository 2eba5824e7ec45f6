// Unit tests of the point: construction, its text form, the setter and the distance.
#include "Pont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "seged.h"

namespace {

// The capture must exist before kiir is called, because kiir returns nothing and its output can
// only be read back from there.
std::string kiirasa(const Pont& p) {
    KimenetElfogo kimenet;
    p.kiir();
    return kimenet.szoveg();
}

TEST(PontTest, ConstructorsAndTextForm) {
    struct Eset {
        Pont pont;
        const char* szoveg;
    };
    // A coordinate not given is zero. Negative zero keeps its sign, and 100000 has just six
    // digits, so it is written without an exponent.
    const Eset esetek[] = {
        {Pont(), "(0,0)"},
        {Pont(0.1), "(0.1,0)"},
        {Pont(1.2, -3.5), "(1.2,-3.5)"},
        // The stream's default format: six significant digits, exponent for extremes.
        {Pont(1234567, 1e-5), "(1.23457e+06,1e-05)"},
        {Pont(-0.0, 100000), "(-0,100000)"},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(kiirasa(e.pont), e.szoveg);
    }
}

// The buffer form is what kiir writes, added after what the buffer already holds.
TEST(PontTest, PontIrAppendsTheTextForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The expected text comes from kiir instead of literals, so the two forms are held together
    // even for NaN, whose spelling can differ between libraries.
    const Pont pontok[] = {Pont(), Pont(-0.0, 1e-5), Pont(1234567, -999999.5),
                           Pont(nan, -std::numeric_limits<double>::infinity())};
    for (const Pont& p : pontok) {
        std::string ki = "p=";
        pontIr(ki, p);
        EXPECT_EQ(ki, "p=" + kiirasa(p));
    }
    std::string ki;
    pontIr(ki, Pont(1, 2));
    pontIr(ki, Pont(3, 4));
    EXPECT_EQ(ki, "(1,2)(3,4)");
}

TEST(PontTest, KiirWritesNoLineBreakSoTwoPointsShareALine) {
    KimenetElfogo kimenet;
    Pont(1, 2).kiir();
    Pont(3, 4).kiir();
    EXPECT_EQ(kimenet.szoveg(), "(1,2)(3,4)");
}

TEST(PontTest, SetXYReplacesBothCoordinates) {
    // Both starting values differ from the new ones, so a coordinate left unchanged would show.
    Pont p(7, 8);
    p.setXY(-1, 0);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(kiirasa(p), "(-1,0)");
}

TEST(PontTest, GrownArrayHoldsOrigins) {
    std::vector<Pont> pontok;
    // resize builds the new elements with the default constructor, so this fails if that leaves a
    // coordinate unset.
    pontok.resize(5);
    for (const Pont& p : pontok) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
}

TEST(PontTest, DistanceIsExactSymmetricAndZeroToItself) {
    const Pont a(0, 0);
    const Pont b(3, 4);
    // 9 + 16 = 25 has an exact root, so plain equality is right here.
    EXPECT_EQ(a.tavolsag(b), 5);
    EXPECT_EQ(b.tavolsag(a), 5);
    EXPECT_EQ(b.tavolsag(b), 0);
}

// Where the direct formula and std::hypot round differently, the direct one decides.
TEST(PontTest, OrdinaryDistanceKeepsTheDirectFormulasRounding) {
    const double d = Pont(0.1, 0.1).tavolsag(Pont());
    EXPECT_EQ(d, 0.14142135623730953);
    // Shows that this pair really tells the two formulas apart; it depends on how the library's
    // hypot rounds.
    EXPECT_NE(d, std::hypot(0.1, 0.1));
}

TEST(PontTest, DistanceSurvivesOverflowAndUnderflowOfTheSquares) {
    // The square of 1e200 would be 1e400, beyond the largest double, and that of 1e-200 would be
    // 1e-400, which becomes zero. The direct formula alone would give infinity or 0. Distances
    // along one axis must be exact, the slanted ones only to a few units in the last place.
    EXPECT_EQ(Pont(1e200, 0).tavolsag(Pont()), 1e200);
    EXPECT_DOUBLE_EQ(Pont(3e200, 4e200).tavolsag(Pont()), 5e200);
    EXPECT_EQ(Pont(1e-200, 0).tavolsag(Pont()), 1e-200);
    EXPECT_DOUBLE_EQ(Pont(0, 3e-200).tavolsag(Pont(4e-200, 0)), 5e-200);
    // Subnormal differences, whose squares vanish entirely.
    EXPECT_EQ(Pont(5e-324, 0).tavolsag(Pont()), 5e-324);
}

TEST(PontTest, InfiniteAndNanCoordinatesGiveInfiniteAndNanDistances) {
    const double vegtelen = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Pont(vegtelen, 0).tavolsag(Pont()), vegtelen);
    // Here the coordinates are finite but their difference, 2e308, is itself too large for a
    // double, so infinity is the expected answer.
    EXPECT_EQ(Pont(1e308, 0).tavolsag(Pont(-1e308, 0)), vegtelen);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Pont(nan, 0).tavolsag(Pont())));
}

}  // namespace
