// Unit tests of the pixel keys' table, against the standard library's map: the first
// position given to a key stays, whatever the keys and however far the table grew.
#include "kulcstabla.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Keys of every kind a table meets: a page's pixel keys (neighbours differ in one field),
// keys that differ only in their top or bottom bits, zero and all ones, and random ones,
// each asked for many times, so that the table grows through several sizes with keys
// already in it.
TEST(KulcsTablaTest, KeepsTheFirstPositionOfEveryKeyAsAMapDoes) {
    std::vector<std::uint64_t> kulcsok{0, UINT64_MAX, std::uint64_t{1} << 63, 1};
    for (std::uint64_t x = 0; x < 60; ++x) {
        for (std::uint64_t y = 0; y < 60; ++y) {
            kulcsok.push_back(x << 42 | y << 21 | (x + y) % 3);
        }
    }
    for (int i = 0; i < 64; ++i) {
        kulcsok.push_back(std::uint64_t{1} << i);
        kulcsok.push_back(static_cast<std::uint64_t>(i) << 56);
    }
    std::mt19937_64 veletlen(41);
    for (int i = 0; i < 3000; ++i) {
        kulcsok.push_back(veletlen());
    }
    KulcsTabla tabla;
    std::unordered_map<std::uint64_t, std::size_t> vart;
    for (std::size_t i = 0; i < 5 * kulcsok.size(); ++i) {
        const std::uint64_t k = kulcsok[veletlen() % kulcsok.size()];
        const auto [hely, uj] = tabla.hely(k, i);
        const auto [it, vartUj] = vart.try_emplace(k, i);
        ASSERT_EQ(uj, vartUj) << "key " << k << ", look-up " << i;
        ASSERT_EQ(hely, it->second) << "key " << k << ", look-up " << i;
    }
    EXPECT_GT(vart.size(), 6000U);  // the table grew well past its first size
}

}  // namespace
