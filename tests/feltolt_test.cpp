// Unit tests of the loaders: what each outcome leaves in the caller's list, and that the
// radius error and a failed open print nothing.
#include "feltolt.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dobja.h"
#include "seged.h"

namespace {

const char* const nincsIlyenFajl = "/nonexistent/korok/pontok.txt";

TEST(FeltoltTest, HibasFajlnevIsAZeroOfIntWidth) {
    // The enumerator's value and the type's width are both pinned, so neither reordering the
    // enumerators nor giving the enum a narrower underlying type goes unnoticed.
    EXPECT_EQ(static_cast<int>(hibasFajlnev), 0);
    EXPECT_EQ(sizeof(feltoltHiba), sizeof(int));
}

TEST(FeltoltTest, UnopenableOrUnreadableFileLeavesTheListsAndPrintsNothing) {
    // On Linux a directory such as /tmp can be opened for reading and fails only at the first
    // read, so checking the open alone would not pass here.
    for (const std::string& nev :
         {std::string(nincsIlyenFajl), std::string(), std::string("/tmp")}) {
        SCOPED_TRACE(nev);
        // Both lists start non-empty, so a loader that cleared its list before failing would be
        // caught.
        std::vector<Pont> pontok{Pont(7, 7)};
        std::vector<Kor> korok{Kor(1, 2, 3)};
        KimenetElfogo kimenet;
        EXPECT_TRUE(dobja(hibasFajlnev, [&] { feltoltPont(pontok, nev); }));
        EXPECT_TRUE(dobja(hibasFajlnev, [&] { feltoltKor(korok, nev); }));
        EXPECT_EQ(kimenet.szoveg(), "");
        ASSERT_EQ(pontok.size(), 1U);
        EXPECT_EQ(pontok[0].x, 7);
        ASSERT_EQ(korok.size(), 1U);
        EXPECT_EQ(korok[0].getr(), 3);
    }
}

TEST(FeltoltTest, PointLoadReplacesTheOldContentsAndListsThePairs) {
    // Line breaks don't delimit pairs: 3 and 4 form one across two lines, and the 5 without a
    // partner is dropped silently.
    const IdeiglenesFajl fajl("1 2\n3\n4 5");
    std::vector<Pont> pontok{Pont(7, 7), Pont(8, 8), Pont(9, 9)};
    KimenetElfogo kimenet;
    feltoltPont(pontok, fajl.nev());
    EXPECT_EQ(kimenet.szoveg(), "A beolvasott pontok (2 darab):\n(1,2)\n(3,4)\n");
    ASSERT_EQ(pontok.size(), 2U);
    EXPECT_EQ(pontok[1].x, 3);
    EXPECT_EQ(pontok[1].y, 4);
}

TEST(FeltoltTest, CircleLoadReplacesTheOldContentsAndListsTheRecords) {
    // The trailing 9 begins a third record that never completes, which ends the load without an
    // error.
    const IdeiglenesFajl fajl("0 0 1\n2 2 2.5 9");
    std::vector<Kor> korok(4);
    KimenetElfogo kimenet;
    feltoltKor(korok, fajl.nev());
    EXPECT_EQ(kimenet.szoveg(),
              "A beolvasott korok (2 darab):\n1. kor adatai: kp=(0,0) r=1\n"
              "2. kor adatai: kp=(2,2) r=2.5\n\n");
    ASSERT_EQ(korok.size(), 2U);
    EXPECT_EQ(korok[1].getr(), 2.5);
}

TEST(FeltoltTest, RadiusErrorKeepsTheRecordsBeforeItAndPrintsNothing) {
    struct Eset {
        const char* szoveg;
        std::size_t elotte;
    };
    // In the first case 1 1 1 is kept, 2 2 0 is refused and 3 3 3 never gets in; an unreadable
    // radius, x, counts as a radius error too.
    const Eset esetek[] = {{"1 1 1 2 2 0 3 3 3", 1}, {"1 1 -4", 0}, {"1 1 1 2 2 2 5 5 x", 2}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const IdeiglenesFajl fajl(e.szoveg);
        // Unlike after a failed open, the old circles must be gone: the second case expects an
        // empty list.
        std::vector<Kor> korok(5);
        KimenetElfogo kimenet;
        EXPECT_TRUE(dobja(Kor::HibasSugar, [&] { feltoltKor(korok, fajl.nev()); }));
        EXPECT_EQ(kimenet.szoveg(), "");
        ASSERT_EQ(korok.size(), e.elotte);
        for (std::size_t i = 0; i < korok.size(); ++i) {
            // Record i of each text has i + 1 as its centre's x, which proves the kept circles
            // come from the file, in order.
            EXPECT_EQ(korok[i].getkp().x, static_cast<double>(i + 1));
        }
    }
}

}  // namespace
