// How the picture goes to the name given with -o, as careful tools write. The name is
// reached as the kernel reaches it, but a name at a time on the descriptors held, with the
// link protections of a careful system applied to every link whatever this machine's
// setting; what was opened is what is decided on, and nothing is truncated before the
// inputs are read. A new file, also where a link leads, or a regular file of one name is
// replaced whole by an unnamed file that gets its name only when it is whole, with the old
// file's mode, owner, group and extended attributes read when it replaces it, less what a
// write takes; a file of several names, one whose owner, group or attributes a new file
// could not keep, one in a folder that takes no new file and one mounted over its name is
// written in place under a lock; a device or FIFO is opened at the start and written; a
// link that stands for an open file (/proc/self/fd/N, /dev/stdout) reaches that file and
// is written where that descriptor writes.
#ifndef KIIRAS_H
#define KIIRAS_H

#include <sys/stat.h>

#include <functional>
#include <string>

#include "hiba.h"
#include "leiro.h"

enum class CelFajta {
    szabvanyosKimenet,  // "-"
    ujFajl,             // nothing stands there yet
    linkUj,             // where a symbolic link leads, nothing yet
    csere,              // a regular file of one name, held by a handle
    helyben,            // a regular file written in place, opened at the start
    kozvetlen,          // a device or FIFO, opened at the start
    leiro,              // one of the process's own descriptors, reached through /proc
};

// Where the picture goes, as decided once: the folder's descriptor and the name in it, the
// descriptor of what stands there (opened for writing when it is written in place or
// directly, else only a handle on the file to be replaced), and its state then.
class Cel {
public:
    Cel() = default;
    ~Cel();
    Cel(const Cel&) = delete;
    Cel& operator=(const Cel&) = delete;

    CelFajta fajta = CelFajta::szabvanyosKimenet;
    Leiro mappa;
    std::string nev;
    Leiro fd;
    struct stat allapot {};
    // Told what the writing waits for or why it writes in place, in the program's words.
    std::function<void(const std::string&)> jelez;
};

// Opens /dev/null on each of the standard descriptors that is closed, so that nothing
// opened later takes its number: for writing where the descriptor is read, and for
// reading where it is written, so that using it fails as before. False when that cannot
// be done.
bool szabvanyosLeirokNyit();

// Decides where the picture named nev goes. Returns no error and fills cel, or why the
// picture cannot go there: a folder, a file that the process could not write, a link or
// file that the link protections refuse, a loop of links, a socket.
Hiba celKeres(const std::string& nev, Cel& cel);

// True when an input of that state (by the descriptor it is read from) is the target:
// the same device and inode; for standard output, when it is a regular file and the input
// has bytes to read.
bool ugyanaz(const Cel& cel, const struct stat& bemenet);

// Writes the picture to the target. Returns no error, or why not (a size limit is EFBIG,
// found before anything is truncated); a replaced target is then as it was, unless only
// the folder's sync after the rename failed. No file of the picture's is left with a
// name, also when a signal whose default action ends the program ends it meanwhile, which
// it then does by that signal.
Hiba kepIr(Cel& cel, const std::string& tartalom);

#endif  // KIIRAS_H
