// SzamOlvaso against the standard extraction of doubles: after every extraction the same
// value to the bit, the same state and the same next character, over generated token
// streams and every kind of buffering.
#include "szamolvaso.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "seged.h"
#include "szamolvaso_seged.h"

namespace {

// Pieces that tokens are glued from: every part of the number grammar, the values at and
// beyond the ends of the doubles, words and bytes that end a number.
const std::vector<std::string> darabok = {
    "0", "1", "7", "9", "00", "000123", "12345678901234567890123", std::string(400, '9'),
    std::string(30, '0') + "1", "0." + std::string(340, '0') + "1", "+", "-", ".", "e", "E", "e+",
    "e-", "E+", "1e", "1e+", ".5", "5.", "1.e5", "-.e", "+-1", "--1", "1e400", "-1e400", "1e-400",
    "-1e-400", "4.9e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
    "1.7976931348623157e308", "1.7976931348623159e308", "-0", "0.0", "1e0400",
    "1e-00000000000000000001", "9007199254740993", "0.1", "123.456e-7", "2.2250738585072011e-308",
    // Around the exact shortcut: 2^53 and its neighbours, powers of ten up to 1e22 and past.
    "9007199254740991e22", "9007199254740992", "9007199254740993e-22", ".9007199254740993", "1e22",
    "1e23", "1e-22", "1e-23", "4.35e-22", "12345678901234567e5", "0.00000000000000000000012345",
    "abc", "nan", "inf", "-inf", "0x1p3", "x", std::string(1, '\0'), "\r", "\n", " ", "\t", "\v",
    "\f", "\r\n", ",", "1,5", "\xff", "\xa0", "e5", "1e5e3", "1.2.3", "3.5x"};

std::string tokenFolyam(unsigned mag, std::size_t hossz) {
    std::mt19937 veletlen(mag);
    std::uniform_int_distribution<std::size_t> darab(0, darabok.size() - 1);
    std::uniform_int_distribution<int> darabSzam(1, 4);
    const char* const elvalasztok[] = {" ", "\n", "\t", "  ", "\r\n", "", "\v\f "};
    std::uniform_int_distribution<std::size_t> elvalaszto(0, std::size(elvalasztok) - 1);
    std::string szoveg;
    while (szoveg.size() < hossz) {
        for (int i = darabSzam(veletlen); i > 0; --i) {
            szoveg += darabok[darab(veletlen)];
        }
        szoveg += elvalasztok[elvalaszto(veletlen)];
    }
    return szoveg;
}

void egyezik(const std::string& szoveg) {
    const IdeiglenesFajl fajl(szoveg);
    for (const Olvasas o : olvasasok) {
        for (const Pufferezes p : pufferezesek) {
            Ikerolvaso olvasok(fajl.nev(), p, o);
            EXPECT_EQ(olvasok.elteres(), "")
                << "buffering " << static_cast<int>(p) << ", reading " << static_cast<int>(o);
        }
    }
}

TEST(SzamOlvasoTest, EachPieceAloneAndBeforeAnother) {
    for (const std::string& elso : darabok) {
        SCOPED_TRACE(elso);
        egyezik(elso);  // the number runs to the end of the file
        egyezik(elso + " ");
        for (const char* masodik : {"5", "e7", "+", ".", "x"}) {
            egyezik(elso + masodik + " 1");
        }
    }
}

TEST(SzamOlvasoTest, GeneratedTokenStreams) {
    for (unsigned mag = 1; mag <= 40; ++mag) {
        SCOPED_TRACE(mag);
        egyezik(tokenFolyam(mag, 20000));
    }
}

TEST(SzamOlvasoTest, DataLikeNumbersInEveryNotation) {
    std::mt19937_64 veletlen(3);
    std::uniform_real_distribution<double> ertek(-1e6, 1e6);
    std::ostringstream szoveg;
    szoveg.precision(17);
    for (int i = 0; i < 6000; ++i) {
        const double v = ertek(veletlen) * (i % 7 == 0 ? 1e-300 : 1);
        szoveg << v << (i % 3 ? ' ' : '\n') << std::scientific << v << std::defaultfloat << ' ';
    }
    egyezik(szoveg.str());
}

// Another kind of stream is read by the same rules, character by character.
TEST(SzamOlvasoTest, OtherStreamsReadAsBefore) {
    const std::string szoveg = tokenFolyam(99, 4000);
    std::istringstream minta(szoveg);
    std::istringstream gyors(szoveg);
    gyors.imbue(olvasoLocale());
    double a = 0;
    double b = 0;
    while (minta >> a) {
        gyors >> b;
        ASSERT_TRUE(gyors);
        ASSERT_EQ(a, b);
    }
    gyors >> b;
    EXPECT_EQ(minta.rdstate(), gyors.rdstate());
}

}  // namespace
