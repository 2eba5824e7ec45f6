// A decimal digit of a number's text, for the number reader and the picture's early-stop
// warning, which both look at the characters themselves.
#ifndef SZAMJEGY_H
#define SZAMJEGY_H

// Only '0' to '9', whatever the locale, as the standard extraction takes them.
inline bool szamjegy(char c) {
    return c >= '0' && c <= '9';
}

#endif  // SZAMJEGY_H
