// Unit tests of the picture's reading: the same lists and the same radius error as the
// console program's loaders, which read through the stream's extraction, on any text and
// in any size of the buffer's pieces; where reading stopped; a read error's reason.
#include "beolvasas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "dobja.h"
#include "fajlforras.h"
#include "feltolt.h"
#include "kuszob.h"
#include "seged.h"

namespace {

// The buffer's piece sizes tried: a byte, a few bytes, and its own.
const std::size_t darabok[] = {1, 7, 64, ForrasPuffer::alapDarab};

ForrasPuffer pufferre(const std::string& nev, std::size_t darab) {
    return ForrasPuffer(std::make_unique<FajlForras>(nev), darab);
}

bool ugyanaz(double a, double b) {
    return bitMinta(a) == bitMinta(b);
}

// Where reading stopped, for both readers: nothing when only white space is left (also
// after a pair or triple cut short), else the place of the number that could not be read,
// its line and its byte column, the text from there, and what of its word was read before
// it; a long word cut. The place is noted while reading, also where a word or a line runs
// across the buffer's pieces of 64 KiB, or pieces of a few bytes. Its fields in the
// order a case reads.
struct MegallasEset {  // NOLINT(clang-analyzer-optin.performance.Padding)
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

TEST(BeolvasasTest, ReadingStopTellsWhereAndWhat) {
    for (const MegallasEset& e : megallasEsetek) {
        for (const std::size_t darab : darabok) {
            SCOPED_TRACE(std::string(e.nev) + ", pieces of " + std::to_string(darab));
            const IdeiglenesFajl pontFajl(e.pontok);
            const IdeiglenesFajl korFajl(e.korok);
            std::vector<Pont> pontok;
            std::vector<Kor> korok;
            OlvasasVege pontVege;
            OlvasasVege korVege;
            ForrasPuffer pontPuffer = pufferre(pontFajl.nev(), darab);
            ForrasPuffer korPuffer = pufferre(korFajl.nev(), darab);
            EXPECT_FALSE(pontokOlvas(pontok, pontPuffer, pontVege));
            EXPECT_FALSE(korokOlvas(korok, korPuffer, korVege));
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
        }
    }
}

// Pieces of the files' texts: numbers of every notation, the ends of the doubles, zero and
// negative radii, words and bytes that end a number.
const char* const reszek[] = {"1",      "-2.5",
                              "3e2",    "0",
                              "-0",     "1e400",
                              "-1e400", "1e-400",
                              ".5",     "5.",
                              "+7",     "1e",
                              "1e+",    "x",
                              ",",      "2,5",
                              "-",      "9007199254740993",
                              "0.1",    "1-2",
                              "1.5e-3", "77777777777777777777777777",
                              "\xef",   "3.5x"};
const char* const elvalasztok[] = {" ", "\n", "\t", "  ", "\r\n", "\v\f "};

// A text of n pieces, mostly numbers, with white space between most of them.
std::string szoveg(unsigned mag, int n) {
    std::mt19937 veletlen(mag);
    std::uniform_int_distribution<std::size_t> resz(0, std::size(reszek) - 1);
    std::uniform_int_distribution<std::size_t> elvalaszto(0, std::size(elvalasztok) - 1);
    std::uniform_int_distribution<int> szam(0, 999);
    std::string s;
    for (int i = 0; i < n; ++i) {
        // Four in five pieces are plain numbers, so that reading goes on a while.
        s += szam(veletlen) < 800 ? std::to_string(szam(veletlen) + 1) : reszek[resz(veletlen)];
        s += szam(veletlen) < 990 ? elvalasztok[elvalaszto(veletlen)] : "";
    }
    return s;
}

// The picture's lists against the console program's loaders on the same file: every
// value to the bit, and the radius error in the same place.
void egyezik(const std::string& tartalom) {
    const IdeiglenesFajl fajl(tartalom);
    std::vector<Pont> vartPontok;
    pontokOlvas(vartPontok, fajl.nev());
    std::vector<Kor> vartKorok;
    const bool vartHiba =
        static_cast<bool>(dobja(Kor::HibasSugar, [&] { korokOlvas(vartKorok, fajl.nev()); }));
    // The size the program passes is only a hint: none, the true one, and far off.
    const std::size_t meretek[] = {0, tartalom.size(), 1, tartalom.size() * 100, SIZE_MAX};
    for (const std::size_t darab : darabok) {
        for (const std::size_t meret : meretek) {
            SCOPED_TRACE("pieces of " + std::to_string(darab) + ", size " + std::to_string(meret));
            std::vector<Pont> pontok;
            std::vector<Kor> korok;
            OlvasasVege vege;
            ForrasPuffer pontPuffer = pufferre(fajl.nev(), darab);
            ForrasPuffer korPuffer = pufferre(fajl.nev(), darab);
            EXPECT_FALSE(pontokOlvas(pontok, pontPuffer, vege, meret));
            EXPECT_EQ(static_cast<bool>(
                          dobja(Kor::HibasSugar,
                                [&] { EXPECT_FALSE(korokOlvas(korok, korPuffer, vege, meret)); })),
                      vartHiba);
            // Room made from a size far off is not kept beyond what a growing list holds.
            EXPECT_LE(pontok.capacity(), 2 * pontok.size() + 4096);
            EXPECT_LE(korok.capacity(), 2 * korok.size() + 4096);
            ASSERT_EQ(pontok.size(), vartPontok.size());
            for (std::size_t i = 0; i < pontok.size(); ++i) {
                EXPECT_TRUE(ugyanaz(pontok[i].x, vartPontok[i].x) &&
                            ugyanaz(pontok[i].y, vartPontok[i].y))
                    << "point " << i;
            }
            ASSERT_EQ(korok.size(), vartKorok.size());
            for (std::size_t i = 0; i < korok.size(); ++i) {
                EXPECT_TRUE(ugyanaz(korok[i].getkp().x, vartKorok[i].getkp().x) &&
                            ugyanaz(korok[i].getkp().y, vartKorok[i].getkp().y) &&
                            ugyanaz(korok[i].getr(), vartKorok[i].getr()))
                    << "circle " << i;
            }
        }
    }
}

TEST(BeolvasasTest, SameListsAndRadiusErrorAsTheLoaders) {
    for (unsigned mag = 1; mag <= 300; ++mag) {
        SCOPED_TRACE(mag);
        egyezik(szoveg(mag, 1 + static_cast<int>(mag % 60)));
    }
}

// Files of more records than the reader takes at a time, about that number and a few
// times it, each ending in a word, in a record cut short, or in a radius error.
TEST(BeolvasasTest, LargeFilesReadInPieces) {
    for (const std::size_t n : {4095U, 4096U, 4097U, 12289U}) {
        for (const char* vege : {"", " x", " 1 2", " 1 2 -1"}) {
            SCOPED_TRACE(std::to_string(n) + " records, then \"" + vege + "\"");
            std::string s;
            for (std::size_t i = 0; i < n; ++i) {
                s += std::to_string(i % 97) + "." + std::to_string(i % 13) + " -" +
                     std::to_string(i) + " " + std::to_string(1 + i % 7) + "\n";
            }
            egyezik(s + vege);
        }
    }
}

// Each way a record can end: short at each field, at the end of the file or at a word;
// a radius that is 0, negative, overflowing either way or no number; the scratch
// radius of the record before.
TEST(BeolvasasTest, EveryWayARecordEnds) {
    for (const char* s : {"",
                          "1",
                          "1 2",
                          "1 2 ",
                          "1 2 x",
                          "1 2 0",
                          "1 2 -3",
                          "1 2 1e400",
                          "1 2 -1e400",
                          "x 2 3",
                          "1 x 3",
                          "1 2 3 4",
                          "1 2 3 4 5",
                          "1 2 3 4 x",
                          "1 2 3 4 5 0",
                          "1 2 3e",
                          "1 2 3 4 5 6e",
                          "1 2 3\n4 5 -0",
                          "1 2 3,4 5 6",
                          "1 2 1e-400",
                          "1 2 +",
                          "1 2 3 4 5 .",
                          "1 2 3 4 5 -"}) {
        SCOPED_TRACE(s);
        egyezik(s);
    }
}

TEST(BeolvasasTest, ARadiusErrorLeavesTheStopAsItWas) {
    const IdeiglenesFajl fajl("1 1 1\n2 2 0 x");
    ForrasPuffer puffer = pufferre(fajl.nev(), ForrasPuffer::alapDarab);
    std::vector<Kor> korok(3);
    OlvasasVege vege;
    vege.sor = 99;
    EXPECT_TRUE(dobja(Kor::HibasSugar, [&] { EXPECT_FALSE(korokOlvas(korok, puffer, vege)); }));
    EXPECT_EQ(korok.size(), 1U);
    EXPECT_EQ(vege.sor, 99U);
}

// A source that gives its text, then fails with the reason ok.
class ElakadoForras final : public Forras {
public:
    ElakadoForras(std::string szoveg, int ok) : szoveg_(std::move(szoveg)), ok_(ok) {}

    std::size_t olvas(char* ide, std::size_t n) override {
        if (adott_ == szoveg_.size()) {
            olvasasHiba(ok_);
        }
        const std::size_t db = std::min(n, szoveg_.size() - adott_);
        std::memcpy(ide, szoveg_.data() + adott_, db);
        adott_ += db;
        return db;
    }

private:
    std::string szoveg_;
    int ok_;
    std::size_t adott_ = 0;
};

// A source that cannot be read, from the start or after some records, or in the word
// where reading stopped, gives the system's reason, of the generic category, or EIO where
// the system gave none; the lists and the stop stay as they were.
TEST(BeolvasasTest, AReadErrorGivesItsReasonAndLeavesTheListsAsTheyWere) {
    struct Eset {
        const char* nev;
        std::string szoveg;
        int ok;
        std::errc vart;
    };
    const Eset esetek[] = {
        {"at once", "", EACCES, std::errc::permission_denied},
        {"after two records", "1 2 3 4 5 6\n7", EIO, std::errc::io_error},
        {"in the stopping word", "1 2 3 4 5 6 x", EBADF, std::errc::bad_file_descriptor},
        {"without a reason", "1 2 3", 0, std::errc::io_error},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        for (const std::size_t darab : darabok) {
            SCOPED_TRACE("pieces of " + std::to_string(darab));
            std::vector<Pont> pontok{Pont(7, 7)};
            std::vector<Kor> korok{Kor(1, 2, 3)};
            OlvasasVege vege;
            vege.sor = 99;
            ForrasPuffer pontPuffer(std::make_unique<ElakadoForras>(e.szoveg, e.ok), darab);
            ForrasPuffer korPuffer(std::make_unique<ElakadoForras>(e.szoveg, e.ok), darab);
            for (const std::error_code& hiba :
                 {pontokOlvas(pontok, pontPuffer, vege), korokOlvas(korok, korPuffer, vege)}) {
                EXPECT_EQ(hiba, e.vart);
                EXPECT_EQ(hiba.category(), std::generic_category());
            }
            EXPECT_EQ(vege.sor, 99U);
            ASSERT_EQ(pontok.size(), 1U);
            EXPECT_EQ(pontok[0].x, 7);
            ASSERT_EQ(korok.size(), 1U);
            EXPECT_EQ(korok[0].getr(), 3);
        }
    }
}

// A name that opens but cannot be read, a folder, gives the system's reason.
TEST(BeolvasasTest, AFolderIsReadWithItsReason) {
    ForrasPuffer puffer = pufferre("/", ForrasPuffer::alapDarab);
    std::vector<Pont> pontok{Pont(7, 7)};
    OlvasasVege vege;
    EXPECT_EQ(pontokOlvas(pontok, puffer, vege), std::errc::is_a_directory);
    EXPECT_EQ(pontok.size(), 1U);
}

// A number far longer than the buffer's piece is read whole: its value, and what follows.
TEST(BeolvasasTest, ANumberLongerThanManyPieces) {
    const std::string jegyek(300000, '3');
    for (const std::string& s : {"1 0." + jegyek + " 5 6", "1 " + jegyek + "e-299990 5 6"}) {
        egyezik(s);
        const IdeiglenesFajl fajl(s);
        ForrasPuffer puffer = pufferre(fajl.nev(), 1000);
        std::vector<Pont> pontok;
        OlvasasVege vege;
        EXPECT_FALSE(pontokOlvas(pontok, puffer, vege));
        ASSERT_EQ(pontok.size(), 2U);
        EXPECT_EQ(pontok[1].x, 5);
    }
}

}  // namespace
