// What a replaced file keeps: its owner, group, mode and extended attributes (an access
// ACL among them), read from the old file when the new one takes its place.
#ifndef KIIRAS_JELLEMZOK_H
#define KIIRAS_JELLEMZOK_H

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "hiba.h"

// The extended attributes of a file: each name with its value.
using Jellemzok = std::vector<std::pair<std::string, std::string>>;

// Reads the extended attributes of the file that the handle (O_PATH) holds, through
// /proc, or where there is no /proc, through the file opened for reading by its name in
// the folder. Returns them, or the errno of why they cannot be read.
Eredmeny<Jellemzok> jellemzokOlvas(int handle, int mappa, const std::string& nev);

// Gives the new file, before its bytes are written, the old one's owner and group, exactly
// its extended attributes less what a write removes (jogvesztes.h), and its mode: the
// kernel's own write then takes from it the set-ID bits that writing the old file would
// take. False when any of them could not be kept (the process may not set that owner,
// group or attribute): the new file would then lose what the old one had.
bool jellemzokAtad(int fd, const struct stat& regi, const Jellemzok& jellemzok);

#endif  // KIIRAS_JELLEMZOK_H
