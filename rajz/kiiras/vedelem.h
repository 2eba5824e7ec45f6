// The link protections of a careful system (Linux's fs.protected_symlinks, protected_fifos
// and protected_regular), applied by the program itself whatever this machine's setting:
// in a folder that everyone may write and that is sticky (/tmp), a symbolic link, a FIFO
// or a regular file that belongs neither to the process's user nor to the folder's owner
// is not followed or written, as another user may have planted it there.
#ifndef KIIRAS_VEDELEM_H
#define KIIRAS_VEDELEM_H

#include <sys/stat.h>

#include "kiiras.h"

// Whether the link (its lstat) in the folder (its stat) may be followed.
Hiba linkKovetheto(const struct stat& mappa, const struct stat& link);

// Whether what stands in the folder may be written, as an open with O_CREAT finds.
Hiba irhatoOtt(const struct stat& mappa, const struct stat& fajl);

#endif  // KIIRAS_VEDELEM_H
