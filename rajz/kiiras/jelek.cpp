// The signals that end the program, and the names they remove first.
#include "jelek.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

// The process-wide list of names to remove. It changes only while every signal is blocked,
// so the handler reads it whole.
struct Bejegyzes {
    int mappa;
    char nev[32];
    volatile std::sig_atomic_t all;
};
constexpr int helyek = 4;
Bejegyzes nevek[helyek];

extern "C" void megszakitva(int jel) {
    for (Bejegyzes& b : nevek) {
        if (b.all != 0) {
            unlinkat(b.mappa, b.nev, 0);
        }
    }
    // Ended by the same signal, as the shell that sent it expects: it is blocked while
    // this runs, and acts with its default action once this returns.
    signal(jel, SIG_DFL);
    raise(jel);
}

// Whether the default action of the signal ends the program. SIGXFSZ does too, but it is
// ignored while the picture is written, so that a size limit is a write error.
bool vegzetes(int jel) {
    switch (jel) {
        case SIGKILL:
        case SIGSTOP:
        case SIGCHLD:
        case SIGCONT:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
        case SIGURG:
        case SIGWINCH:
        case SIGXFSZ:
            return false;
        default:
            return true;
    }
}

}  // namespace

MindenJelZar::MindenJelZar() {
    sigset_t minden;
    sigfillset(&minden);
    sigprocmask(SIG_BLOCK, &minden, &regi_);
}

MindenJelZar::~MindenJelZar() {
    sigprocmask(SIG_SETMASK, &regi_, nullptr);
}

JelFigyelo::JelFigyelo() : regi_{}, atvett_{} {
    struct sigaction uj {};
    uj.sa_handler = megszakitva;
    sigfillset(&uj.sa_mask);
    // Every signal up to the last real-time one; those that the C library keeps for
    // itself refuse a handler, and stay as they are.
    for (int jel = 1; jel < NSIG; ++jel) {
        if (!vegzetes(jel) || sigaction(jel, nullptr, &regi_[jel]) != 0 ||
            regi_[jel].sa_handler != SIG_DFL || (regi_[jel].sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        atvett_[jel] = sigaction(jel, &uj, nullptr) == 0;
    }
}

JelFigyelo::~JelFigyelo() {
    const MindenJelZar zar;
    for (int jel = 1; jel < NSIG; ++jel) {
        if (atvett_[jel]) {
            sigaction(jel, &regi_[jel], nullptr);
        }
    }
}

std::optional<int> nevFelvesz(int mappa, const char* nev) {
    for (int i = 0; i < helyek; ++i) {
        const std::size_t hossz = std::strlen(nev);
        if (nevek[i].all == 0 && hossz < sizeof nevek[i].nev) {
            nevek[i].mappa = mappa;
            std::memcpy(nevek[i].nev, nev, hossz + 1);
            nevek[i].all = 1;
            return i;
        }
    }
    return std::nullopt;
}

void nevLevesz(int hely) {
    if (hely >= 0 && hely < helyek) {
        nevek[hely].all = 0;
    }
}
