// Unit tests of the search: its answer and the first point outside each circle it
// examines, and the containment test of one circle against a list, which must name the
// same position as the distance-and-compare search at the boundary of every radius, where
// the distance's fallback decides, and far down long lists.
#include "kereses.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dobja.h"
#include "kereses_seged.h"
#include "seged.h"

namespace {

const double vegtelen = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(KeresesTest, AnswerAndFirstPointsOutsideFollowTheSearch) {
    const std::vector<Pont> pontok{Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    const Valasz talalt = valaszKeres({Kor(0, 0, 2), Kor(0, 0, 5), Kor(1, 1, 7.5)}, pontok);
    EXPECT_EQ(talalt.kor, std::optional<std::size_t>(1));
    EXPECT_EQ(talalt.elsoKulso, (std::vector<std::size_t>{1, 3}));  // the third is never tested

    const Valasz nincs = valaszKeres({Kor(0, 0, 2), Kor(3, 4, 1)}, pontok);
    EXPECT_EQ(nincs.kor, std::nullopt);
    EXPECT_EQ(nincs.elsoKulso, (std::vector<std::size_t>{1, 0}));

    const Valasz uresPontok = valaszKeres({Kor(5, 5, 1)}, {});
    EXPECT_EQ(uresPontok.kor, std::optional<std::size_t>(0));

    // Without circles there is no answer.
    const Valasz uresKorok = valaszKeres({}, pontok);
    EXPECT_EQ(uresKorok.kor, std::nullopt);
    EXPECT_TRUE(uresKorok.elsoKulso.empty());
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

TEST(KeresesTest, SearchAgreesWithTheDistanceAtTheBoundaryOfEveryRadius) {
    Lefedettseg lefedettseg;
    for (const double r : sugarak()) {
        for (const Pont& c : {Pont(0, 0), Pont(r * 0.5, r * -0.25), Pont(3, -7)}) {
            const Kor k(c, r);
            const std::vector<Pont> p = hatarPontok(c, r);
            const std::size_t elteres = elsoElteres(k, p);
            // The message is made only when elteres is a position in p.
            ASSERT_EQ(elteres, p.size())
                << "r=" << hexa(r) << " c=(" << hexa(c.x) << "," << hexa(c.y)
                << ") point ("
                // cppcheck-suppress containerOutOfBounds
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
TEST(KeresesTest, SearchAgreesWithTheDistanceWhereTheFallbackDecides) {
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
TEST(KeresesTest, SearchNamesTheSamePositionAsTheDistanceInLongLists) {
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

// The search from every place of a list relative to a cache line's start, where the blocks
// begin: the points before it are tested one by one, and a point that fails there, at the
// first block's start or inside it must be named as the distance names it. Each kind of
// point is put at each position of a list of circle points.
TEST(KeresesTest, SearchAgreesWithTheDistanceFromEveryStartWithinACacheLine) {
    struct alignas(64) Sor {
        Pont p[160];
    };
    const Kor k(0, 0, 3);
    const std::vector<Pont> fajtak = {
        Pont(0, 3.0000001),    // outside
        Pont(0, nan),          // NaN
        Pont(0, 0),            // zero sum, inside
        Pont(0x1p-520, 0),     // subnormal sum, inside
        Pont(0, lepes(3, 1)),  // outside by one unit in the last place
        Pont(vegtelen, 0),     // infinite
    };
    const auto sor = std::make_unique<Sor>();
    for (std::size_t o = 0; o < 4; ++o) {
        // The list starts o points after a line's start: 4 - o points before the next.
        EXPECT_EQ(sorKezdetig(sor->p + o), (4 - o) % 4);
    }
    int nevezett = 0;
    for (const Pont& fajta : fajtak) {
        for (std::size_t o = 0; o < 4; ++o) {
            for (std::size_t j = 0; j + o < 120; ++j) {
                for (std::size_t m = 0; m < 160; ++m) {
                    const double szog = static_cast<double>(m) * 0.7;
                    sor->p[m] = Pont(2.5 * std::cos(szog), 2.5 * std::sin(szog));
                }
                sor->p[o + j] = fajta;
                const std::vector<Pont> lista(sor->p + o, sor->p + 160);
                const std::size_t vart = rajtaVaneSzerint(k, lista);
                ASSERT_EQ(elsoKulso(k, sor->p + o, 160 - o), vart)
                    << "start " << o << ", point (" << hexa(fajta.x) << "," << hexa(fajta.y)
                    << ") at " << j;
                nevezett += vart == j ? 1 : 0;
            }
        }
    }
    // Four of the six kinds lie outside wherever they are put.
    EXPECT_EQ(nevezett, 4 * (120 + 119 + 118 + 117));
}

// The blocks' answer as the point-by-point test decides it, by bit patterns as the search
// compares: the start of the block that holds the first point that fails, or the list's
// size rounded down to whole blocks.
std::size_t vartBlokk(const std::vector<Pont>& p, double kx, double ky, double kuszob) {
    const std::uint64_t also = bitMinta(DBL_MIN);
    const std::uint64_t szeles = bitMinta(kuszob) - also;
    for (std::size_t j = 0; j < p.size(); ++j) {
        const double dx = kx - p[j].x;
        const double dy = ky - p[j].y;
        if (bitMinta(dx * dx + dy * dy) - also > szeles) {
            return j / keresesBlokk * keresesBlokk;
        }
    }
    return p.size() / keresesBlokk * keresesBlokk;
}

using BlokkKereso = std::size_t (*)(const Pont*, std::size_t, double, double, double);

struct BlokkMeres {
    long korok = 0;         // lists and thresholds compared
    long elteresek = 0;     // answers that differ from the point-by-point one
    long hataron = 0;       // thresholds equal to a sum of the list
    long reszben = 0;       // answers inside the list: a block that fails
    long kulonlegesek = 0;  // lists with a zero, subnormal, infinite or NaN sum
};

// Lists of 0 to 100 points about centres of every scale, with sums at zero, subnormal,
// infinite and NaN here and there, each against thresholds at one of its sums (most often
// its largest normal one, so that a whole block passes up to it), one and two units in the
// last place either side, and the ends of the normal range. A widened run gives the blocks
// each threshold one unit in the last place wider than the point-by-point test gets: a
// loop that compared so would be wrong, and the comparison must see it.
BlokkMeres blokkokOsszevetese(BlokkKereso kereso, bool tagitott, int listak) {
    std::mt19937_64 veletlen(2027);
    std::uniform_real_distribution<double> egyseg(-1, 1);
    const double skalak[] = {1e-160, 1e-150, 1e-5, 1, 3, 1e5, 1e150, 1e154, 1e300};
    const double kozepek[] = {0, 1, -7.25, 1e-155, 1e150, 1e300};
    BlokkMeres m;
    std::vector<Pont> p;
    for (int l = 0; l < listak; ++l) {
        const double kx = kozepek[veletlen() % 6] * egyseg(veletlen);
        const double ky = kozepek[veletlen() % 6] * egyseg(veletlen);
        const double skala = skalak[veletlen() % 9];
        const std::size_t n = veletlen() % 101;
        p.clear();
        bool kulonleges = false;
        for (std::size_t j = 0; j < n; ++j) {
            Pont q(kx + skala * egyseg(veletlen), ky + skala * egyseg(veletlen));
            switch (veletlen() % 64) {
                case 0:
                    q = Pont(kx, ky);
                    break;  // zero
                case 1:
                    q = Pont(kx + 0x1p-540, ky);
                    break;  // subnormal, or zero
                case 2:
                    q = Pont(vegtelen, ky);
                    break;  // infinite
                case 3:
                    q = Pont(kx, nan);
                    break;  // NaN
                case 4:
                    q = Pont(kx - 1.5e154, ky + 1.5e154);
                    break;  // overflows
                default:
                    break;
            }
            const double dx = kx - q.x;
            const double dy = ky - q.y;
            const double s = dx * dx + dy * dy;
            kulonleges = kulonleges || !(s >= DBL_MIN && s <= DBL_MAX);
            p.push_back(q);
        }
        m.kulonlegesek += kulonleges ? 1 : 0;
        // The sums' largest normal one, or one at random.
        double alap = DBL_MIN;
        const std::size_t valasztott = n == 0 ? 0 : veletlen() % n;
        for (std::size_t j = 0; j < n; ++j) {
            const double dx = kx - p[j].x;
            const double dy = ky - p[j].y;
            const double s = dx * dx + dy * dy;
            if (s >= DBL_MIN && s <= DBL_MAX &&
                (veletlen() % 2 == 0 ? s > alap : j == valasztott)) {
                alap = s;
            }
        }
        const double kuszobok[] = {lepes(alap, -2), lepes(alap, -1), alap,   lepes(alap, 1),
                                   lepes(alap, 2),  DBL_MIN,         DBL_MAX};
        for (const double kuszob : kuszobok) {
            if (!(kuszob >= DBL_MIN && kuszob <= DBL_MAX)) {
                continue;
            }
            const double tagabb = tagitott ? std::min(lepes(kuszob, 1), DBL_MAX) : kuszob;
            const std::size_t vart = vartBlokk(p, kx, ky, kuszob);
            const std::size_t kapott = kereso(p.data(), p.size(), kx, ky, tagabb);
            ++m.korok;
            m.elteresek += kapott != vart ? 1 : 0;
            m.hataron += kuszob == alap ? 1 : 0;
            m.reszben += vart < p.size() / keresesBlokk * keresesBlokk ? 1 : 0;
        }
    }
    return m;
}

TEST(KeresesTest, BlocksPassExactlyThePointsThatThePointByPointTestPasses) {
    for (const BlokkKereso kereso : {&atmenoBlokkok, &atmenoBlokkokHordozhato}) {
        const BlokkMeres m = blokkokOsszevetese(kereso, false, 200000);
        EXPECT_EQ(m.elteresek, 0);
        EXPECT_GT(m.korok, 1000000);
        EXPECT_GT(m.hataron, 100000);
        EXPECT_GT(m.reszben, 100000);
        EXPECT_GT(m.kulonlegesek, 100000);
    }
}

// The same comparison tells a block loop that is one unit in the last place too wide.
TEST(KeresesTest, BlocksComparisonCatchesAThresholdOneUnitTooWide) {
    for (const BlokkKereso kereso : {&atmenoBlokkok, &atmenoBlokkokHordozhato}) {
        EXPECT_GT(blokkokOsszevetese(kereso, true, 20000).elteresek, 100);
    }
}

}  // namespace
