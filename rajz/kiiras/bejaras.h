// The target's path walked as the kernel walks it, one name at a time from the folder
// held, so that every step is decided on the descriptor actually opened and no check rests
// on the path's length: each symbolic link met, at the name or on the way, is held to the
// link protections and followed by its text; a link of /proc that stands for an open file
// (/proc/self/fd/N, and /dev/stdout through it) is left to the kernel to follow, as its
// text names no path.
#ifndef KIIRAS_BEJARAS_H
#define KIIRAS_BEJARAS_H

#include <optional>
#include <string>

#include "kiiras.h"
#include "leiro.h"

// Where the walk ended.
struct Bejart {
    Leiro mappa;                // the folder of the last name: for reading, else a handle (O_PATH)
    std::string nev;            // the last name in it
    Leiro fajl;                 // a handle (O_PATH) on what stands there; closed when nothing does
    bool linkVezetett = false;  // a symbolic link led to the last name
    bool atNyitott = false;     // the last step was a link of /proc that stands for an open file
    std::optional<int>
        sajatSzam;  // the process's own descriptor that it stands for (/proc/self/fd/N)
};

// Walks the path. Kod 0 and ki filled, or why the path cannot be walked: a link that the
// protections refuse, a loop of links (ELOOP), a missing folder or one that is not one.
Hiba bejar(const std::string& ut, Bejart& ki);

#endif  // KIIRAS_BEJARAS_H
