// Unit tests of the convex hull, the smallest enclosing circle against a brute-force
// search on small random sets, and the radius a circle needs around its own centre.
#include "befoglalo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "burok.h"
#include "kuszob.h"

namespace {

// Uniform in [-10, 10), from the generator's own fixed sequence.
double veletlen(std::mt19937& g) {
    return static_cast<double>(g()) / 4294967296.0 * 20 - 10;
}

bool benne(const BefoglaloKor& k, const Pont& p, double tures) {
    return k.kp.tavolsag(p) <= k.r + tures;
}

// The smallest of the circles on two or three of the points that holds them all.
BefoglaloKor nyersErovel(const std::vector<Pont>& p) {
    BefoglaloKor legjobb{p[0], p.size() == 1 ? 0 : HUGE_VAL};
    const auto probal = [&](const BefoglaloKor& k) {
        if (k.r >= legjobb.r) {
            return;
        }
        for (const Pont& q : p) {
            if (!benne(k, q, 1e-9)) {
                return;
            }
        }
        legjobb = k;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const Pont kp((p[i].x + p[j].x) / 2, (p[i].y + p[j].y) / 2);
            probal({kp, kp.tavolsag(p[i])});
            for (std::size_t m = j + 1; m < p.size(); ++m) {
                const double bx = p[j].x - p[i].x, by = p[j].y - p[i].y;
                const double cx = p[m].x - p[i].x, cy = p[m].y - p[i].y;
                const double d = 2 * (bx * cy - by * cx);
                if (std::fabs(d) < 1e-12) {
                    continue;
                }
                const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
                const Pont c(p[i].x + (cy * b2 - by * c2) / d, p[i].y + (bx * c2 - cx * b2) / d);
                probal({c, c.tavolsag(p[i])});
            }
        }
    }
    return legjobb;
}

TEST(BefoglaloTest, SmallestCircleMatchesBruteForceOnRandomSets) {
    std::mt19937 g(15);
    for (std::size_t eset = 0; eset < 400; ++eset) {
        std::vector<Pont> p(1 + eset % 9);
        for (Pont& q : p) {
            q = Pont(veletlen(g), veletlen(g));
        }
        SCOPED_TRACE(eset);
        const BefoglaloKor k = legkisebbKor(p);
        const BefoglaloKor b = nyersErovel(p);
        EXPECT_NEAR(k.r, b.r, 1e-9);
        EXPECT_NEAR(k.kp.x, b.kp.x, 1e-6);
        EXPECT_NEAR(k.kp.y, b.kp.y, 1e-6);
        for (const Pont& q : p) {
            EXPECT_TRUE(benne(k, q, 1e-9));
        }
        // The hull's corners have the same smallest circle.
        EXPECT_NEAR(legkisebbKor(konvexBurok(p)).r, b.r, 1e-9);
    }
}

TEST(BefoglaloTest, SmallestCircleOfSpecialSets) {
    const BefoglaloKor ures = legkisebbKor({});
    EXPECT_EQ(ures.r, 0);
    const BefoglaloKor egy = legkisebbKor({Pont(5, 5), Pont(5, 5)});
    EXPECT_EQ(egy.r, 0);
    EXPECT_EQ(egy.kp.x, 5);
    EXPECT_EQ(egy.kp.y, 5);
    // Points on one line: the circle on the two ends.
    const BefoglaloKor vonal = legkisebbKor({Pont(3, 0), Pont(3, 1), Pont(3, 2), Pont(3, 10)});
    EXPECT_NEAR(vonal.kp.y, 5, 1e-12);
    EXPECT_NEAR(vonal.r, 5, 1e-12);
    // Near the largest doubles nothing overflows; a radius beyond them is held there.
    const BefoglaloKor szelso = legkisebbKor({Pont(-1.7e308, -1.7e308), Pont(1.7e308, 1.7e308)});
    EXPECT_EQ(szelso.kp.x, 0);
    EXPECT_EQ(szelso.kp.y, 0);
    EXPECT_EQ(szelso.r, DBL_MAX);
    EXPECT_TRUE(tulNagy(szelso));
    EXPECT_FALSE(tulNagy(vonal));
    EXPECT_FALSE(tulNagy(legkisebbKor({Pont(-1e308, -1e308), Pont(1e308, 1e308)})));
    // Over one unit in the last place the centre rounds onto a point: the radius reaches
    // the other one.
    const Pont alul(5, 5);
    const Pont felul(5, std::nextafter(5.0, 6.0));
    const BefoglaloKor ulp = legkisebbKor({alul, felul});
    EXPECT_GE(ulp.r, ulp.kp.tavolsag(alul));
    EXPECT_GE(ulp.r, ulp.kp.tavolsag(felul));
    const BefoglaloKor kozel = legkisebbKor({Pont(1e9, 1e9), Pont(1e9 + 1e-6, 1e9)});
    EXPECT_NEAR(kozel.r, 5e-7, 1e-7);  // the doubles there are 1.2e-7 apart
}

// The points that fix the circle are those on it: the ends of a diameter, the corners of
// an acute triangle, every corner of a square; never a point inside.
TEST(BefoglaloTest, TheCornersOnTheCircleFixIt) {
    using Pontok = std::vector<Pont>;
    const struct {
        Pontok pontok;
        Pontok rajta;
    } esetek[] = {
        {{Pont(0, 0), Pont(1, 0.2), Pont(4, 0)}, {Pont(0, 0), Pont(4, 0)}},
        {{Pont(0, 0), Pont(4, 0), Pont(2, 3), Pont(2, 1)}, {Pont(0, 0), Pont(4, 0), Pont(2, 3)}},
        {{Pont(1, 1), Pont(-1, 1), Pont(-1, -1), Pont(1, -1), Pont(0.5, 0)},
         {Pont(1, 1), Pont(-1, 1), Pont(-1, -1), Pont(1, -1)}},
        {{Pont(-1.7e308, -1.7e308), Pont(1.7e308, 1.7e308)},
         {Pont(-1.7e308, -1.7e308), Pont(1.7e308, 1.7e308)}},
    };
    for (const auto& e : esetek) {
        const Pontok burok = konvexBurok(e.pontok);
        Pontok kapott = hatarolok(legkisebbKor(burok), burok);
        ASSERT_EQ(kapott.size(), e.rajta.size());
        for (const Pont& p : e.rajta) {
            EXPECT_NE(std::find_if(kapott.begin(), kapott.end(),
                                   [&](const Pont& q) { return q.x == p.x && q.y == p.y; }),
                      kapott.end())
                << p.x << " " << p.y;
        }
    }
}

TEST(BefoglaloTest, SameInputGivesTheSameBits) {
    std::mt19937 g(16);
    std::vector<Pont> p(1000);
    for (Pont& q : p) {
        q = Pont(veletlen(g), veletlen(g));
    }
    const BefoglaloKor a = legkisebbKor(p);
    const BefoglaloKor b = legkisebbKor(p);
    EXPECT_EQ(bitMinta(a.kp.x), bitMinta(b.kp.x));
    EXPECT_EQ(bitMinta(a.kp.y), bitMinta(b.kp.y));
    EXPECT_EQ(bitMinta(a.r), bitMinta(b.r));
}

TEST(BefoglaloTest, HullKeepsTheCornersOnly) {
    const std::vector<Pont> p{Pont(0, 0), Pont(2, 0), Pont(1, 0), Pont(2, 2),           Pont(1, 1),
                              Pont(0, 2), Pont(0, 1), Pont(2, 2), Pont(std::nan(""), 5)};
    const std::vector<Pont> h = konvexBurok(p);
    ASSERT_EQ(h.size(), 4U);
    const double sarkok[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};  // counter-clockwise
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h[i].x, sarkok[i][0]);
        EXPECT_EQ(h[i].y, sarkok[i][1]);
    }
    EXPECT_EQ(konvexBurok({Pont(3, 0), Pont(3, 5), Pont(3, 1)}).size(), 2U);
}

// The monotone chain on every point, without a filter, as the reference.
std::vector<Pont> teljesBurok(std::vector<Pont> p) {
    std::sort(p.begin(), p.end(),
              [](const Pont& a, const Pont& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto kereszt = [](const Pont& o, const Pont& a, const Pont& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Pont> h;
    for (int menet = 0; menet < 2; ++menet) {
        const std::size_t alja = h.size();
        for (const Pont& q : p) {
            while (h.size() >= alja + 2 && kereszt(h[h.size() - 2], h.back(), q) <= 0) {
                h.pop_back();
            }
            h.push_back(q);
        }
        h.pop_back();
        std::reverse(p.begin(), p.end());
    }
    return h;
}

// Sets of several pieces of the filter's loop: a square, a disc, a cluster with a few
// points far out, a diamond (whose box's middle alone lies inside it), a thin slanted band,
// and a grid of whole numbers (many points equally far in a direction), with points that
// cannot be drawn among them.
TEST(BefoglaloTest, HullOfLargeSetsKeepsEveryCornerThroughTheFilter) {
    std::mt19937 g(18);
    for (int alak = 0; alak < 6; ++alak) {
        std::vector<Pont> p;
        while (p.size() < 20000) {
            Pont q(veletlen(g), veletlen(g));
            if ((alak == 1 && q.x * q.x + q.y * q.y > 100) ||
                (alak == 3 && std::fabs(q.x) + std::fabs(q.y) > 10)) {
                continue;  // a disc, whose hull has many corners, or a diamond
            }
            if (alak == 2 && p.size() % 50 != 0) {
                q = Pont(q.x / 100, q.y / 100);  // a cluster: most points near the centre
            } else if (alak == 4) {
                q = Pont(q.x, q.x / 3 + q.y / 1000);
            } else if (alak == 5) {
                q = Pont(std::round(q.x), std::round(q.y));
            }
            p.push_back(p.size() % 997 == 0 ? Pont(q.x, std::nan("")) : q);
        }
        SCOPED_TRACE(alak);
        const std::vector<Pont> h = konvexBurok(p);
        p.erase(std::remove_if(p.begin(), p.end(), [](const Pont& q) { return std::isnan(q.y); }),
                p.end());
        const std::vector<Pont> vart = teljesBurok(p);
        ASSERT_EQ(h.size(), vart.size());
        for (std::size_t i = 0; i < h.size(); ++i) {
            EXPECT_EQ(h[i].x, vart[i].x);
            EXPECT_EQ(h[i].y, vart[i].y);
        }
    }
}

TEST(BefoglaloTest, NeededRadiusIsTheFarthestPoint) {
    std::mt19937 g(17);
    for (std::size_t eset = 0; eset < 200; ++eset) {
        std::vector<Pont> p(1 + eset % 40);
        for (Pont& q : p) {
            q = Pont(veletlen(g), veletlen(g));
        }
        const Pont kp(veletlen(g) * 3, veletlen(g) * 3);
        double legtavolabbi = 0;
        for (const Pont& q : p) {
            legtavolabbi = std::max(legtavolabbi, kp.tavolsag(q));
        }
        SCOPED_TRACE(eset);
        EXPECT_EQ(szuksegesSugar(kp, konvexBurok(p)), legtavolabbi);
    }
    EXPECT_EQ(szuksegesSugar(Pont(0, 0), {}), 0);
}

}  // namespace
