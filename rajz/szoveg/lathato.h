// A text made safe for the terminal: no byte of it acts on the terminal nor reorders what
// the user reads.
#ifndef LATHATO_H
#define LATHATO_H

#include <string>
#include <string_view>

// The text with its control bytes (C0, DEL and the C1 controls), its bidirectional
// controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and the bytes that are not
// UTF-8 written visibly, as \n, \t, \r or \xHH byte by byte; other well-formed UTF-8
// stays as it is.
std::string lathato(std::string_view szoveg);

#endif  // LATHATO_H
