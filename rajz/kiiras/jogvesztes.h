// What a write takes from a file that a replacing file must not be given: the file
// capabilities, which the kernel removes on every write. The set-ID bits the kernel's own
// write takes from the replacing file, which has the old file's owner, group and mode
// before its bytes are written, by the same rules as from the old one.
#ifndef KIIRAS_JOGVESZTES_H
#define KIIRAS_JOGVESZTES_H

#include <string>

// Whether the extended attribute is one that a write removes (security.capability).
bool irasTorli(const std::string& jellemzo);

#endif  // KIIRAS_JOGVESZTES_H
