// The search's blocks of points: a plain loop that the compiler turns into vector
// instructions, built for several instruction sets where the compiler can choose among them
// at run time (KOROK_KERESES_BLOKKOK, from the build's compile test).
#include "kereses.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "kuszob.h"

namespace {

static_assert(keresesBlokk % 4 == 0, "a block is whole steps of four points");

// The sum of squares of q's differences about (kx, ky), exactly as the distance computes it
// (without contraction: the library is built with -ffp-contract=off).
inline double negyzetosszeg(const Pont& q, double kx, double ky) {
    const double dx = kx - q.x;
    const double dy = ky - q.y;
    return dx * dx + dy * dy;
}

// Whether a sum passes, by the point-by-point test's own unsigned comparison of bit
// patterns (s - also <= szeles) written as a signed one, which a vector unit has: both
// sides moved by 2^63, the left one as a single addition of tol.
struct Savos {
    std::uint64_t tol;
    std::int64_t hatar;

    explicit Savos(double kuszob)
        : tol((std::uint64_t{1} << 63) - bitMinta(DBL_MIN)),
          hatar(static_cast<std::int64_t>((bitMinta(kuszob) - bitMinta(DBL_MIN)) ^
                                          (std::uint64_t{1} << 63))) {}

    // -1 when s lies outside [DBL_MIN, kuszob] (NaN and infinity of either sign among it),
    // 0 when it passes.
    std::int64_t kivul(double s) const {
        return -static_cast<std::int64_t>(static_cast<std::int64_t>(bitMinta(s) + tol) > hatar);
    }
};

// The start of the first block with a point outside. The two spellings of one loop are
// the ones that each compiler's vectoriser turns into a tight loop on the interleaved
// points.
inline std::size_t blokkokAtmennek(const Pont* p, std::size_t n, double kx, double ky,
                                   double kuszob) {
    std::size_t i = 0;
#if defined(__clang__)
    // Clang deinterleaves the pairs itself and keeps the flags in lanes as wide as a
    // double; the comparisons on the numbers are the bit patterns' (the threshold lies in
    // [DBL_MIN, DBL_MAX], and no NaN passes either).
    for (; i + keresesBlokk <= n; i += keresesBlokk) {
        std::uint64_t mind = 1;
        for (std::size_t j = 0; j < keresesBlokk; ++j) {
            const double t = negyzetosszeg(p[i + j], kx, ky);
            mind &=
                static_cast<std::uint64_t>(t >= DBL_MIN) & static_cast<std::uint64_t>(t <= kuszob);
        }
        if (mind == 0) {
            break;
        }
    }
#else
    // GCC: each four points' sums in the order 0, 2, 1, 3, the order in which in-lane
    // shuffles of two vector loads of pairs give four x's and four y's, so that nothing is
    // put back in list order (the test reads every sum alike); then one signed comparison
    // a sum.
    const Savos savos(kuszob);
    for (; i + keresesBlokk <= n; i += keresesBlokk) {
        double s[keresesBlokk];
        for (std::size_t j = 0; j < keresesBlokk; j += 4) {
            s[j] = negyzetosszeg(p[i + j], kx, ky);
            s[j + 1] = negyzetosszeg(p[i + j + 2], kx, ky);
            s[j + 2] = negyzetosszeg(p[i + j + 1], kx, ky);
            s[j + 3] = negyzetosszeg(p[i + j + 3], kx, ky);
        }
        std::int64_t kivul = 0;
        for (const double t : s) {
            kivul |= savos.kivul(t);
        }
        if (kivul != 0) {
            break;
        }
    }
#endif
    return i;
}

// The loop for the instruction set at hand. Declared only here: a function is built in
// versions from its first declaration on, and the header's callers see the plain entry.
#if KOROK_KERESES_BLOKKOK
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
std::size_t
valasztottBlokkok(const Pont* p, std::size_t n, double kx, double ky, double kuszob) {
    return blokkokAtmennek(p, n, kx, ky, kuszob);
}

}  // namespace

std::size_t atmenoBlokkok(const Pont* p, std::size_t n, double kx, double ky, double kuszob) {
    return valasztottBlokkok(p, n, kx, ky, kuszob);
}

std::size_t atmenoBlokkokHordozhato(const Pont* p, std::size_t n, double kx, double ky,
                                    double kuszob) {
    return blokkokAtmennek(p, n, kx, ky, kuszob);
}
