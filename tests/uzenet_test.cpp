// Unit tests of the message helpers: names shown so that no byte acts on a terminal, and
// a picture that could not be made told in its error's own words.
#include "uzenet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

TEST(UzenetTest, ControlBytesAndWhatIsNotUtf8AreShownVisibly) {
    struct Eset {
        std::string be;
        std::string ki;
    };
    const Eset esetek[] = {
        {"p.txt", "p.txt"},
        {"", ""},
        {"a b\\c<>'\"", "a b\\c<>'\""},            // printable ASCII stays
        {"pont\xc3\xa9.txt", "pont\xc3\xa9.txt"},  // two bytes
        {"\xe2\x82\xac \xf0\x9f\x98\x80", "\xe2\x82\xac \xf0\x9f\x98\x80"},  // three, four
        {"\xc2\xa0\xef\xbf\xbf\xf4\x8f\xbf\xbf", "\xc2\xa0\xef\xbf\xbf\xf4\x8f\xbf\xbf"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},  // escape sequence, BEL, DEL
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xc2\x9b"
         "2J\xc2\x80\xc2\x9f",
         "\\xc2\\x9b"
         "2J\\xc2\\x80\\xc2\\x9f"},            // C1
        {"k\xff\x01.txt", "k\\xff\\x01.txt"},  // not UTF-8
        {"\xc3", "\\xc3"},                     // cut short
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},           // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                             // a surrogate
        {"\xf4\x90\x80\x80\xf5\x80", "\\xf4\\x90\\x80\\x80\\xf5\\x80"},  // beyond U+10FFFF
        {"\x80\xc3\xa9", "\\x80\xc3\xa9"},                               // a lone continuation byte
        // The bidirectional controls at both ends of their ranges, and their neighbours.
        {"a\xe2\x80\xaegpj.exe", "a\\xe2\\x80\\xaegpj.exe"},  // U+202E
        {"\xe2\x80\xaa\xe2\x80\x8e\xe2\x80\x8f", "\\xe2\\x80\\xaa\\xe2\\x80\\x8e\\xe2\\x80\\x8f"},
        {"\xe2\x81\xa6\xe2\x81\xa9", "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},  // U+2066, U+2069
        {"a\xd8\x9c"
         "b",
         "a\\xd8\\x9c"
         "b"},                                     // U+061C, the Arabic letter mark
        {"\xd8\x9b\xd8\x9d", "\xd8\x9b\xd8\x9d"},  // its neighbours, letters' marks
        {"\xe2\x80\x8d\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\x8d\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},  // not controls
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.be);
        EXPECT_EQ(lathato(e.be), e.ki);
    }
}

TEST(UzenetTest, APictureThatCouldNotBeMadeIsAFailureInItsErrorsOwnWords) {
    std::ostringstream hibak;
    std::streambuf* const regi = std::cerr.rdbuf(hibak.rdbuf());
    const int kod = kepHiba(
        {std::make_error_code(std::errc::not_enough_memory), "palettasPng: a zlib nem tomoritett"});
    std::cerr.rdbuf(regi);
    EXPECT_EQ(kod, sikertelenKod);
    EXPECT_EQ(hibak.str(), std::string("korok-rajz: Nem sikerult a kepet elkesziteni: ") +
                               std::strerror(ENOMEM) + " (palettasPng: a zlib nem tomoritett)\n");
}

}  // namespace
