// Unit tests of the loaders: what each outcome leaves in the caller's list, and that the
// radius error and a failed open print nothing.
#include "feltolt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dobja.h"
#include "seged.h"

namespace {

const char* const nincsIlyenFajl = "/nonexistent/korok/pontok.txt";

TEST(FeltoltTest, HibasFajlnevIsAZeroOfIntWidth) {
    EXPECT_EQ(static_cast<int>(hibasFajlnev), 0);
    EXPECT_EQ(sizeof(feltoltHiba), sizeof(int));
}

TEST(FeltoltTest, UnopenableOrUnreadableFileLeavesTheListsAndPrintsNothing) {
    for (const std::string& nev :
         {std::string(nincsIlyenFajl), std::string(), std::string("/tmp")}) {
        SCOPED_TRACE(nev);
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

// The line the listing writes for a circle, which the picture's hover texts share.
TEST(FeltoltTest, ListingLineOfACircleIsItsNumberAndItsLine) {
    std::string ki = "x";
    korListaSor(ki, 12, Kor(0, 0, 5));
    EXPECT_EQ(ki, "x12. kor adatai: kp=(0,0) r=5");
    ki.clear();
    korListaSor(ki, SIZE_MAX, Kor(-1, 2.5, 0.125));
    EXPECT_EQ(ki, std::to_string(SIZE_MAX) + ". kor adatai: kp=(-1,2.5) r=0.125");
}

TEST(FeltoltTest, RadiusErrorKeepsTheRecordsBeforeItAndPrintsNothing) {
    struct Eset {
        const char* szoveg;
        std::size_t elotte;
    };
    const Eset esetek[] = {{"1 1 1 2 2 0 3 3 3", 1}, {"1 1 -4", 0}, {"1 1 1 2 2 2 5 5 x", 2}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        const IdeiglenesFajl fajl(e.szoveg);
        std::vector<Kor> korok(5);
        KimenetElfogo kimenet;
        EXPECT_TRUE(dobja(Kor::HibasSugar, [&] { feltoltKor(korok, fajl.nev()); }));
        EXPECT_EQ(kimenet.szoveg(), "");
        ASSERT_EQ(korok.size(), e.elotte);
        for (std::size_t i = 0; i < korok.size(); ++i) {
            EXPECT_EQ(korok[i].getkp().x, static_cast<double>(i + 1));
        }
    }
}

// Where reading stopped, for both loaders: nothing when only white space is left (also
// after a pair or triple cut short), else the place of the number that could not be read,
// its line and its byte column, the text from there, and what of its word was read before
// it; a long word cut. The place is noted while reading, also where a word or a line runs
// across the reader's pieces of 64 KiB. The lists read are the same as without asking.
struct MegallasEset {
    const char* nev;
    std::string pontok;
    std::string korok;
    bool maradt;
    std::size_t sor;
    std::size_t oszlop;
    std::string szoveg;
    std::string beolvasott;
    bool csonka;
};

const std::string hosszuSzo(100, 'x');
const std::string bom = "\xEF\xBB\xBF";
// White space up to three bytes before the reader's first piece ends.
const std::string darabVegeig(65533, ' ');
// Lines enough to fill more than two pieces.
std::string sorok(std::size_t n, const std::string& sor) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += sor;
    }
    return s;
}

const MegallasEset megallasEsetek[] = {
    {"empty", "", "", false, 0, 0, "", "", false},
    {"only white space", " \n\t\r\n ", " \n\t\r\n ", false, 0, 0, "", "", false},
    {"cut short at the end", "1 2\n3\n", "0 0 1\n2 2\n", false, 0, 0, "", "", false},
    {"decimal comma", "1 2\n-1 2,5\n", "0 0 1\n2 2 2,5\n", true, 2, 5, ",5", "2", false},
    {"comma word of two", "1 2\n 2,5 7\n", "0 0 1\n 2,5 1 1\n", true, 2, 3, ",5", "2", false},
    {"byte-order mark", bom + "1 2\n", bom + "1 0 1\n", true, 1, 1, bom + "1", "", false},
    {"word after white space", "1 2\n\n   szo\tmas", "0 0 1\n\n   szo\tmas", true, 3, 4, "szo", "",
     false},
    {"failed exponent", "1 2 3 4e+x 9", "0 0 1 4e+x 1 1", true, 1, 7, "4e+x", "", false},
    {"exponent cut at the end", "1 2 3 4e", "0 0 1 4e", true, 1, 7, "4e", "", false},
    {"overflow, then more lines", "0 0\n1e99999 1\n5 5\n", "0 0 1\n0 0 1e99999\n5 5 5\n", true, 2,
     1, "1e99999", "", false},
    {"overflow at the end", "0 0\n1e99999", "0 0 1\n1e99999", true, 2, 1, "1e99999", "", false},
    {"control bytes", "1 2\x01\x02 3", "0 0 2\x01\x02 3", true, 1, 4, "\x01\x02", "2", false},
    {"long word", "1 2 " + hosszuSzo + " 3", "0 0 1 " + hosszuSzo, true, 1, 5,
     hosszuSzo.substr(0, OlvasasVege::olvasasVegeHossz), "", true},
    {"word across two pieces", darabVegeig + "1 2,5", darabVegeig + "1 1 1 2,5", true, 1, 65537,
     ",5", "2", false},
    {"lines across pieces", sorok(30000, "1 2\n") + "x", sorok(30000, "1 2 3\n") + "x", true, 30001,
     1, "x", "", false},
};

TEST(FeltoltTest, ReadingStopTellsWhereAndWhat) {
    for (const MegallasEset& e : megallasEsetek) {
        SCOPED_TRACE(e.nev);
        const IdeiglenesFajl pontFajl(e.pontok);
        const IdeiglenesFajl korFajl(e.korok);
        std::vector<Pont> pontok;
        std::vector<Pont> pontokKerdezetlen;
        std::vector<Kor> korok;
        std::vector<Kor> korokKerdezetlen;
        OlvasasVege pontVege;
        OlvasasVege korVege;
        pontokOlvas(pontok, pontFajl.nev(), &pontVege);
        pontokOlvas(pontokKerdezetlen, pontFajl.nev());
        korokOlvas(korok, korFajl.nev(), &korVege);
        korokOlvas(korokKerdezetlen, korFajl.nev());
        for (const OlvasasVege* v : {&pontVege, &korVege}) {
            EXPECT_EQ(v->maradt, e.maradt);
            EXPECT_EQ(v->szoveg, e.szoveg);
            EXPECT_EQ(v->beolvasott, e.beolvasott);
            EXPECT_EQ(v->csonka, e.csonka);
            if (e.maradt) {
                EXPECT_EQ(v->sor, e.sor);
            }
        }
        if (e.maradt) {
            EXPECT_EQ(pontVege.oszlop, e.oszlop);
        }
        ASSERT_EQ(pontok.size(), pontokKerdezetlen.size());
        for (std::size_t i = 0; i < pontok.size(); ++i) {
            EXPECT_EQ(pontok[i].x, pontokKerdezetlen[i].x);
            EXPECT_EQ(pontok[i].y, pontokKerdezetlen[i].y);
        }
        ASSERT_EQ(korok.size(), korokKerdezetlen.size());
        for (std::size_t i = 0; i < korok.size(); ++i) {
            EXPECT_EQ(korok[i].getr(), korokKerdezetlen[i].getr());
        }
    }
}

}  // namespace
