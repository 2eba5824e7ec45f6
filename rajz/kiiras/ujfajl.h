// The new picture's file in the target's folder: unnamed while it is written where the file
// system allows (O_TMPFILE), else under a hidden name that the ending signals remove; given
// the target's name only when it is whole.
#ifndef KIIRAS_UJFAJL_H
#define KIIRAS_UJFAJL_H

#include <sys/types.h>

#include <optional>
#include <string>

#include "jelek.h"
#include "kiiras.h"
#include "leiro.h"

// How the whole file takes the name: in the place of what stands there (only the folder's
// entry is replaced), straight to it when nothing stands there yet and else in its place,
// or only while nothing stands there (where a link led: what appeared there meanwhile is
// another's, and is never replaced nor written).
enum class HelyMod { csere, ures, csakUj };

class UjKepFajl {
public:
    // Makes the file in the folder with the mode, as open(2) takes it (less the umask, or
    // as the folder's default ACL says): unnamed where it can, with a hidden name where
    // the file system has no unnamed files or where rejtettNevvel says so.
    UjKepFajl(int mappa, mode_t mod, bool rejtettNevvel = false);
    // Removes the file's hidden name, if it still has one.
    ~UjKepFajl();
    UjKepFajl(const UjKepFajl&) = delete;
    UjKepFajl& operator=(const UjKepFajl&) = delete;

    // No error when the file was made, else why not.
    const Hiba& hiba() const { return hiba_; }
    int fd() const { return fd_.fd(); }

    // Puts the whole, synced file at nev as mod says: an unnamed file straight by its
    // name where it may, else by a hidden name and a rename, which replaces only the
    // folder's entry, never what a link there leads to. Every signal that can be blocked
    // is blocked meanwhile. A hidden name that cannot be removed after a failed rename is
    // named in the reason.
    Hiba helyere(const std::string& nev, HelyMod mod);

    // Whether the unnamed file could not be given a name at all (a sandbox or file system
    // that refuses linkat with EPERM or ENOSYS): a file with a hidden name from the start
    // is then the way.
    bool nevTiltott() const { return nevTiltott_; }

private:
    void nevvel(mode_t mod);
    Hiba linkel(const char* nev) const;
    Hiba rejtettLinkel();
    void nevJegyez();
    void nevVege();
    void nevElvesz();
    Hiba csakUjra(const std::string& nev);

    const JelFigyelo figyelo_;
    int mappa_;
    Leiro fd_;
    Hiba hiba_;
    std::string rejtett_;
    bool neves_ = false;  // whether the hidden name stands in the folder
    bool nevTiltott_ = false;
    std::optional<int> hely_;  // its place in the signals' list
};

#endif  // KIIRAS_UJFAJL_H
