// The threshold of a radius for sums of squares: the containment search compares a
// point's sum of squares with it instead of taking the sum's square root.
#ifndef KUSZOB_H
#define KUSZOB_H

#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == sizeof(std::uint64_t),
              "the threshold and the bit patterns assume IEEE 754 binary64 doubles");

// The largest double t whose square root is at most r. The square root is correctly
// rounded, so it never decreases as its argument grows: for every sum of squares s,
// sqrt(s) <= r holds exactly when s <= negyzetKuszob(r). An infinite r gives infinity,
// a zero one 0. Where no double qualifies the answer lies below every sum (a negative r
// gives -infinity), and a NaN r gives NaN, with which no comparison holds.
double negyzetKuszob(double r);

// The bit pattern of v. Among doubles whose sign bit is clear the patterns grow with the
// values, infinity lies above every finite one and NaN above infinity; with the sign bit
// set they lie above all of those.
inline std::uint64_t bitMinta(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

#endif  // KUSZOB_H
