// Unit tests of the early-stop warning: which hint each word gets, how the word is shown,
// and the caption's note.
#include <gtest/gtest.h>

#include <string>

#include "szovegek.h"
#include "uzenet.h"

namespace {

// Builds the reader's stop record for text left at the given row and column. It sets maradt, the
// flag for remaining text, and leaves beolvasott at its default, so a test of a partly read word
// must fill that in itself.
OlvasasVege vegeItt(std::size_t sor, std::size_t oszlop, const std::string& szoveg,
                    bool csonka = false) {
    OlvasasVege v;
    v.maradt = true;
    v.sor = sor;
    v.oszlop = oszlop;
    v.szoveg = szoveg;
    v.csonka = csonka;
    return v;
}

// Holds the position 2:3 and the name p.txt, so only cases built with vegeItt(2, 3, ...) can use
// it; the 1:1 case spells its message out.
const std::string eleje =
    "p.txt:2:3: figyelmeztetes: itt megallt a beolvasas, a fajl tobbi "
    "resze kimaradt: ";
const std::string vesszoTanacs = "; a tizedesjel pont, nem vesszo";
const std::string bomTanacs = "; a fajl UTF-8 bajtsorrend-jellel (BOM) kezdodik, mentse el anelkul";

TEST(MegallasTest, HintsOnlyForADecimalCommaOrALeadingByteOrderMark) {
    struct Eset {
        OlvasasVege vege;
        std::string uzenet;
    };
    // The comma hint needs digits on both sides: "2,", ",5" and "a,b" get none. A byte order mark
    // counts only at 1:1, where it displaces the comma hint of "1,5". Its literals are split
    // because \xBF would otherwise take the following 1 as a hex digit.
    const Eset esetek[] = {
        {vegeItt(2, 3, "2,5"), eleje + "\"2,5\"" + vesszoTanacs},
        {vegeItt(2, 3, "-12,75e3"), eleje + "\"-12,75e3\"" + vesszoTanacs},
        {vegeItt(2, 3, ","), eleje + "\",\""},
        {vegeItt(2, 3, "2,"), eleje + "\"2,\""},
        {vegeItt(2, 3, ",5"), eleje + "\",5\""},
        {vegeItt(2, 3, "a,b"), eleje + "\"a,b\""},
        {vegeItt(2, 3,
                 "\xEF\xBB\xBF"
                 "1"),
         eleje + "\"\\xef\\xbb\\xbf1\""},
        {vegeItt(1, 1,
                 "\xEF\xBB\xBF"
                 "1,5"),
         "p.txt:1:1: figyelmeztetes: itt megallt a beolvasas, a fajl tobbi resze kimaradt: "
         "\"\\xef\\xbb\\xbf1,5\"" +
             bomTanacs},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vege.szoveg);
        EXPECT_EQ(megallasUzenet("p.txt", e.vege), e.uzenet);
    }
}

TEST(MegallasTest, WordIsCutAndItsControlBytesAndTheFileNameEscaped) {
    EXPECT_EQ(megallasUzenet("a\tb\x7F.txt", vegeItt(1, 2, "x\r\n\x1B\xff")),
              "a\\tb\\x7f.txt:1:2: figyelmeztetes: itt megallt a beolvasas, a fajl tobbi "
              "resze kimaradt: \"x\\r\\n\\x1b\\xff\"");
    // The limit is 24 characters: 25 lose one and gain dots, 24 stay whole.
    EXPECT_EQ(megallasUzenet("p.txt", vegeItt(2, 3, std::string(25, 'y'))),
              eleje + "\"" + std::string(24, 'y') + "...\"");
    EXPECT_EQ(megallasUzenet("p.txt", vegeItt(2, 3, std::string(24, 'y'))),
              eleje + "\"" + std::string(24, 'y') + "\"");
    // csonka brings the dots even to a two-character word.
    EXPECT_EQ(megallasUzenet("p.txt", vegeItt(2, 3, "yy", true)), eleje + "\"yy...\"");
}

TEST(MegallasTest, SaysWhatOfTheWordWasReadBeforeTheStop) {
    // ",5" alone earns no hint, but after the already read "2" it does.
    OlvasasVege vege = vegeItt(2, 3, ",5");
    vege.beolvasott = "2";
    EXPECT_EQ(megallasUzenet("p.txt", vege),
              eleje + "\",5\" (a \"2\" meg beolvasva)" + vesszoTanacs);
    // The part already read is cut at 24 characters too.
    vege = vegeItt(2, 3, "\x01");
    vege.beolvasott = std::string(25, '1');
    EXPECT_EQ(megallasUzenet("p.txt", vege),
              eleje + "\"\\x01\" (a \"" + std::string(24, '1') + "...\" meg beolvasva)");
}

TEST(MegallasTest, CaptionNoteOnlyWhenTextWasLeft) {
    EXPECT_EQ(megallasMegjegyzes(OlvasasVege()), "");
    EXPECT_EQ(megallasMegjegyzes(vegeItt(12, 1, "x")), ", a beolvasas megallt: 12. sor");
}

}  // namespace
