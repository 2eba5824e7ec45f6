// What writing a file takes from it, as the kernel takes it on every write: the file
// capabilities always, the set-user-ID bit, and the set-group-ID bit of a file its group
// may run or whose group the writer is not in, unless the writer may keep them
// (CAP_FSETID, which root has). A file that replaces the old one takes the same.
#ifndef KIIRAS_JOGVESZTES_H
#define KIIRAS_JOGVESZTES_H

#include <sys/stat.h>

#include <string>

// The mode that the old file of that state would have after this process wrote it.
mode_t irasUtaniMod(const struct stat& regi);

// Whether the extended attribute is one that a write removes (security.capability).
bool irasTorli(const std::string& jellemzo);

#endif  // KIIRAS_JOGVESZTES_H
