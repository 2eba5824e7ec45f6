// What the picture program's messages on standard error are made of: names shown so that
// no byte of them acts on the terminal nor reorders what the user reads.
#ifndef UZENET_H
#define UZENET_H

#include <string>
#include <string_view>

// The text with its control bytes (C0, DEL and the C1 controls), its bidirectional
// controls (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and the bytes that are not
// UTF-8 written visibly, as \n, \t, \r or \xHH byte by byte; other well-formed UTF-8
// stays as it is.
std::string lathato(std::string_view szoveg);

#endif  // UZENET_H
