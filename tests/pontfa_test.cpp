// Unit tests of the tree of points: its first point outside against the plain search's on
// tables of awkward sets, from every kind of guess, and the whole answer of the search
// that switches to the tree part way.
#include "pontfa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kereses.h"
#include "kereses_seged.h"
#include "kuszob.h"
#include "pontfa_seged.h"

namespace {

const double vegtelen = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct Eset {
    std::string nev;
    std::vector<Pont> pontok;
    std::vector<Kor> korok;
};

// A circle of radius zero, as a scaling that underflows leaves it.
Kor nullaSugaru(double x, double y) {
    Kor k(x, y, DBL_TRUE_MIN);
    k *= 0.5;
    return k;
}

// The computed distance from c to the farthest of p.
double legtavolabbi(const Pont& c, const std::vector<Pont>& p) {
    double d = 0;
    for (const Pont& q : p) {
        d = std::max(d, c.tavolsag(q));
    }
    return d;
}

// Circles centred at c with radii a few units in the last place either side of r, and
// of exactly each of the first points' computed distances.
void korokKorul(Eset& e, const Pont& c, double r, std::size_t pontonkent) {
    for (int n = -4; n <= 4; ++n) {
        e.korok.emplace_back(c, lepes(r, n));
    }
    for (std::size_t i = 0; i < std::min(pontonkent, e.pontok.size()); ++i) {
        const double d = c.tavolsag(e.pontok[i]);
        if (d > 0) {
            e.korok.emplace_back(c, d);
            e.korok.emplace_back(c, lepes(d, -1));
        }
    }
}

// Points on a ring of radius r around c, each coordinate a few units in the last place
// off, in random order, with circles a few units either side of the farthest point's
// distance and of single points' distances.
Eset gyuru(const std::string& nev, const Pont& c, double r) {
    std::mt19937_64 veletlen(12345);
    std::uniform_real_distribution<double> szog(0, 6.283185307179586);
    std::uniform_int_distribution<int> eltolas(-3, 3);
    Eset e{nev, {}, {}};
    for (int i = 0; i < 700; ++i) {
        const double a = szog(veletlen);
        e.pontok.emplace_back(lepes(c.x + r * std::cos(a), eltolas(veletlen)),
                              lepes(c.y + r * std::sin(a), eltolas(veletlen)));
    }
    korokKorul(e, c, legtavolabbi(c, e.pontok), 40);
    return e;
}

// The ring's points each three to forty times, in runs and scattered.
Eset ismetelt() {
    Eset e = gyuru("duplicated points", Pont(2, 3), 10);
    std::vector<Pont> p;
    for (std::size_t i = 0; i < 40; ++i) {
        for (std::size_t n = 0; n < 3 + i; ++n) {
            p.push_back(e.pontok[i]);
        }
    }
    std::mt19937_64 veletlen(7);
    std::shuffle(p.begin() + 200, p.end(), veletlen);
    e.pontok = p;
    e.korok.clear();
    korokKorul(e, Pont(2, 3), legtavolabbi(Pont(2, 3), p), 40);
    return e;
}

// A cloud well inside a circle, 64 copies of one point q on its boundary and 64 of a point
// just beyond it on the same ray, scattered among them, with circles a few units in the
// last place either side of q's distance and one that holds them all. q is drawn until its computed
// sum of squares is the threshold of its distance itself (`kuszobon`), or lies above the rounded
// square of that distance: so a box of copies whose nearest corner is q is decided by nothing but
// the threshold.
Eset hatarPont(const std::string& nev, bool kuszobon, unsigned mag) {
    std::mt19937_64 veletlen(mag);
    std::uniform_real_distribution<double> egyseg(-1, 1);
    const Pont c(0.3, -1.7);
    Pont q;
    double r = 0;
    for (;;) {
        const double a = 3.141592653589793 * egyseg(veletlen);
        q = Pont(c.x + 10 * std::cos(a), c.y + 10 * std::sin(a));
        const double dx = c.x - q.x;
        const double dy = c.y - q.y;
        const double s = dx * dx + dy * dy;
        r = c.tavolsag(q);
        if (kuszobon ? s == negyzetKuszob(r) : s > r * r) {
            break;
        }
    }
    Eset e{nev, {}, {}};
    for (int i = 0; i < 400; ++i) {
        e.pontok.emplace_back(c.x + 5 * egyseg(veletlen), c.y + 5 * egyseg(veletlen));
    }
    for (std::size_t i = 0; i < 64; ++i) {
        e.pontok.insert(e.pontok.begin() + static_cast<std::ptrdiff_t>(30 + 5 * i), q);
    }
    const Pont tul(c.x + (q.x - c.x) * 1.001, c.y + (q.y - c.y) * 1.001);
    for (std::size_t i = 0; i < 64; ++i) {
        e.pontok.insert(e.pontok.begin() + static_cast<std::ptrdiff_t>(33 + 5 * i), tul);
    }
    for (int n = -2; n <= 2; ++n) {
        e.korok.emplace_back(c, lepes(r, n));
    }
    e.korok.emplace_back(c, 11);
    return e;
}

// Points on one line (a row, a column, a diagonal), with circles centred on it and off it.
Eset egyenes(const std::string& nev, double dx, double dy) {
    Eset e{nev, {}, {}};
    for (int i = 0; i < 500; ++i) {
        const double t = (i * 37 % 500) * 0.1 - 25;
        e.pontok.emplace_back(1 + t * dx, -2 + t * dy);
    }
    for (const Pont& c :
         {Pont(1, -2), Pont(1 + 3 * dy, -2 - 3 * dx), Pont(1 + 25 * dx, -2 + 25 * dy)}) {
        korokKorul(e, c, legtavolabbi(c, e.pontok), 30);
    }
    return e;
}

// Coordinates of a size 2^k, from the smallest subnormals to near the largest double,
// with radii at the box tests' limits (2^-510 and 2^511) and beyond.
Eset meretben(const std::string& nev, int kitevo) {
    Eset e = gyuru(nev, Pont(std::ldexp(0.5, kitevo), std::ldexp(-0.25, kitevo)),
                   std::ldexp(1.0, kitevo));
    const Pont c(std::ldexp(0.5, kitevo), std::ldexp(-0.25, kitevo));
    for (const double r : {std::ldexp(1.0, -510), std::ldexp(1.0, -511), std::ldexp(1.0, 511),
                           std::ldexp(1.0, 512), std::sqrt(DBL_MIN), std::sqrt(DBL_MAX)}) {
        for (int n = -2; n <= 2; ++n) {
            e.korok.emplace_back(c, lepes(r, n));
        }
    }
    return e;
}

// Points near zero: zeros of both signs and subnormals, with radius zero, subnormal and
// the smallest normal.
Eset nullaKozeli() {
    Eset e{"coordinates near zero", {}, {}};
    for (int i = 0; i < 300; ++i) {
        const double x = DBL_TRUE_MIN * (i % 17) - DBL_TRUE_MIN * 8;
        const double y = i % 5 == 0 ? -0.0 : DBL_MIN * (i % 7) / 3;
        e.pontok.emplace_back(x, y);
    }
    e.pontok.emplace_back(0.0, 0.0);
    for (const Pont& c : {Pont(0, 0), Pont(DBL_TRUE_MIN, 0), Pont(0, -DBL_MIN)}) {
        e.korok.push_back(nullaSugaru(c.x, c.y));
        for (const double r : {DBL_TRUE_MIN, DBL_TRUE_MIN * 9, DBL_MIN, DBL_MIN * 3,
                               std::ldexp(1.0, -510), 1e-300}) {
            e.korok.emplace_back(c, r);
        }
    }
    return e;
}

// Points near the largest double and near 1e300 of both signs, where differences and
// squares overflow, with finite, huge and infinite radii.
Eset nagy() {
    Eset e{"coordinates near the largest double", {}, {}};
    for (int i = 0; i < 400; ++i) {
        const double s = (i % 2 == 0 ? 1 : -1) * (i % 3 == 0 ? DBL_MAX : 1e300);
        e.pontok.emplace_back(lepes(s, -(i % 9)), lepes(-s / (1 + i % 4), i % 5));
    }
    for (const Pont& c : {Pont(0, 0), Pont(DBL_MAX, -DBL_MAX), Pont(1e300, 1e300)}) {
        for (const double r :
             {1.0, 1e300, 1e308, DBL_MAX, vegtelen, std::ldexp(1.0, 511), std::sqrt(DBL_MAX)}) {
            e.korok.emplace_back(c, r);
        }
    }
    return e;
}

// Ordinary points with infinite or NaN coordinates among them, with circles of an
// infinite and a NaN radius and centres that are not finite. A point with an infinite
// coordinate lies in a circle of infinite radius; one with a NaN lies in none.
Eset nemVeges(const std::string& nev, double kulon) {
    Eset e = gyuru(nev, Pont(0, 0), 5);
    const Pont kulonok[] = {Pont(kulon, 0), Pont(0, -kulon), Pont(kulon, 1), Pont(1, kulon),
                            Pont(kulon, kulon)};
    for (std::size_t i = 0; i < std::size(kulonok); ++i) {
        e.pontok.insert(e.pontok.begin() + static_cast<std::ptrdiff_t>(100 * i + 50), kulonok[i]);
    }
    for (const double r : {vegtelen, nan, 1e6}) {
        e.korok.emplace_back(0, 0, r);
    }
    e.korok.emplace_back(vegtelen, 0, 1);
    e.korok.emplace_back(nan, 0, vegtelen);
    return e;
}

// So many circles that fail late that the search switches to the tree part way, and an
// answer at the end: every circle holds the square but one point of it.
Eset sokKor() {
    Eset e{"many circles failing late", {}, {}};
    std::mt19937_64 veletlen(3);
    std::uniform_real_distribution<double> negyzet(-1, 1);
    for (int i = 0; i < 300; ++i) {
        e.pontok.emplace_back(negyzet(veletlen), negyzet(veletlen));
    }
    for (int i = 0; i < 1500; ++i) {
        const Pont& kimarad = e.pontok[static_cast<std::size_t>(299 - i % 40)];
        e.korok.emplace_back(Pont(0, 0), lepes(std::hypot(kimarad.x, kimarad.y), -1) *
                                             (i % 40 == 0 ? 1 : 1 + 1e-9 * (i % 40)));
    }
    e.korok.emplace_back(0, 0, 2);
    return e;
}

std::vector<Eset> esetek() {
    return {gyuru("ring", Pont(0.3, -1.7), 1000.0 / 3),
            ismetelt(),
            hatarPont("copies of a point at the threshold", true, 1),
            hatarPont("copies of a point at the threshold, again", true, 2),
            hatarPont("copies of a point above the rounded square", false, 1),
            hatarPont("copies of a point above the rounded square, again", false, 2),
            egyenes("points on a row", 1, 0),
            egyenes("points on a column", 0, 1),
            egyenes("points on a diagonal", 1, 1),
            meretben("ring of size 2^-1000", -1000),
            meretben("ring of size 2^-512", -512),
            meretben("ring of size 2^-300", -300),
            meretben("ring of size 2^300", 300),
            meretben("ring of size 2^511", 511),
            meretben("ring of size 2^1000", 1000),
            nullaKozeli(),
            nagy(),
            nemVeges("infinite coordinates", vegtelen),
            nemVeges("NaN coordinates", nan),
            sokKor()};
}

TEST(PontFaTest, FirstPointOutsideAsThePlainSearch) {
    for (const Eset& e : esetek()) {
        EXPECT_EQ(faElteres(e.pontok, e.korok), "") << e.nev;
    }
}

// The cases must reach both kinds of answer, or the table above proves less than it
// seems: in each set some circle fails inside the list, and some holds every point
// unless a point has a NaN coordinate, which no circle holds.
TEST(PontFaTest, TablesReachAnswersInsideAndAtTheEnd) {
    for (const Eset& e : esetek()) {
        std::size_t vegen = 0;
        std::size_t kozben = 0;
        for (const Kor& k : e.korok) {
            const std::size_t elso = elsoKulsoPont(k, e.pontok);
            (elso == e.pontok.size() ? vegen : kozben) += 1;
        }
        const bool nanPont = std::any_of(e.pontok.begin(), e.pontok.end(), [](const Pont& p) {
            return std::isnan(p.x) || std::isnan(p.y);
        });
        EXPECT_EQ(vegen > 0, !nanPont) << e.nev;
        EXPECT_GT(kozben, 0u) << e.nev;
    }
}

TEST(PontFaTest, EmptyAndSinglePointLists) {
    const std::vector<Kor> korok{Kor(0, 0, 1), Kor(5, 5, 1), nullaSugaru(0, 0), Kor(0, 0, nan)};
    EXPECT_EQ(faElteres({}, korok), "");
    EXPECT_EQ(faElteres({Pont(0, 0)}, korok), "");
    EXPECT_EQ(faElteres({Pont(nan, 0)}, korok), "");
}

}  // namespace
