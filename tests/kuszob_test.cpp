// Unit tests of the search's threshold test: the threshold of radii from the smallest
// double to the largest against an exact integer reckoning of its definition, and the
// search against the distance-and-compare search on points at the boundary and a few units
// in the last place either side of it, with the cases where the distance's fallback decides.
#include "kuszob.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "dobja.h"
#include "kereses.h"
#include "kereses_seged.h"
#include "seged.h"

namespace {

const double vegtelen = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

std::string hexa(double v) {
    char szoveg[40];
    std::snprintf(szoveg, sizeof szoveg, "%a", v);
    return szoveg;
}

// Radii from the smallest normal double to the largest: a sweep over every seventh binary
// exponent with mantissas that round their squares up, down or not at all; the two ends
// and their neighbours; the neighbours of the radii where the square stops overflowing
// (about 1.34e154), stops falling below the normal range (2^-511) and stops vanishing
// (2^-537); and radii whose squares are exact.
std::vector<double> sugarak() {
    std::vector<double> r;
    const double mantisszak[] = {1.0, 1.1, 1.4142135623730951, 1.7320508075688772,
                                 std::nextafter(2.0, 0.0)};
    for (int kitevo = -1022; kitevo <= 1023; kitevo += 7) {
        for (const double m : mantisszak) {
            r.push_back(std::ldexp(m, kitevo));
        }
    }
    const double hatarok[] = {DBL_MIN,
                              DBL_MAX,
                              std::sqrt(DBL_MAX),
                              std::ldexp(1.0, 512),
                              std::ldexp(1.0, -511),
                              std::sqrt(DBL_MIN * 1.5),
                              std::ldexp(1.0, -537)};
    for (const double h : hatarok) {
        for (int n = -3; n <= 3; ++n) {
            const double v = lepes(h, n);
            if (v >= DBL_MIN && v <= DBL_MAX) {
                r.push_back(v);
            }
        }
    }
    for (const double v : {1.0, 3.0, 5.0, 0.75, 25.0, 1e7, 4096.0, 0x1p-300 * 5, 0x1p+300 * 5}) {
        r.push_back(v);
    }
    return r;
}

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

// Tallies of what the differential table covered, from the distance's answers alone.
struct Lefedettseg {
    int normalBelul = 0;
    int normalKivul = 0;
    int szelsoBelul = 0;  // zero, subnormal, infinite or NaN sums
    int szelsoKivul = 0;
    int negyzetFelett = 0;  // inside, although the sum exceeds the rounded square of r

    void szamol(const Kor& k, const std::vector<Pont>& p) {
        const double r = k.getr();
        for (const Pont& q : p) {
            const double dx = k.getkp().x - q.x;
            const double dy = k.getkp().y - q.y;
            const double s = dx * dx + dy * dy;
            const bool belul = k.rajtaVane(q);
            if (s >= DBL_MIN && s <= DBL_MAX) {
                (belul ? normalBelul : normalKivul) += 1;
                negyzetFelett += belul && s > r * r ? 1 : 0;
            } else {
                (belul ? szelsoBelul : szelsoKivul) += 1;
            }
        }
    }
};

// Points at the boundary of a circle of radius r about c: along both axes, both diagonals
// and a direction of the 3-4-5 triangle, each coordinate moved by a few units in the last
// place either way, the diagonals' also one coordinate at a time.
std::vector<Pont> hatarPontok(const Pont& c, double r) {
    const int lepesek[] = {-8, -5, -3, -2, -1, 0, 1, 2, 3, 5, 8};
    const double atlo = r * 0.7071067811865476;
    std::vector<Pont> p;
    for (const int n : lepesek) {
        const double d = lepes(r, n);
        p.emplace_back(c.x + d, c.y);
        p.emplace_back(c.x - d, c.y);
        p.emplace_back(c.x, c.y + d);
        p.emplace_back(c.x, c.y - d);
        for (const int m : {n, 0, -n}) {
            const double a = lepes(atlo, n);
            const double b = lepes(atlo, m);
            p.emplace_back(c.x + a, c.y + b);
            p.emplace_back(c.x - b, c.y + a);
            p.emplace_back(c.x - a, c.y - b);
            p.emplace_back(c.x + b, c.y - a);
        }
        p.emplace_back(c.x + lepes(r * 0.6, n), c.y + lepes(r * 0.8, -n));
        p.emplace_back(c.x - lepes(r * 0.8, n), c.y + lepes(r * 0.6, n));
    }
    return p;
}

TEST(KuszobTest, SearchAgreesWithTheDistanceAtTheBoundaryOfEveryRadius) {
    Lefedettseg lefedettseg;
    for (const double r : sugarak()) {
        for (const Pont& c : {Pont(0, 0), Pont(r * 0.5, r * -0.25), Pont(3, -7)}) {
            const Kor k(c, r);
            const std::vector<Pont> p = hatarPontok(c, r);
            const std::size_t elteres = elsoElteres(k, p);
            ASSERT_EQ(elteres, p.size())
                << "r=" << hexa(r) << " c=(" << hexa(c.x) << "," << hexa(c.y) << ") point ("
                << hexa(p[elteres].x) << "," << hexa(p[elteres].y) << ")";
            lefedettseg.szamol(k, p);
        }
    }
    // The table reaches both answers on both paths, and the points that a comparison
    // with the rounded square would put outside.
    EXPECT_GT(lefedettseg.normalBelul, 0);
    EXPECT_GT(lefedettseg.normalKivul, 0);
    EXPECT_GT(lefedettseg.szelsoBelul, 0);
    EXPECT_GT(lefedettseg.szelsoKivul, 0);
    EXPECT_GT(lefedettseg.negyzetFelett, 0);
}

// A circle whose radius was stored unchecked: scaled to zero or infinity, or read from a
// record that the radius check then refused.
Kor skalazott(double r, double q) {
    Kor k(1, -2, r);
    k *= q;
    return k;
}

Kor olvasott(const std::string& rekord) {
    const IdeiglenesFajl fajl(rekord);
    std::ifstream be(fajl.nev());
    Kor k;
    EXPECT_TRUE(dobja(Kor::HibasSugar, [&] { be >> k; }));
    return k;
}

// The cases where the distance's fallback or the radius's extremes decide, each circle
// with points on it, near it, at its centre, at infinity and not a number.
TEST(KuszobTest, SearchAgreesWithTheDistanceWhereTheFallbackDecides) {
    struct Eset {
        const char* nev;
        Kor k;
        std::vector<Pont> p;
    };
    const Pont kp(1, -2);
    const std::vector<Pont> kozosek = {kp,
                                       Pont(1, 0),
                                       Pont(nan, -2),
                                       Pont(1, nan),
                                       Pont(vegtelen, -2),
                                       Pont(1, -vegtelen),
                                       Pont(vegtelen, vegtelen),
                                       Pont(nan, nan),
                                       Pont(1e300, 1e300),
                                       Pont(-DBL_MAX, DBL_MAX),
                                       Pont(1, -1),
                                       Pont(lepes(2, 1), -2)};
    const std::vector<Eset> esetek = {
        {"sums that overflow",
         Kor(0, 0, DBL_MAX),
         {Pont(DBL_MAX, 0), Pont(0, -DBL_MAX), Pont(DBL_MAX, DBL_MAX), Pont(1e300, 1e300),
          Pont(-1e308, 1e308), Pont(DBL_MAX, 1), Pont(0x1p1023, 0x1p1023)}},
        {"sums that overflow near the root of DBL_MAX",
         Kor(0, 0, 1.5e154),
         {Pont(1.5e154, 0), Pont(1.1e154, 1e154), Pont(1.06e154, 1.06e154), Pont(1.5e154, 1e-300)}},
        {"sums that underflow",
         Kor(0, 0, DBL_MIN),
         {Pont(DBL_MIN, 0), Pont(lepes(DBL_MIN, 1), 0), Pont(0, -DBL_MIN), Pont(DBL_MIN, DBL_MIN),
          Pont(0x1.6a09e667f3bcdp-1023, 0x1.6a09e667f3bcdp-1023), Pont(DBL_TRUE_MIN, 0)}},
        {"subnormal sums",
         Kor(0, 0, 0x1p-520),
         {Pont(0x1p-520, 0), Pont(lepes(0x1p-520, 1), 0),
          Pont(0x1.6a09e667f3bcdp-521, 0x1.6a09e667f3bcdp-521), Pont(0x1p-530, 0x1p-530),
          Pont(0x1p-519, 0)}},
        {"normal radius, sums that are zero or subnormal",
         Kor(0, 0, 1e-150),
         {Pont(0, 0), Pont(1e-170, 0), Pont(0x1p-530, 0x1p-530), Pont(1e-150, 0),
          Pont(0, 1.1e-150)}},
        {"subnormal radius",
         Kor(0, 0, DBL_TRUE_MIN),
         {Pont(0, 0), Pont(DBL_TRUE_MIN, 0), Pont(DBL_TRUE_MIN, DBL_TRUE_MIN),
          Pont(0, -2 * DBL_TRUE_MIN)}},
        {"infinite radius", Kor(kp, vegtelen), kozosek},
        {"radius scaled to infinity", skalazott(1e300, 1e300), kozosek},
        {"radius scaled to zero", skalazott(DBL_TRUE_MIN, 0.5), kozosek},
        {"NaN radius", Kor(kp, nan), kozosek},
        {"unit radius", Kor(kp, 1), kozosek},
        {"NaN centre", Kor(nan, -2, 1), kozosek},
        {"infinite centre", Kor(vegtelen, -2, vegtelen), kozosek},
        {"negative radius, as a refused record leaves it", olvasott("1 -2 -3"), kozosek},
        {"negative zero radius, as a refused record leaves it", olvasott("1 -2 -0"), kozosek},
    };
    for (const Eset& e : esetek) {
        const std::size_t elteres = elsoElteres(e.k, e.p);
        EXPECT_EQ(elteres, e.p.size()) << e.nev;
    }
    EXPECT_EQ(skalazott(1e300, 1e300).getr(), vegtelen);
    EXPECT_EQ(skalazott(DBL_TRUE_MIN, 0.5).getr(), 0);
    EXPECT_EQ(olvasott("1 -2 -3").getr(), -3);
    EXPECT_TRUE(std::signbit(olvasott("1 -2 -0").getr()));
}

// Every point's answer in a list where the first outside is far down, and the positions
// the worked example of the program's sample files gives.
TEST(KuszobTest, SearchNamesTheSamePositionAsTheDistanceInLongLists) {
    std::vector<Pont> p;
    for (int i = 0; i < 1000; ++i) {
        const double szog = i * 0.001;
        p.emplace_back(5 * std::cos(szog), 5 * std::sin(szog));
    }
    for (const double r : {lepes(5, -2), lepes(5, -1), 5.0, lepes(5, 1), lepes(5, 2)}) {
        const Kor k(0, 0, r);
        EXPECT_EQ(elsoKulsoPont(k, p), rajtaVaneSzerint(k, p)) << hexa(r);
        EXPECT_EQ(elsoElteres(k, p), p.size()) << hexa(r);
    }
    const std::vector<Pont> minta = {Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    EXPECT_EQ(elsoKulsoPont(Kor(0, 0, 2), minta), 1u);
    EXPECT_EQ(elsoKulsoPont(Kor(0, 0, 5), minta), 3u);
    EXPECT_EQ(elsoKulsoPont(Kor(0, 0, lepes(5, -1)), minta), 1u);
    EXPECT_EQ(elsoKulsoPont(Kor(1, 1, 7.5), minta), 3u);
}

}  // namespace
