// Unit tests of the hover texts' second lines: the shortest forms where the listing's six
// digits merge values, nothing where they do not, and a dot's count.
#include "buborek.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BuborekTest, APointsSecondLineTellsItApart) {
    const struct {
        Pont p;
        std::size_t darab;
        const char* sor;
    } esetek[] = {
        {Pont(0, 0), 1, ""},
        {Pont(-1, 2.5), 1, ""},
        {Pont(1000000000.5, 1e9), 1, "(1000000000.5,1e+09)"},
        {Pont(1e9 - 3.25, 1e9 + 4), 1, "(999999996.75,1000000004)"},
        {Pont(5, 5.000000000000001), 1, "(5,5.000000000000001)"},
        {Pont(0.1 + 0.2, 0), 1, "(0.30000000000000004,0)"},
        {Pont(1, 1), 999999,
         "(1,1) \u00d7"
         "999999"},
        {Pont(1e9 + 0.5, 2), 2,
         "(1000000000.5,2) \u00d7"
         "2"},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(pontMasodikSor(e.p, e.darab), e.sor) << e.p.x << " " << e.p.y;
    }
}

TEST(BuborekTest, ACirclesSecondLineTellsItApart) {
    EXPECT_EQ(korMasodikSor(Kor(0, 0, 5)), "");
    EXPECT_EQ(korMasodikSor(Kor(1e9 + 0.25, 1e9, 3)), "kp=(1000000000.25,1e+09) r=3");
    EXPECT_EQ(korMasodikSor(Kor(0, 0, 0.29000000000000004)), "kp=(0,0) r=0.29000000000000004");
}

TEST(BuborekTest, TwoLinesOnlyWhenThereIsASecond) {
    EXPECT_EQ(ketSor("(0,0)", ""), "(0,0)");
    EXPECT_EQ(ketSor("(1e+09,1e+09)", "(1000000000.5,1e+09)"),
              "(1e+09,1e+09)\n(1000000000.5,1e+09)");
}

}  // namespace
