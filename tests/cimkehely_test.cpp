// Unit tests of the labels' places: beside the outline from the upper right on, never on
// an earlier label, within the plot, and the fallback for a label that must be written.
#include "cimkehely.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "pi.h"

namespace {

constexpr double szel = 17;  // a label "1." of 12 px digits
constexpr double mag = 12;

// Whether two labels' boxes, given by start and baseline, overlap.
bool fedik(const CimkeHely& a, const CimkeHely& b) {
    return std::fabs(a.x - b.x) < szel && std::fabs(a.y - b.y) < mag;
}

TEST(CimkeHelyTest, TheFirstLabelSitsAtTheUpperRightJustOutsideTheOutline) {
    CimkeRacs racs(0, 0, 400, 400);
    const std::optional<CimkeHely> h = racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott);
    ASSERT_TRUE(h.has_value());
    const double kar = 53 * std::cos(pi / 4);
    EXPECT_DOUBLE_EQ(h->x, 200 + kar);
    EXPECT_DOUBLE_EQ(h->y, 200 - 53 * std::sin(pi / 4) - 2);
}

TEST(CimkeHelyTest, LabelsOfOneCircleTakeFreePlacesUntilNoneIsLeft) {
    CimkeRacs racs(0, 0, 400, 400);
    std::vector<CimkeHely> helyek;
    for (int i = 0; i < 64; ++i) {
        const std::optional<CimkeHely> h =
            racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott);
        if (!h) {
            break;
        }
        for (const CimkeHely& korabbi : helyek) {
            EXPECT_FALSE(fedik(*h, korabbi)) << i;
        }
        // Beside the outline no leader line; away from it, one from the outline on.
        const double tav = std::hypot(h->x + szel / 2 - 200, h->y - mag / 2 - 200);
        if (h->vezeto) {
            EXPECT_NEAR(std::hypot(h->vx0 - 200, h->vy0 - 200), 51, 1e-9) << i;
            EXPECT_GT(tav, 60) << i;
        }
        helyek.push_back(*h);
    }
    EXPECT_FALSE(helyek[0].vezeto);
    EXPECT_GT(helyek.size(), 16U);  // beyond the first ring, with leader lines
    EXPECT_LT(helyek.size(), 48U);  // neighbouring directions overlap
    EXPECT_TRUE(helyek.back().vezeto);
    // With every place taken a label that may be left out is, one that must be written
    // goes to the first direction.
    EXPECT_FALSE(racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott).has_value());
    const std::optional<CimkeHely> mindenkepp =
        racs.hely(200, 200, 50, szel, mag, Elhelyezes::mindenkepp);
    ASSERT_TRUE(mindenkepp.has_value());
    EXPECT_DOUBLE_EQ(mindenkepp->x, helyek[0].x);
    EXPECT_DOUBLE_EQ(mindenkepp->y, helyek[0].y);
}

// A label avoids marks where it can: a dot at its first place sends it to the next
// direction, lines all around it a little away with a leader line; where marks are
// everywhere it sits beside the outline over them.
TEST(CimkeHelyTest, LabelsAvoidMarksThenGoAwayWithALeaderThenSitOverThem) {
    const double kar = 53 * std::cos(pi / 4);
    {
        CimkeRacs racs(0, 0, 400, 400);
        racs.jelol(200 + kar + 2, 200 - kar - 8, 4, 4);  // a dot in the upper right place
        const std::optional<CimkeHely> h =
            racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott);
        ASSERT_TRUE(h.has_value());
        EXPECT_FALSE(h->vezeto);
        EXPECT_LT(h->x, 200);  // the upper left
    }
    {
        CimkeRacs racs(0, 0, 400, 400);
        for (const double r : {54.0, 57.0, 60.0}) {
            racs.korvonalJelol(200, 200, r);  // rings just outside the outline
        }
        const std::optional<CimkeHely> h =
            racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott);
        ASSERT_TRUE(h.has_value());
        EXPECT_TRUE(h->vezeto);
        EXPECT_GT(std::hypot(h->x + szel / 2 - 200, h->y - 200), 60);
    }
    {
        CimkeRacs racs(0, 0, 400, 400);
        racs.jelol(0, 0, 400, 400);
        const std::optional<CimkeHely> h =
            racs.hely(200, 200, 50, szel, mag, Elhelyezes::jelekFolott);
        ASSERT_TRUE(h.has_value());
        EXPECT_FALSE(h->vezeto);
        EXPECT_DOUBLE_EQ(h->x, 200 + kar);
        // Unless it may only go where there are no marks.
        EXPECT_FALSE(racs.hely(200, 200, 50, szel, mag, Elhelyezes::jeltelen).has_value());
    }
}

// A dot is never covered, not even by a label that must be written: its hover is the
// point's. Dots all around the outline leave such a label no place.
TEST(CimkeHelyTest, NoLabelCoversADot) {
    const double kar = 53 * std::cos(pi / 4);
    {
        CimkeRacs racs(0, 0, 400, 400);
        racs.pontJelol(200 + kar + 8, 200 - kar - 6, 3);  // a dot in the upper right place
        const std::optional<CimkeHely> h =
            racs.hely(200, 200, 50, szel, mag, Elhelyezes::mindenkepp);
        ASSERT_TRUE(h.has_value());
        EXPECT_LT(h->x, 200);  // the upper left
    }
    CimkeRacs racs(0, 0, 400, 400);
    for (int j = 0; j * 6 <= 400; ++j) {
        for (int i = 0; i * 6 <= 400; ++i) {
            racs.pontJelol(i * 6.0, j * 6.0, 1.5);
        }
    }
    EXPECT_FALSE(racs.hely(200, 200, 50, szel, mag, Elhelyezes::mindenkepp).has_value());
}

TEST(CimkeHelyTest, LabelsStayWithinThePlot) {
    CimkeRacs racs(100, 50, 300, 250);
    // A circle larger than the plot: no direction is inside, the centre's side is.
    const std::optional<CimkeHely> kozep =
        racs.hely(200, 150, 500, szel, mag, Elhelyezes::mindenkepp);
    ASSERT_TRUE(kozep.has_value());
    EXPECT_DOUBLE_EQ(kozep->x, 203);
    EXPECT_DOUBLE_EQ(kozep->y, 150 - 3 - 2);
    // A centre outside the plot as well: no place at all, even for a label that must be
    // written.
    EXPECT_FALSE(racs.hely(20, 20, 500, szel, mag, Elhelyezes::mindenkepp).has_value());
    // Beside a small circle at the plot's right edge the label goes to the left.
    const std::optional<CimkeHely> szelen =
        racs.hely(295, 150, 5, szel, mag, Elhelyezes::jelekFolott);
    ASSERT_TRUE(szelen.has_value());
    EXPECT_LT(szelen->x + szel, 295);
}

}  // namespace
