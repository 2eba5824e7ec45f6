// Unit tests of the length of a well-formed UTF-8 sequence.
#include "utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// One table drives the whole check, so a new case is one more row.
TEST(Utf8Test, LengthOfTheWellFormedSequenceAtAPosition) {
    struct Eset {
        const char* mi;
        // Held as a std::string because the NUL row needs its length kept: built from a plain
        // literal, that text would end up empty.
        std::string szoveg;
        // A byte offset, not a character index: in the "after others" row, 3 skips the one-byte a
        // and a two-byte sequence.
        std::size_t hol;
        // 0 means that no well-formed sequence starts there, so even NUL must give 1.
        std::size_t hossz;
    };
    // Accepted rows sit beside rejected neighbours: ED 9F BF gives 3, while the next, ED A0 80, is
    // a surrogate and gives 0.
    const Eset esetek[] = {
        {"ASCII", "a", 0, 1},
        {"NUL", std::string(1, '\0'), 0, 1},
        {"a control", "\x1b", 0, 1},
        {"DEL", "\x7f", 0, 1},
        {"U+0080", "\xc2\x80", 0, 2},
        {"U+07FF", "\xdf\xbf", 0, 2},
        {"U+0800", "\xe0\xa0\x80", 0, 3},
        {"U+D7FF", "\xed\x9f\xbf", 0, 3},
        {"U+E000", "\xee\x80\x80", 0, 3},
        {"U+FFFF", "\xef\xbf\xbf", 0, 3},
        {"U+10000", "\xf0\x90\x80\x80", 0, 4},
        {"U+10FFFF", "\xf4\x8f\xbf\xbf", 0, 4},
        {"after others", "a\xc3\xa9\xe2\x82\xac", 3, 3},
        {"in the middle", "\xc3\xa9z", 0, 2},
        {"overlong C0", "\xc0\xaf", 0, 0},
        {"overlong C1", "\xc1\xbf", 0, 0},
        {"overlong of three", "\xe0\x9f\xbf", 0, 0},
        {"overlong of four", "\xf0\x8f\xbf\xbf", 0, 0},
        {"first surrogate", "\xed\xa0\x80", 0, 0},
        {"last surrogate", "\xed\xbf\xbf", 0, 0},
        {"U+110000", "\xf4\x90\x80\x80", 0, 0},
        {"lead F5", "\xf5\x80\x80\x80", 0, 0},
        {"lead FF", "\xff", 0, 0},
        {"two cut short", "\xc3", 0, 0},
        {"three cut short", "\xe2\x82", 0, 0},
        {"four cut short", "\xf0\x9f\x98", 0, 0},
        {"cut short at the end", "ab\xe2\x82", 2, 0},
        {"cut by ASCII", "\xe2\x82z", 0, 0},
        {"cut by a lead byte", "\xf0\x9f\xc3\xa9", 0, 0},
        {"lone continuation byte", "\x80", 0, 0},
        {"continuation byte after a sequence", "\xc3\xa9\xa9", 2, 0},
        {"last continuation byte", "\xbf", 0, 0},
    };
    for (const Eset& e : esetek) {
        // Names the row in a failure, as all rows share one expectation, which lets later rows
        // run.
        SCOPED_TRACE(e.mi);
        EXPECT_EQ(utf8Hossz(e.szoveg, e.hol), e.hossz);
    }
}

}  // namespace
