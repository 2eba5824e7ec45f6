// The new picture's file in the target's folder: unnamed while it is written where the file
// system allows (O_TMPFILE), else under a hidden name that the ending signals remove; given
// the target's name only when it is whole.
#ifndef KIIRAS_UJFAJL_H
#define KIIRAS_UJFAJL_H

#include <sys/types.h>

#include <string>

#include "jelek.h"
#include "kiiras.h"

class UjKepFajl {
public:
    // Makes the file in the folder with the mode, as open(2) takes it (less the umask, or
    // as the folder's default ACL says).
    UjKepFajl(int mappa, mode_t mod);
    // Removes the file's hidden name, if it still has one.
    ~UjKepFajl();
    UjKepFajl(const UjKepFajl&) = delete;
    UjKepFajl& operator=(const UjKepFajl&) = delete;

    // Kod 0 when the file was made, else why not.
    KiirasHiba hiba() const { return {hiba_, ok_}; }
    int fd() const { return fd_; }

    // Puts the whole, synced file in the place of nev: straight to it when nothing stands
    // there (ures) and the file has no name yet, else by a hidden name and a rename, which
    // replaces only the folder's entry, never what a link there leads to. Every signal
    // that can be blocked is blocked meanwhile. A hidden name that cannot be removed after
    // a failed rename is named in the reason.
    KiirasHiba helyere(const std::string& nev, bool ures);

private:
    void nevvel(mode_t mod);
    int linkel(const char* nev) const;
    int rejtettLinkel();
    void nevJegyez();
    void nevVege();
    void nevElvesz();

    const JelFigyelo figyelo_;
    int mappa_;
    int fd_ = -1;
    int hiba_ = 0;
    std::string ok_;
    std::string rejtett_;
    bool neves_ = false;  // whether the hidden name stands in the folder
    int hely_ = -1;       // its place in the signals' list
};

#endif  // KIIRAS_UJFAJL_H
