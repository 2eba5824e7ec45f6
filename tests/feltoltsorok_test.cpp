// Unit tests of the loaders' lines that both programs write.
#include "feltoltsorok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The line the listing writes for a circle, which the picture's hover texts share.
TEST(FeltoltSorokTest, ListingLineOfACircleIsItsNumberAndItsLine) {
    std::string ki = "x";
    korListaSor(ki, 12, Kor(0, 0, 5));
    EXPECT_EQ(ki, "x12. kor adatai: kp=(0,0) r=5");
    ki.clear();
    korListaSor(ki, SIZE_MAX, Kor(-1, 2.5, 0.125));
    EXPECT_EQ(ki, std::to_string(SIZE_MAX) + ". kor adatai: kp=(-1,2.5) r=0.125");
}

}  // namespace
