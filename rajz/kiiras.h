// How the picture goes to the name given with -o, as careful tools write. The target is
// decided once, before anything is read: the folder that holds it is kept open and every
// later step works on descriptors, never on the name again. A new file or a regular file
// of one name is replaced whole by an unnamed file that gets its name only when it is
// whole, keeping the old one's permissions, extended attributes and, where the process may
// set them, its owner and group; a file of several names is written in place under a
// lock, so that every name shows the picture; a device or FIFO, or what a link that names
// no path leads to (/proc/self/fd/N), is opened at the start and written, never replaced;
// a socket is opened as a redirection would open it, which fails; symbolic links that
// name paths lead to what they name.
#ifndef KIIRAS_H
#define KIIRAS_H

#include <sys/stat.h>

#include <string>

enum class CelFajta {
    szabvanyosKimenet,  // "-"
    ujFajl,             // nothing stands there yet
    csere,              // a regular file of one name
    helyben,            // a regular file of several names, opened at the start
    kozvetlen,          // a device, FIFO or what a /proc link leads to, opened at the start
};

// Where the picture goes, as decided once: the folder's descriptor and the name in it, the
// descriptor of what stood there (opened for writing when it is written in place or
// directly, else only as a handle on the file to be replaced), and its state then.
class Cel {
public:
    Cel() = default;
    ~Cel();
    Cel(const Cel&) = delete;
    Cel& operator=(const Cel&) = delete;

    CelFajta fajta = CelFajta::szabvanyosKimenet;
    int mappa = -1;
    std::string nev;
    int fd = -1;
    struct stat allapot {};
};

// Decides where the picture named nev goes. Returns 0 and fills cel, or the errno of why
// the picture cannot go there: a folder, a file that the process could not write, a loop
// of links, a path that cannot be looked up, a socket.
int celKeres(const std::string& nev, Cel& cel);

// True when an input of that state (by the descriptor it is read from) is the target:
// the same device and inode.
bool ugyanaz(const Cel& cel, const struct stat& bemenet);

// Writes the picture to the target. Returns 0, or the errno of the step that failed (a
// size limit is EFBIG); a target replaced by rename is then as it was, unless only the
// folder's sync after the rename failed. No file of the picture's is left with a name,
// also when a signal whose default action ends the program ends it meanwhile, which it
// then does by that signal.
int kepIr(Cel& cel, const std::string& tartalom);

#endif  // KIIRAS_H
