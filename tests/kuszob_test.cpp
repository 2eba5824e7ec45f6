// Unit tests of the search's threshold test: the threshold of radii from the smallest
// double to the largest against an exact integer reckoning of its definition, and the bit
// patterns that compare sums by their order. The search itself is tested in
// kereses_test.cpp.
#include "kuszob.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kereses_seged.h"

namespace {

const double vegtelen = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

__extension__ typedef unsigned __int128 Egesz128;

// The largest double whose correctly rounded square root is at most r, for a normal r,
// reckoned in integers. With r = M 2^E (M a 53-bit integer), sqrt(t) rounds to at most r
// exactly when sqrt(t) lies below the midpoint (2M+1) 2^(E-1) between r and the next
// double: never on it, as its square (2M+1)^2 2^(2E-2), an odd integer of 107 or 108 bits
// times a power of two, is no double. So the answer is that square cut to its 53 leading
// bits, or DBL_MAX when it lies above. Returns -1 when the answer is below the normal
// range, where cutting to 53 bits would not be the rounding.
double egeszKuszob(double r) {
    int kitevo = 0;
    const double tort = std::frexp(r, &kitevo);  // r = tort 2^kitevo, 0.5 <= tort < 1
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;
    const Egesz128 felezo = 2 * static_cast<Egesz128>(m) + 1;
    const Egesz128 negyzet = felezo * felezo;
    int hossz = 0;
    while ((negyzet >> hossz) != 0) {
        ++hossz;
    }
    const int levag = hossz - 53;
    // 54 or 55: the square has 107 or 108 bits.
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
    const auto vezeto = static_cast<std::uint64_t>(negyzet >> levag);
    const int ertekKitevo = 2 * e - 2 + levag;  // the answer is vezeto 2^ertekKitevo
    if (ertekKitevo + 53 > 1024) {
        return DBL_MAX;
    }
    if (ertekKitevo + 52 < -1022) {
        return -1;
    }
    return std::ldexp(static_cast<double>(vezeto), ertekKitevo);
}

TEST(KuszobTest, ThresholdOfNormalRadiiIsTheExactLargestSquareWhoseRootIsAtMostTheRadius) {
    for (const double r : sugarak()) {
        const double t = negyzetKuszob(r);
        ASSERT_LE(std::sqrt(t), r) << hexa(r);
        ASSERT_GT(std::sqrt(std::nextafter(t, vegtelen)), r) << hexa(r);
        const double vart = egeszKuszob(r);
        if (r >= 0x1p-511) {  // the threshold is normal
            ASSERT_GE(vart, DBL_MIN) << hexa(r);
        }
        if (vart >= 0) {
            ASSERT_EQ(t, vart) << hexa(r);
        }
    }
    EXPECT_EQ(negyzetKuszob(DBL_MAX), DBL_MAX);
    EXPECT_EQ(negyzetKuszob(std::sqrt(DBL_MAX)), DBL_MAX);
}

// Radii whose squares underflow: the threshold is right by the same definition, 0 when
// even the smallest double's root exceeds the radius.
TEST(KuszobTest, ThresholdOfRadiiWhoseSquaresUnderflowFollowsTheSameDefinition) {
    for (const double r :
         {DBL_TRUE_MIN, DBL_MIN / 3, DBL_MIN, 1e-200, 0x1p-537, std::nextafter(0x1p-537, 0.0),
          0x1.8p-530, 0x1p-520, 0x1.6a09e667f3bcdp-512, std::nextafter(0x1p-511, 0.0)}) {
        const double t = negyzetKuszob(r);
        EXPECT_LE(std::sqrt(t), r) << hexa(r);
        EXPECT_GT(std::sqrt(std::nextafter(t, vegtelen)), r) << hexa(r);
        EXPECT_LT(t, DBL_MIN) << hexa(r);
    }
    EXPECT_EQ(negyzetKuszob(DBL_TRUE_MIN), 0);
    EXPECT_EQ(negyzetKuszob(std::nextafter(0x1p-537, 0.0)), 0);
    EXPECT_EQ(negyzetKuszob(0x1p-537), DBL_TRUE_MIN);
}

TEST(KuszobTest, ThresholdOfRadiiThatNoConstructorAcceptsOrThatScalingMakes) {
    EXPECT_EQ(negyzetKuszob(vegtelen), vegtelen);
    EXPECT_EQ(negyzetKuszob(0.0), 0);
    EXPECT_EQ(negyzetKuszob(-0.0), 0);
    EXPECT_FALSE(std::signbit(negyzetKuszob(-0.0)));
    EXPECT_EQ(negyzetKuszob(-1.0), -vegtelen);
    EXPECT_EQ(negyzetKuszob(-DBL_MAX), -vegtelen);
    EXPECT_EQ(negyzetKuszob(-vegtelen), -vegtelen);
    EXPECT_TRUE(std::isnan(negyzetKuszob(nan)));
}

// The bit patterns keep the order of the values the search's one comparison needs.
TEST(KuszobTest, BitPatternsKeepTheOrderOfNonNegativeDoubles) {
    const double sorban[] = {0.0,     DBL_TRUE_MIN, DBL_MIN, 1.0, std::nextafter(1.0, 2.0),
                             DBL_MAX, vegtelen,     nan};
    for (std::size_t i = 1; i < sizeof sorban / sizeof sorban[0]; ++i) {
        EXPECT_LT(bitMinta(sorban[i - 1]), bitMinta(sorban[i])) << i;
    }
    EXPECT_GT(bitMinta(-nan), bitMinta(nan));
    EXPECT_GT(bitMinta(-0.0), bitMinta(nan));
}

}  // namespace
