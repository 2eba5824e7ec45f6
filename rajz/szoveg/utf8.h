// Well-formed UTF-8, as the picture's text, the messages on the terminal and the counting
// of characters for the layout all take it.
#ifndef UTF8_H
#define UTF8_H

#include <cstddef>
#include <string_view>

// Length of the well-formed UTF-8 sequence that starts at position i of s (i < s.size()):
// 1 for every byte below 0x80, 2 to 4 for a longer one, and 0 where none starts: a lone
// continuation byte, a lead byte not followed by enough continuation bytes, an overlong
// form, a UTF-16 surrogate or a value beyond U+10FFFF.
std::size_t utf8Hossz(std::string_view s, std::size_t i);

#endif  // UTF8_H
