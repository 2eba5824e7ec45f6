// Unit tests of the picture's layout: the extent with radii and without overflow, the one
// scale of both axes, the plot's place on the page, and the merging on one pixel.
#include "elrendezes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(ElrendezesTest, ExtentHoldsWholeCirclesAndSkipsWhatCannotBeDrawn) {
    const std::vector<Pont> pontok{Pont(0, 0), Pont(3, 4), Pont(nan, 100), Pont(inf, 0)};
    std::vector<Kor> korok{Kor(1, 1, 7.5), Kor(100, 100, 1)};
    korok.push_back(Kor(500, 500, inf));  // the radius check lets infinity through
    korok.push_back(Kor(-500, 0, nan));
    korok.erase(korok.begin() + 1);
    const Hatarok h = hatarok(pontok, korok);
    ASSERT_FALSE(h.ures);
    EXPECT_EQ(h.xmin, -6.5);
    EXPECT_EQ(h.xmax, 8.5);
    EXPECT_EQ(h.ymin, -6.5);
    EXPECT_EQ(h.ymax, 8.5);
    EXPECT_TRUE(hatarok({Pont(nan, nan)}, {}).ures);
}

TEST(ElrendezesTest, ExtentNearTheLargestDoublesDoesNotOverflow) {
    const Hatarok h = hatarok({Pont(-DBL_MAX, 0)}, {Kor(DBL_MAX, DBL_MAX, DBL_MAX)});
    EXPECT_EQ(h.xmin, -DBL_MAX);
    EXPECT_EQ(h.xmax, DBL_MAX);
    EXPECT_EQ(h.ymax, DBL_MAX);
    const Lekepezes m(h);
    for (const double v : {-DBL_MAX, 0.0, DBL_MAX}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(std::isfinite(m.oldalX(v)));
        EXPECT_TRUE(std::isfinite(m.oldalY(v)));
        EXPECT_GE(m.oldalX(v), m.balMargo());
        EXPECT_LE(m.oldalX(v), m.balMargo() + m.rajzSzelesseg());
    }
    EXPECT_TRUE(std::isfinite(m.hossz(DBL_MAX)));
    EXPECT_EQ(m.xAlso(), -DBL_MAX);
    EXPECT_EQ(m.xFelso(), DBL_MAX);
}

TEST(ElrendezesTest, BothAxesShareOneScaleAndYGrowsUpwards) {
    Hatarok h;
    h.bovit(0, 20, 0, 10);
    const Lekepezes m(h);
    EXPECT_DOUBLE_EQ(m.rajzSzelesseg(), 2 * m.rajzMagassag());
    EXPECT_DOUBLE_EQ(m.oldalX(10) - m.oldalX(0), m.oldalY(0) - m.oldalY(10));
    EXPECT_DOUBLE_EQ(m.hossz(10), m.oldalX(10) - m.oldalX(0));
    // The box's centre is the plot's centre, and the margin keeps its edges inside.
    EXPECT_DOUBLE_EQ(m.oldalX(10), m.balMargo() + m.rajzSzelesseg() / 2);
    EXPECT_GT(m.oldalX(0), m.balMargo());
    EXPECT_LT(m.oldalY(10) - m.felsoMargo(), m.rajzMagassag());
    EXPECT_GT(m.oldalY(10), m.felsoMargo());
    // The plot's place on the page moves it and keeps its scale.
    const Lekepezes eltolt(h, 100, 50);
    EXPECT_DOUBLE_EQ(eltolt.oldalX(3) - m.oldalX(3), 30);
    EXPECT_DOUBLE_EQ(eltolt.oldalY(3) - m.oldalY(3), 30);
    EXPECT_DOUBLE_EQ(eltolt.hossz(7), m.hossz(7));
}

TEST(ElrendezesTest, SinglePlaceEmptyAndFlatBoxesStillGetASpan) {
    Hatarok egy;
    egy.bovit(1e300, 1e300, 1e300, 1e300);
    const Lekepezes pont(egy);
    EXPECT_DOUBLE_EQ(pont.rajzSzelesseg(), pont.rajzMagassag());
    EXPECT_LT(pont.xAlso(), 1e300);
    EXPECT_GT(pont.xFelso(), 1e300);
    EXPECT_DOUBLE_EQ(pont.oldalX(1e300), pont.balMargo() + pont.rajzSzelesseg() / 2);

    const Lekepezes ures((Hatarok()));
    EXPECT_LT(ures.xAlso(), 0);
    EXPECT_GT(ures.xFelso(), 0);

    Hatarok lapos;
    lapos.bovit(0, 100, 5, 5);
    const Lekepezes m(lapos);
    EXPECT_NEAR(m.rajzMagassag(), m.rajzSzelesseg() / 10, 1e-9);
}

// Over a span of a few units in the last place the rounded centre is one of the bounds:
// both must still land within the plot, at any magnitude and on either axis.
TEST(ElrendezesTest, ExtentHoldsSpansOfOneUnitInTheLastPlace) {
    for (const double v : {5.0, -5.0, 1e-300, 1e9, 1.7e308, -1.7e308, 0.1, DBL_MIN}) {
        for (const int lepes : {1, 2, 3}) {
            double masik = v;
            for (int i = 0; i < lepes; ++i) {
                masik = std::nextafter(masik, inf);
            }
            SCOPED_TRACE(std::to_string(v) + " + " + std::to_string(lepes) + " ulp");
            Hatarok h;
            h.bovit(3, 3, v, v);
            h.bovit(3, 3, masik, masik);
            const Lekepezes m(h);
            for (const double y : {v, masik}) {
                EXPECT_GE(m.oldalY(y), m.felsoMargo());
                EXPECT_LE(m.oldalY(y), m.felsoMargo() + m.rajzMagassag());
                EXPECT_GE(y, m.yAlso());
                EXPECT_LE(y, m.yFelso());
            }
            Hatarok vizszintes;
            vizszintes.bovit(v, masik, 3, 3);
            const Lekepezes mv(vizszintes);
            EXPECT_LE(mv.oldalX(masik), mv.balMargo() + mv.rajzSzelesseg());
            EXPECT_GE(mv.oldalX(v), mv.balMargo());
        }
    }
}

TEST(ElrendezesTest, ThingsOnOneDevicePixelAreDrawnOnce) {
    KeppontHalmaz h;
    EXPECT_TRUE(h.uj(10.2, 20.4));
    EXPECT_FALSE(h.uj(9.6, 19.7));  // rounds to the same pixel
    EXPECT_TRUE(h.uj(11, 20));
    EXPECT_TRUE(h.uj(10, 20, 5));  // a circle there is another shape
    EXPECT_FALSE(h.uj(10, 20, 5.1));
    EXPECT_TRUE(h.uj(10, 20, 6));
    EXPECT_TRUE(h.ujSzakasz(0, 0, 10, 10, 0));
    EXPECT_FALSE(h.ujSzakasz(0.3, 0, 10, 9.8, 0));
    EXPECT_TRUE(h.ujSzakasz(10, 10, 0, 0, 0));
    EXPECT_TRUE(h.ujSzakasz(0, 0, 10, 10, 1));  // another circle's colour stays visible
}

// The keys round each field as std::lround does, halves away from zero, also a unit in
// the last place either side of a half, and hold it at its range's ends.
TEST(ElrendezesTest, KeysRoundAsLroundDoes) {
    std::vector<double> ertekek{0,       -0.0,      0.49999999999999994,
                                0.5,     1.5,       2.5,
                                1e-300,  -0.5,      -3,
                                inf,     -inf,      3e6,
                                16383.5, 16383.4,   2097150.5,
                                2097151, 2097151.4, 2097152};
    // Halves spread over the keys' range, each step grown from the last: a few dozen.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double v = 0.5; v < 2097152; v = v * 1.7 + 1) {
        const double fel = std::floor(v) + 0.5;
        ertekek.insert(ertekek.end(), {fel, std::nextafter(fel, 0.0), std::nextafter(fel, inf)});
    }
    const auto kulcs = [](double x, double y, double m) {
        const auto mezo = [](double v) {
            return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.0, 2097151.0)));
        };
        return mezo(x) << 42 | mezo(y) << 21 | mezo(2 * m);
    };
    const auto szakasz = [](double x0, double y0, double x1, double y1, unsigned szin) {
        const auto mezo = [](double v) {
            return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.0, 16383.0)));
        };
        return mezo(x0) << 50 | mezo(y0) << 36 | mezo(x1) << 22 | mezo(y1) << 8 | (szin & 0xFFU);
    };
    for (std::size_t i = 0; i < ertekek.size(); ++i) {
        const double v = ertekek[i];
        const double w = ertekek[(i * 7 + 3) % ertekek.size()];
        SCOPED_TRACE(v);
        EXPECT_EQ(KeppontHalmaz::kulcs(v, w, v / 2), kulcs(v, w, v / 2));
        EXPECT_EQ(KeppontHalmaz::kulcs(w, v, v), kulcs(w, v, v));
        EXPECT_EQ(KeppontHalmaz::szakaszKulcs(v, w, w, v, 7), szakasz(v, w, w, v, 7));
    }
}

}  // namespace
