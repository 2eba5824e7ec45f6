// What every part of the writer uses: the path of a descriptor's file, writing all
// of the bytes, and the size limit.
#ifndef KIIRAS_ALAP_H
#define KIIRAS_ALAP_H

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "hiba.h"
#include "kiiras.h"
#include "leiro.h"

// The path that reaches an open descriptor's file itself, whatever its name is now.
std::string leiroUt(int fd);

// Writes all of the bytes to the descriptor. Returns no error, or the errno of the write
// that failed; a write that took none of the bytes is EIO.
Hiba mindetIr(int fd, const std::string& tartalom);

// Writes and, where szinkron, syncs. Returns no error, or why the first step that failed
// did.
Hiba ir(int fd, const std::string& tartalom, bool szinkron);

// Whether a file may grow to meret bytes under the file size limit (ulimit -f).
bool meretBelefer(off_t meret);

// Whether the folder is append-only (chattr +a): a name can be made in it, but none
// replaced nor removed. Unknown, so false, where the folder's flags cannot be read.
bool csakHozzafuzheto(int mappa);

// Whether the file held is the root of a mount of its own (a file bind-mounted over its
// name, as a container's single-file volume is), which no rename can replace.
bool csatolasiPont(int fd, const struct stat& mappa);

// Whether the error of making a new file in a folder says that no new file can be made
// there at all (no right to, a read-only or immutable folder, no free inode or quota),
// while a file that stands there may still be written.
bool ujNemKeszulhet(const std::error_code& kod);

// Opens what stands at nev in the folder for writing, as a redirection opens it but without
// truncating nor following a link there. Where csakFajl, a FIFO put there meanwhile is never
// waited on: the open does not wait, which fails on a FIFO without a reader (ENXIO) and
// gives one with a reader, which the caller then finds is not the file it held; a regular
// file under another process's lease, which such an open does not wait for, is opened
// through a handle on it, waiting for the lease as a redirection waits. Returns the
// descriptor, or why it could not be opened (ESTALE where a handle found no regular file).
Eredmeny<Leiro> irasraNyitva(int mappa, const std::string& nev, bool csakFajl);

// Whether two states are of one file: the same device and inode.
bool azonos(const struct stat& a, const struct stat& b);

// The errno as an error of the system's generic category; 0 is none.
Hiba rendszerHiba(int kod);

// What a call that opens gave: the descriptor, or where it gave -1, the errno it set.
Eredmeny<Leiro> nyitasEredmeny(int fd);

#endif  // KIIRAS_ALAP_H
