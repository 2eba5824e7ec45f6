// The names that the new picture has for a while, and the signals that must not leave them
// behind: one process-wide list of names, which the handler of every ending signal removes
// before it ends the program by that signal.
#ifndef KIIRAS_JELEK_H
#define KIIRAS_JELEK_H

#include <signal.h>

#include <optional>

// Blocks every signal that can be blocked for the object's lifetime, so that a name of the
// new picture and the list that tells the handler of it change together.
class MindenJelZar {
public:
    MindenJelZar();
    ~MindenJelZar();
    MindenJelZar(const MindenJelZar&) = delete;
    MindenJelZar& operator=(const MindenJelZar&) = delete;

private:
    sigset_t regi_;
};

// For its lifetime, every signal whose default action ends the program and that is at its
// default removes the listed names first. A signal that the program was started to ignore
// stays ignored, and one that something else handles (a sanitizer's) stays its.
class JelFigyelo {
public:
    JelFigyelo();
    ~JelFigyelo();
    JelFigyelo(const JelFigyelo&) = delete;
    JelFigyelo& operator=(const JelFigyelo&) = delete;

private:
    struct sigaction regi_[NSIG];
    bool atvett_[NSIG];
};

// Lists the name nev (at most 31 bytes) in the folder, under a MindenJelZar. Returns its
// place in the list, or none when the list is full.
std::optional<int> nevFelvesz(int mappa, const char* nev);

// Takes the name at that place off the list, under a MindenJelZar.
void nevLevesz(int hely);

#endif  // KIIRAS_JELEK_H
