// The search for a circle holding every point, shared by both programs and the
// benchmark: the containment test of one circle against a list of points, and the search
// with its answer.
#ifndef KERESES_H
#define KERESES_H

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "kuszob.h"

// Points a block of the search takes at once.
constexpr std::size_t keresesBlokk = 32;

// The start of the first block of keresesBlokk points of p[0, n) that holds a point whose
// sum of squares about (kx, ky) lies outside [DBL_MIN, kuszob], or n rounded down to whole
// blocks when none does; DBL_MIN <= kuszob <= DBL_MAX. Every point before the
// answer passes the point-by-point test. Built for several instruction sets, among which
// the loader chooses at run time, where the build found that it can (KOROK_KERESES_BLOKKOK):
// only there does the search use it; elsewhere it tests point by point alone.
// atmenoBlokkokHordozhato is the same loop built plainly, as the choice's default is.
std::size_t atmenoBlokkok(const Pont* p, std::size_t n, double kx, double ky, double kuszob);
std::size_t atmenoBlokkokHordozhato(const Pont* p, std::size_t n, double kx, double ky,
                                    double kuszob);

// WebAssembly engines move a function to optimised code only between its calls, so under
// emscripten the test of one circle stays a call of its own: not inlined by the compiler,
// and exported, which keeps the module's optimiser from inlining it into its one caller.
#ifdef __EMSCRIPTEN__
#define KOROK_KOR_PROBA __attribute__((noinline, used, export_name("elsoKulsoPont")))
#else
#define KOROK_KOR_PROBA
#endif

// The points from p up to the first one that starts a cache line of 64 bytes, where the
// blocks begin, so that no vector load of theirs straddles two lines; none when no point
// does (p not on a multiple of a point's size).
inline std::size_t sorKezdetig(const Pont* p) {
    constexpr std::size_t sor = 64;
    const std::size_t maradek = (sor - reinterpret_cast<std::uintptr_t>(p) % sor) % sor;
    return maradek % sizeof(Pont) == 0 ? maradek / sizeof(Pont) : 0;
}

// The first of the n points from p that lies outside k by the distance itself, or n.
inline std::size_t elsoKulsoTavolsaggal(const Kor& k, const Pont* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && k.rajtaVane(p[i])) {
        ++i;
    }
    return i;
}

// Position of the first of the n points from p, in list order, that lies outside k, or n
// when every point lies in it. The points after the first one outside are never tested,
// so a failed test costs no more than the plain yes-or-no question, and its answer shows
// why the circle fails. Every answer is the one k.rajtaVane gives, point by point.
inline std::size_t elsoKulso(const Kor& k, const Pont* p, std::size_t n) {
    // A sum of squares in the normal range has its root at most the radius exactly when it
    // is at most the threshold, so the root leaves the loop. Capped at DBL_MAX (an infinite
    // radius's threshold is infinity), the threshold passes only normal sums.
    const double kuszob = std::min(negyzetKuszob(k.getr()), DBL_MAX);
    // Where arithmetic may keep a sum in a wider register than a double (FLT_EVAL_METHOD
    // other than 0, as on x87), the rounded sum compared here need not be the distance's
    // own, so there every point goes through the distance. No normal sum lies in the
    // circle when the threshold is below DBL_MIN (a radius below 2^-511, about 1.5e-154,
    // zero, negative or NaN): there too.
    if (FLT_EVAL_METHOD != 0 || !(kuszob >= DBL_MIN)) {
        return elsoKulsoTavolsaggal(k, p, n);
    }
    std::size_t i = 0;
    // DBL_MIN <= s <= kuszob as one unsigned comparison of bit patterns: a smaller sum
    // wraps round to a huge difference, and infinity and NaN of either sign lie above.
    const std::uint64_t also = bitMinta(DBL_MIN);
    const std::uint64_t szeles = bitMinta(kuszob) - also;
    const double kx = k.getkp().x;
    const double ky = k.getkp().y;
    // The sum of squares of q's differences, exactly as the distance computes it.
    const auto negyzetosszeg = [kx, ky](const Pont& q) {
        const double dx = kx - q.x;
        const double dy = ky - q.y;
        return dx * dx + dy * dy;
    };
    // 1 when q's sum passes, as a number, so that four of them combine without a branch.
    const auto atmegy = [&](const Pont& q) -> unsigned {
        return bitMinta(negyzetosszeg(q)) - also <= szeles;
    };
    // The points before the first cache line's start one at a time, then whole blocks that
    // pass at once; from the first block with a point that does not, four points at a time
    // with one branch while all four pass, then the four with one that does not, and the
    // last few, one at a time.
#if KOROK_KERESES_BLOKKOK
    const std::size_t elott = std::min(sorKezdetig(p), n);
    while (i < elott && atmegy(p[i]) != 0) {
        ++i;
    }
    if (i == elott) {
        i += atmenoBlokkok(p + i, n - i, kx, ky, kuszob);
    }
#endif
    while (i + 4 <= n &&
           (atmegy(p[i]) & atmegy(p[i + 1]) & atmegy(p[i + 2]) & atmegy(p[i + 3])) != 0) {
        i += 4;
    }
    for (; i < n; ++i) {
        if (atmegy(p[i]) != 0) {
            continue;
        }
        // A normal sum above the threshold lies outside; a zero, subnormal, infinite or NaN
        // one goes through the distance and its overflow and underflow fallback.
        const double s = negyzetosszeg(p[i]);
        if ((s >= DBL_MIN && s <= DBL_MAX) || !k.rajtaVane(p[i])) {
            break;
        }
    }
    return i;
}

// elsoKulso over the whole list.
KOROK_KOR_PROBA inline std::size_t elsoKulsoPont(const Kor& k, const std::vector<Pont>& p) {
    return elsoKulso(k, p.data(), p.size());
}

// The search's answer: the position of the first circle that holds every point, if one
// does; and, for each circle examined, the position of its first point outside it (the
// size of the point list for the answer itself).
struct Valasz {
    std::optional<std::size_t> kor;
    std::vector<std::size_t> elsoKulso;
};

// Examines the circles in list order up to the first that holds every point.
inline Valasz valaszKeres(const std::vector<Kor>& korok, const std::vector<Pont>& pontok) {
    Valasz v;
    v.elsoKulso.reserve(korok.size());
    for (std::size_t i = 0; i < korok.size(); ++i) {
        v.elsoKulso.push_back(elsoKulsoPont(korok[i], pontok));
        if (v.elsoKulso.back() == pontok.size()) {
            v.kor = i;
            break;
        }
    }
    return v;
}

#endif  // KERESES_H
