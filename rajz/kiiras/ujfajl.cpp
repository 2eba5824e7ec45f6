// The new picture's file, its hidden name and how it gets the target's name.
#include "ujfajl.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "alap.h"

namespace {

// The hidden name that the new picture has for a few system calls before the rename:
// short, so that it fits wherever the target's name does, and hidden, so that a listing
// shows no half picture.
const char* const rejtettElotag = ".korok-rajz-";
constexpr std::size_t veletlenJegyek = 6;

// How often a fresh name is tried before giving up, as mkstemp does.
constexpr int nevProbak = 100;

// A fresh hidden name: the prefix and random letters and digits.
std::string rejtettNev() {
    const char* const jegyek = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char veletlen[veletlenJegyek] = {};
    if (getrandom(veletlen, sizeof veletlen, 0) != static_cast<ssize_t>(sizeof veletlen)) {
        // Without the kernel's randomness, the clock's and the process's: the name is
        // only tried, never trusted, so a guessable one costs a retry at worst.
        const auto mag = static_cast<unsigned long>(getpid()) ^ static_cast<unsigned long>(clock());
        for (std::size_t i = 0; i < veletlenJegyek; ++i) {
            veletlen[i] = static_cast<unsigned char>(mag >> (5 * i));
        }
    }
    std::string nev = rejtettElotag;
    for (const unsigned char c : veletlen) {
        nev += jegyek[c % 62];
    }
    return nev;
}

// What stands where a link led and nothing stood when the target was decided: another's,
// made meanwhile, which the picture never replaces nor enters.
Hiba foglalt() {
    Hiba hiba = rendszerHiba(EEXIST);
    hiba.mi = "ahova a link vezet, ott kozben mas keletkezett; nem irok bele";
    return hiba;
}

// Whether linkat was refused as such (a sandbox's EPERM, a kernel without it), rather than
// for this name or folder.
bool tiltott(const std::error_code& kod) {
    return kod == std::errc::operation_not_permitted || kod == std::errc::function_not_supported;
}

// Whether the error of making an unnamed file says that the folder's file system has none
// (in one of these ways), or a sandbox refuses them (EPERM).
bool nincsNevtelen(const std::error_code& kod) {
    return kod == std::errc::operation_not_supported || kod == std::errc::is_a_directory ||
           kod == std::errc::invalid_argument || kod == std::errc::operation_not_permitted;
}

// Whether renameat2 was refused as such (a file system or kernel without RENAME_NOREPLACE,
// a sandbox's EPERM), rather than for this name.
bool ujHivasTiltott(const std::error_code& kod) {
    return kod == std::errc::invalid_argument || kod == std::errc::function_not_supported ||
           kod == std::errc::operation_not_permitted;
}

}  // namespace

UjKepFajl::UjKepFajl(int mappa, mode_t mod, bool rejtettNevvel) : mappa_(mappa) {
    if (!rejtettNevvel) {
        Eredmeny<Leiro> nevtelen =
            nyitasEredmeny(openat(mappa_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mod));
        if (nevtelen) {
            fd_ = *std::move(nevtelen);
            return;
        }
        // A folder that takes no new file says so again below.
        if (!nincsNevtelen(nevtelen.hiba().kod)) {
            hiba_ = nevtelen.hiba();
            return;
        }
    }
    // A hidden name made in an append-only folder could be neither renamed nor removed.
    if (csakHozzafuzheto(mappa_)) {
        hiba_ = rendszerHiba(EPERM);
        hiba_.mi = "a mappaba csak hozzafuzni lehet, es a fajlrendszere nem ad nev nelkuli fajlt";
        return;
    }
    nevvel(mod);
}

UjKepFajl::~UjKepFajl() {
    const MindenJelZar zar;
    nevElvesz();
    fd_.lezar();
}

Hiba UjKepFajl::helyere(const std::string& nev, HelyMod mod) {
    const MindenJelZar zar;
    if (!neves_) {
        // Straight to the name, where nothing is to stand there.
        if (mod != HelyMod::csere) {
            Hiba hiba = linkel(nev.c_str());
            if (!hiba.kod) {
                return {};
            }
            nevTiltott_ = tiltott(hiba.kod);
            if (mod == HelyMod::csakUj || nevTiltott_) {
                return hiba.kod == std::errc::file_exists ? foglalt() : hiba;
            }
        }
        if (Hiba hiba = rejtettLinkel(); hiba.kod) {
            nevTiltott_ = tiltott(hiba.kod);
            return hiba;
        }
    }
    if (mod == HelyMod::csakUj) {
        return csakUjra(nev);
    }
    if (renameat(mappa_, rejtett_.c_str(), mappa_, nev.c_str()) == 0) {
        nevVege();
        return {};
    }
    Hiba hiba = rendszerHiba(errno);
    // An append-only folder, say, lets a name be made but neither renamed nor removed.
    if (unlinkat(mappa_, rejtett_.c_str(), 0) != 0) {
        hiba.mi = "a mappaban ott maradt a(z) " + rejtett_ + " nevu fajl";
    }
    nevVege();
    return hiba;
}

// The hidden name given to nev only while nothing stands there: by a rename that replaces
// nothing, or where the file system has none, by a second name and the hidden one removed.
Hiba UjKepFajl::csakUjra(const std::string& nev) {
    if (renameat2(mappa_, rejtett_.c_str(), mappa_, nev.c_str(), RENAME_NOREPLACE) == 0) {
        nevVege();
        return {};
    }
    // Where the newer call is refused, linkat, which too refuses an occupied name.
    Hiba hiba = rendszerHiba(errno);
    if (ujHivasTiltott(hiba.kod)) {
        hiba = linkat(mappa_, rejtett_.c_str(), mappa_, nev.c_str(), 0) == 0 ? Hiba{}
                                                                             : rendszerHiba(errno);
    }
    // The hidden name goes in both ways: beside the second name, or after a failure.
    nevElvesz();
    return hiba.kod == std::errc::file_exists ? foglalt() : hiba;
}

// Where the file system has no unnamed files: a fresh hidden name, as mkstemp makes.
void UjKepFajl::nevvel(mode_t mod) {
    const MindenJelZar zar;
    for (int i = 0; i < nevProbak; ++i) {
        rejtett_ = rejtettNev();
        Eredmeny<Leiro> fd = nyitasEredmeny(
            openat(mappa_, rejtett_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mod));
        if (fd) {
            fd_ = *std::move(fd);
            nevJegyez();
            return;
        }
        hiba_ = fd.hiba();
        if (hiba_.kod != std::errc::file_exists) {
            return;
        }
    }
}

// Gives the unnamed file the name in its folder: through /proc, as open(2) shows, or by
// the descriptor where the process may do that. No error, or why not.
Hiba UjKepFajl::linkel(const char* nev) const {
    const std::string ut = leiroUt(fd_.fd());
    if (linkat(AT_FDCWD, ut.c_str(), mappa_, nev, AT_SYMLINK_FOLLOW) == 0) {
        return {};
    }
    Hiba hiba = rendszerHiba(errno);
    if (hiba.kod != std::errc::no_such_file_or_directory) {
        return hiba;
    }
    return linkat(fd_.fd(), "", mappa_, nev, AT_EMPTY_PATH) == 0 ? Hiba{} : rendszerHiba(errno);
}

// Gives the unnamed file a fresh hidden name. No error, or why not.
Hiba UjKepFajl::rejtettLinkel() {
    for (int i = 0; i < nevProbak; ++i) {
        rejtett_ = rejtettNev();
        Hiba hiba = linkel(rejtett_.c_str());
        if (!hiba.kod) {
            nevJegyez();
            return {};
        }
        if (hiba.kod != std::errc::file_exists) {
            return hiba;
        }
    }
    return rendszerHiba(EEXIST);
}

void UjKepFajl::nevJegyez() {
    neves_ = true;
    hely_ = nevFelvesz(mappa_, rejtett_.c_str());
}

void UjKepFajl::nevVege() {
    neves_ = false;
    if (hely_) {
        nevLevesz(*hely_);
    }
    hely_.reset();
}

void UjKepFajl::nevElvesz() {
    if (neves_) {
        unlinkat(mappa_, rejtett_.c_str(), 0);
        nevVege();
    }
}
