// The search's blocks of points: a plain loop that the compiler turns into vector
// instructions, built for several instruction sets where the compiler can choose among them
// at run time (KOROK_KERESES_BLOKKOK, from the build's compile test).
#include "kereses.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>

namespace {

// One block passes when every sum lies in [DBL_MIN, kuszob]: the comparisons that the
// point-by-point test makes by bit patterns, made on the numbers (no NaN, negative or
// infinite sum passes either), so that the loop has no branch and no type punning. The
// sum is the distance's own, without contraction (the library is built with
// -ffp-contract=off).
inline std::size_t blokkokAtmennek(const Pont* p, std::size_t n, double kx, double ky,
                                   double kuszob) {
    std::size_t i = 0;
    for (; i + keresesBlokk <= n; i += keresesBlokk) {
        // As wide as a double, so that each lane's answer stays in its lane.
        std::uint64_t mind = 1;
        for (std::size_t j = 0; j < keresesBlokk; ++j) {
            const double dx = kx - p[i + j].x;
            const double dy = ky - p[i + j].y;
            const double s = dx * dx + dy * dy;
            mind &=
                static_cast<std::uint64_t>(s >= DBL_MIN) & static_cast<std::uint64_t>(s <= kuszob);
        }
        if (mind == 0) {
            break;
        }
    }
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
