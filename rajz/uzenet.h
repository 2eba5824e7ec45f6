// What the picture program's messages on standard error are made of: names shown so that
// no byte of them acts on the terminal, and the system's reason why an input failed.
#ifndef UZENET_H
#define UZENET_H

#include <string>
#include <string_view>

// The text with its control bytes (C0, DEL and the C1 controls) and the bytes that are
// not UTF-8 written visibly, as \n, \t, \r or \xHH; well-formed UTF-8 stays as it is.
std::string lathato(std::string_view szoveg);

// The system's words for why the file cannot be opened or read, found by opening and
// reading it again; "ismeretlen ok" when that now succeeds.
std::string bemenetHibaOka(const std::string& fajl);

#endif  // UZENET_H
