// How the picture goes to the name given with -o, as careful tools write: a new file or a
// regular file of one name is replaced whole by rename, keeping the old one's permissions
// and, where the process may set them, its owner and group; a file of several names is
// written in place, so that every name shows the picture; a device or FIFO is opened and
// written, never replaced; a socket is opened as a redirection would open it, which fails,
// and is never connected to nor replaced; symbolic links lead to what they name.
#ifndef KIIRAS_H
#define KIIRAS_H

#include <sys/stat.h>

#include <string>

enum class CelFajta {
    szabvanyosKimenet,  // "-"
    ujFajl,             // nothing stands there yet
    csere,              // a regular file of one name
    helyben,            // a regular file of several names
    kozvetlen,          // a device, FIFO or socket: opened as a redirection would
};

// Where the picture goes: the path at the end of the links, and what stood there when it
// was looked at.
struct Cel {
    CelFajta fajta = CelFajta::szabvanyosKimenet;
    std::string ut;
    struct stat allapot {};
};

// Looks at what stands at nev. Returns 0 and fills cel, or the errno of why the picture
// cannot go there: a folder, a file that the process could not write, a loop of links, a
// path that cannot be looked up.
int celKeres(const std::string& nev, Cel& cel);

// True when the target is the file that fajl names, through any links: the same device
// and inode.
bool ugyanaz(const Cel& cel, const std::string& fajl);

// Writes the picture to the target. Returns 0, or the errno of the step that failed; a
// target replaced by rename is then as it was, unless only the folder's sync after the
// rename failed, and no temporary file is left, also when SIGINT, SIGTERM or SIGHUP ends
// the program meanwhile, which it then does by that signal.
int kepIr(const Cel& cel, const std::string& tartalom);

#endif  // KIIRAS_H
