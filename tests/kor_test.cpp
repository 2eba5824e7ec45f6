// Unit tests of the circle: the radius check, the text form, containment, the three
// scaling forms and the record input from a file.
#include "Kor.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dobja.h"
#include "seged.h"

namespace {

const double vegtelen = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

std::string sora(const Kor& k) {
    std::ostringstream ki;
    ki << k;
    return ki.str();
}

void kozeppontEsSugar(const Kor& k, double x, double y, double r) {
    EXPECT_EQ(k.getkp().x, x);
    EXPECT_EQ(k.getkp().y, y);
    EXPECT_EQ(k.getr(), r);
}

TEST(KorTest, HibasSugarIsZero) {
    EXPECT_EQ(static_cast<int>(Kor::HibasSugar), 0);
}

TEST(KorTest, DefaultAndCheckedConstructionAndTextForm) {
    EXPECT_EQ(sora(Kor()), "kor adatai: kp=(0,0) r=1\n");
    const Kor k(1, 1, 5);
    EXPECT_EQ(sora(k), "kor adatai: kp=(1,1) r=5\n");
    kozeppontEsSugar(k, 1, 1, 5);
    kozeppontEsSugar(Kor(Pont(1.2, -3.5), 1), 1.2, -3.5, 1);
    EXPECT_EQ(sora(Kor(1e-7, 1234567, 2.5)), "kor adatai: kp=(1e-07,1.23457e+06) r=2.5\n");
}

// The buffer form is the stream form without its line break, added after what the buffer
// already holds.
TEST(KorTest, KorIrAppendsTheLineThatTheStreamFormEnds) {
    const Kor korok[] = {Kor(), Kor(1e-7, 1234567, 2.5), Kor(-0.0, 999999.5, DBL_MAX),
                         Kor(nan, 0, vegtelen)};
    for (const Kor& k : korok) {
        std::string ki = "k2 ";
        korIr(ki, k);
        EXPECT_EQ(ki + "\n", "k2 " + sora(k));
    }
    std::string ki;
    korIr(ki, Kor(1, 1, 5));
    EXPECT_EQ(ki, "kor adatai: kp=(1,1) r=5");
}

// Every form that checks a radius or a factor, applied with the value v to the circle
// k(1, 1, 5); the constructors' circle, of the same centre, is assigned to k. The radius
// it gives is the value times alapSugar: 1 for the constructors, k's radius for scaling.
struct EllenorzoAlak {
    const char* nev;
    void (*alkalmaz)(Kor& k, double v);
    double alapSugar;
};
const EllenorzoAlak ellenorzoAlakok[] = {
    {"Kor(x, y, r)", [](Kor& k, double v) { k = Kor(1, 1, v); }, 1},
    {"Kor(p, r)", [](Kor& k, double v) { k = Kor(Pont(1, 1), v); }, 1},
    {"k * q", [](Kor& k, double v) { k = k * v; }, 5},
    {"q * k", [](Kor& k, double v) { k = v * k; }, 5},
    {"k *= q", [](Kor& k, double v) { (void)(k *= v); }, 5},
};

TEST(KorTest, EveryCheckingFormRefusesValuesThatAreNotPositiveAndChangesNothing) {
    for (const EllenorzoAlak& alak : ellenorzoAlakok) {
        for (const double v : {0.0, -0.0, -1.0, -vegtelen}) {
            SCOPED_TRACE(std::string(alak.nev) + " with " + ::testing::PrintToString(v));
            Kor k(1, 1, 5);
            EXPECT_TRUE(dobja(Kor::HibasSugar, [&] { alak.alkalmaz(k, v); }));
            kozeppontEsSugar(k, 1, 1, 5);
        }
    }
}

// NaN passes every check on purpose, and so does infinity.
TEST(KorTest, EveryCheckingFormTakesPositiveValuesInfinityAndNan) {
    for (const EllenorzoAlak& alak : ellenorzoAlakok) {
        for (const double v : {DBL_TRUE_MIN, 1e-300, 0.5, 3.0, vegtelen, nan}) {
            SCOPED_TRACE(std::string(alak.nev) + " with " + ::testing::PrintToString(v));
            Kor k(1, 1, 5);
            EXPECT_NO_THROW(alak.alkalmaz(k, v));
            if (std::isnan(v)) {
                EXPECT_TRUE(std::isnan(k.getr()));
            } else {
                kozeppontEsSugar(k, 1, 1, alak.alapSugar * v);
            }
        }
    }
}

TEST(KorTest, GetkpReturnsACopy) {
    static_assert(std::is_same_v<decltype(std::declval<const Kor&>().getkp()), Pont>);
    const Kor k(1, 1, 5);
    Pont kozeppont = k.getkp();
    kozeppont.setXY(9, 9);
    kozeppontEsSugar(k, 1, 1, 5);
}

TEST(KorTest, GrowableArrayFillsWithDefaultCircles) {
    const std::vector<Kor> korok(3);
    for (const Kor& k : korok) {
        kozeppontEsSugar(k, 0, 0, 1);
    }
}

TEST(KorTest, AreaIsPiTimesRadiusSquared) {
    EXPECT_DOUBLE_EQ(Kor(3, 4, 2).terulet(), 4 * std::acos(-1.0));
}

TEST(KorTest, ContainmentIsTheClosedDisc) {
    const Kor k(0, 0, 5);
    struct Eset {
        Pont pont;
        bool benne;
    };
    const Eset esetek[] = {
        {Pont(3, 4), true},   {Pont(0, 0), true},      {Pont(5, 0), true},
        {Pont(0, -5), true},  {Pont(3, 4.001), false}, {Pont(5.000001, 0), false},
        {Pont(-6, 0), false}, {Pont(nan, 0), false},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(k.rajtaVane(e.pont), e.benne) << e.pont.x << "," << e.pont.y;
    }
    EXPECT_FALSE(Kor(0, 0, nan).rajtaVane(Pont()));
}

// Points exactly on the circle in decimal count as inside only when the computed distance
// does not round above the radius as stored: 0.2 0.21 against r=0.29 falls just outside.
TEST(KorTest, BoundaryFollowsTheComputedDistance) {
    EXPECT_FALSE(Kor(0, 0, 0.29).rajtaVane(Pont(0.2, 0.21)));
    EXPECT_TRUE(Kor(0, 0, 0.5).rajtaVane(Pont(0.3, 0.4)));
    EXPECT_TRUE(Kor(0, 0, 1.3).rajtaVane(Pont(1.2, 0.5)));
}

TEST(KorTest, ContainmentHoldsForHugeAndTinyCircles) {
    EXPECT_TRUE(Kor(0, 0, 1e300).rajtaVane(Pont(1e200, 0)));
    EXPECT_FALSE(Kor(0, 0, 1e-201).rajtaVane(Pont(1e-200, 0)));
    EXPECT_TRUE(Kor(0, 0, 1e-200).rajtaVane(Pont(1e-200, 0)));
}

TEST(KorTest, ScalingInAllThreeForms) {
    Kor k(1, 1, 5);
    const Kor ketszeres = k * 2;
    kozeppontEsSugar(ketszeres, 1, 1, 10);
    kozeppontEsSugar(k, 1, 1, 5);

    const Kor masolat = (k *= 0.5);
    kozeppontEsSugar(k, 1, 1, 2.5);
    kozeppontEsSugar(masolat, 1, 1, 2.5);

    const Kor haromszoros = 3 * k;
    kozeppontEsSugar(haromszoros, 1, 1, 7.5);
    kozeppontEsSugar(k, 1, 1, 2.5);
}

TEST(KorTest, InPlaceScalingReturnsACopyNotAReference) {
    static_assert(std::is_same_v<decltype(std::declval<Kor&>() *= 2.0), Kor>);
    // Scaling the result again would scale k itself if it were a reference.
    Kor k(1, 1, 5);
    (k *= 2) *= 10;
    kozeppontEsSugar(k, 1, 1, 10);
}

TEST(KorTest, BothProductFormsGiveIdenticalCircles) {
    const Kor k(-2, 3.5, 0.7);
    for (const double q : {0.1, 1.0, 3.3, 1e10}) {
        EXPECT_EQ(sora(k * q), sora(q * k));
        EXPECT_EQ((k * q).getr(), (q * k).getr());
    }
}

TEST(KorTest, UnderflowingProductIsRefusedByTheCreatingFormsOnly) {
    const Kor apro(0, 0, 1e-200);
    EXPECT_TRUE(dobja(Kor::HibasSugar, [&apro] { (void)(apro * 1e-200); }));
    EXPECT_TRUE(dobja(Kor::HibasSugar, [&apro] { (void)(1e-200 * apro); }));

    Kor k(0, 0, 1e-200);
    const Kor masolat = (k *= 1e-200);
    EXPECT_EQ(k.getr(), 0);
    EXPECT_EQ(masolat.getr(), 0);
}

// What one read stores, whether it throws and whether the stream failed, from a default
// circle or from the given starting circle.
struct Olvasas {
    bool dobott;
    double x;
    double y;
    double r;
    bool sikertelen;
};

Olvasas olvas(const std::string& szoveg, Kor k = Kor()) {
    const IdeiglenesFajl fajl(szoveg);
    std::ifstream inp(fajl.nev());
    Olvasas o{};
    try {
        inp >> k;
    } catch (Kor::KorHiba) {
        o.dobott = true;  // HibasSugar, its only value
    }
    o.x = k.getkp().x;
    o.y = k.getkp().y;
    o.r = k.getr();
    o.sikertelen = inp.fail();
    return o;
}

TEST(KorTest, RecordInputOutcomes) {
    struct Eset {
        const char* szoveg;
        Olvasas vart;
    };
    const Eset esetek[] = {
        {"1 1 5", {false, 1, 1, 5, false}},
        {"1\n1\n\t5\n", {false, 1, 1, 5, false}},
        {"-1.5e1 +2. .25", {false, -15, 2, 0.25, false}},
        {"2 3 -1", {true, 2, 3, -1, false}},
        {"2 3 0", {true, 2, 3, 0, false}},
        {"2 3 -0", {true, 2, 3, 0, false}},
        {"2 3 abc", {true, 2, 3, 0, true}},
        {"", {false, 0, 0, 1, true}},
        {" \n\t ", {false, 0, 0, 1, true}},
        {"7", {false, 7, 0, 1, true}},
        {"7 8", {false, 7, 8, 1, true}},
        {"2 abc 4", {false, 2, 0, 1, true}},
        {"abc 1 1", {false, 0, 0, 1, true}},
        {"1 1 1e999", {false, 1, 1, DBL_MAX, true}},
        {"1 1 -1e999", {true, 1, 1, -DBL_MAX, true}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const Olvasas o = olvas(e.szoveg);
        EXPECT_EQ(o.dobott, e.vart.dobott);
        EXPECT_EQ(o.x, e.vart.x);
        EXPECT_EQ(o.y, e.vart.y);
        EXPECT_EQ(o.r, e.vart.r);
        EXPECT_EQ(o.sikertelen, e.vart.sikertelen);
    }
}

// A short record is checked against the radius the circle already held.
TEST(KorTest, ShortRecordIsCheckedAgainstTheEarlierRadius) {
    const Olvasas pozitiv = olvas("9", Kor(1, 1, 5));
    EXPECT_FALSE(pozitiv.dobott);
    EXPECT_EQ(pozitiv.x, 9);
    EXPECT_EQ(pozitiv.r, 5);

    Kor elrontott;
    (void)(elrontott *= 1e-320);
    (void)(elrontott *= 1e-320);
    const Olvasas nulla = olvas("", elrontott);
    EXPECT_TRUE(nulla.dobott);
    EXPECT_TRUE(nulla.sikertelen);
}

TEST(KorTest, RecordsFollowEachOtherOnOneLine) {
    const IdeiglenesFajl fajl("1 1 5 2 2 3");
    std::ifstream inp(fajl.nev());
    Kor k;
    ASSERT_TRUE(inp >> k);
    kozeppontEsSugar(k, 1, 1, 5);
    ASSERT_TRUE(inp >> k);
    kozeppontEsSugar(k, 2, 2, 3);
    EXPECT_FALSE(inp >> k);
    kozeppontEsSugar(k, 2, 2, 3);
}

}  // namespace
