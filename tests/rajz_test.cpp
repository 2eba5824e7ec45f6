// Unit tests of the picture as a whole: the search's answer and first points outside, and
// values that cannot be placed, which are counted and never written as numbers.
#include "rajz.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(RajzTest, AnswerAndFirstPointsOutsideFollowTheSearch) {
    const std::vector<Pont> pontok{Pont(0, 0), Pont(3, 4), Pont(-1, 2.5)};
    const Valasz talalt = valaszKeres({Kor(0, 0, 2), Kor(0, 0, 5), Kor(1, 1, 7.5)}, pontok);
    EXPECT_EQ(talalt.kor, std::optional<std::size_t>(1));
    EXPECT_EQ(talalt.elsoKulso, (std::vector<std::size_t>{1, 3}));  // the third is never tested
    EXPECT_EQ(valaszSzoveg(talalt), "2. kor tartalmazza valamennyi pontot.");

    const Valasz nincs = valaszKeres({Kor(0, 0, 2), Kor(3, 4, 1)}, pontok);
    EXPECT_EQ(nincs.kor, std::nullopt);
    EXPECT_EQ(nincs.elsoKulso, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(valaszSzoveg(nincs), "Nincs olyan kor, amelyik az osszes pontot tartalmazza");

    const Valasz uresPontok = valaszKeres({Kor(5, 5, 1)}, {});
    EXPECT_EQ(uresPontok.kor, std::optional<std::size_t>(0));

    // Without circles there is no answer.
    const Valasz uresKorok = valaszKeres({}, pontok);
    EXPECT_EQ(uresKorok.kor, std::nullopt);
    EXPECT_TRUE(uresKorok.elsoKulso.empty());
    EXPECT_EQ(valaszSzoveg(uresKorok), "Nincs olyan kor, amelyik az osszes pontot tartalmazza");
}

TEST(RajzTest, WhatCannotBePlacedIsCountedNotDrawn) {
    Feladvany f;
    f.pontFajl = "p.txt";
    f.korFajl = "k.txt";
    f.pontok = {Pont(0, 0), Pont(nan, 1), Pont(inf, 0), Pont(DBL_MAX, -DBL_MAX)};
    f.korok = {Kor(0, 0, 1), Kor(nan, 0, 1), Kor(0, 0, 1)};
    f.korok[0] *= inf;  // the radius check lets infinity and NaN through scaling in place
    f.korok[2] *= nan;
    const std::string kep = rajz(f);
    EXPECT_NE(kep.find("Nem rajzolhato, kihagyva: 2 pont, 3 kor"), std::string::npos);
    // Even the circle of infinite radius does not hold the point whose distance is NaN.
    EXPECT_NE(kep.find("Nincs olyan kor, amelyik az osszes pontot tartalmazza"), std::string::npos);
    for (const char* szo : {"nan", "inf", "e+"}) {
        SCOPED_TRACE(szo);
        // Only hover texts may show such values; no attribute holds them.
        EXPECT_EQ(kep.find(std::string("=\"") + szo), std::string::npos);
        EXPECT_EQ(kep.find(std::string("=\"-") + szo), std::string::npos);
    }
    EXPECT_EQ(kep.compare(kep.size() - 7, 7, "</svg>\n"), 0);
}

}  // namespace
