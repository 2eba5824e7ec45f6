// Writing the picture to its target: what stands there, the temporary file and its
// rename, and the signals that must not leave the temporary file behind.
#include "kiiras.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int linkHatar = 40;

// The temporary file's name in the target's folder: short, so that it fits wherever the
// target's name does, and hidden, so that a listing shows no half picture.
const char* const ideiglenesMinta = ".korok-rajz-XXXXXX";

std::string mappaja(const std::string& ut) {
    const std::size_t per = ut.rfind('/');
    if (per == std::string::npos) {
        return ".";
    }
    return per == 0 ? "/" : ut.substr(0, per);
}

// The text of the symbolic link at ut, meret bytes long by its state (0 where the system
// does not tell); false with errno set when it cannot be read.
bool linkOlvas(const std::string& ut, std::size_t meret, std::string& cel) {
    // One byte more than expected, to see that nothing was cut off.
    std::string puffer((meret > 0 ? meret : PATH_MAX) + 1, '\0');
    for (;;) {
        const ssize_t n = readlink(ut.c_str(), puffer.data(), puffer.size());
        if (n < 0) {
            return false;
        }
        if (static_cast<std::size_t>(n) < puffer.size()) {
            puffer.resize(static_cast<std::size_t>(n));
            cel = puffer;
            return true;
        }
        puffer.resize(puffer.size() * 2);
    }
}

// Follows the symbolic links at the end of ut until something else, or nothing, stands
// there. Returns 0 with letezik telling which, or an errno.
int linkekKovet(std::string& ut, struct stat& allapot, bool& letezik) {
    for (int i = 0; i <= linkHatar; ++i) {
        if (lstat(ut.c_str(), &allapot) != 0) {
            letezik = false;
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(allapot.st_mode)) {
            letezik = true;
            return 0;
        }
        std::string cel;
        if (!linkOlvas(ut, static_cast<std::size_t>(allapot.st_size), cel)) {
            return errno;
        }
        ut = (!cel.empty() && cel[0] == '/') ? cel : mappaja(ut) + "/" + cel;
    }
    return ELOOP;
}

// Whether the process could write the file, as a redirection would find, by its effective
// user and groups: asked without opening the file, so that nothing watching it or holding
// a lease on it sees an open.
int irhato(const std::string& ut) {
    return faccessat(AT_FDCWD, ut.c_str(), W_OK, AT_EACCESS) != 0 ? errno : 0;
}

// Writes all of the bytes to the descriptor; false with errno set when that fails.
bool mindetIr(int fd, const std::string& tartalom) {
    std::size_t kesz = 0;
    while (kesz < tartalom.size()) {
        const ssize_t n = write(fd, tartalom.data() + kesz, tartalom.size() - kesz);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        kesz += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes, syncs where the target keeps what it is given, and closes the descriptor.
// Returns 0 or the errno of the first step that failed.
int irEsZar(int fd, const std::string& tartalom, bool szinkron) {
    int hiba = 0;
    if (!mindetIr(fd, tartalom) || (szinkron && fsync(fd) != 0)) {
        hiba = errno;
    }
    if (close(fd) != 0 && hiba == 0) {
        hiba = errno;
    }
    return hiba;
}

// What the signal handler needs to remove the temporary file: its path, and whether it
// is there. Both change only while the signals are blocked.
char ideiglenesUt[PATH_MAX];
volatile std::sig_atomic_t vanIdeiglenes = 0;

const int vegzetesJelek[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void megszakitva(int jel) {
    if (vanIdeiglenes != 0) {
        unlink(ideiglenesUt);
    }
    // Ended by the same signal, as the shell that sent it expects: it is blocked while
    // this runs, and acts with its default action once this returns.
    signal(jel, SIG_DFL);
    raise(jel);
}

// Blocks the ending signals for its lifetime, so that the temporary file and what the
// handler knows of it change together.
class JelZar {
public:
    JelZar() {
        sigset_t jelek;
        sigemptyset(&jelek);
        for (const int jel : vegzetesJelek) {
            sigaddset(&jelek, jel);
        }
        sigprocmask(SIG_BLOCK, &jelek, &regi_);
    }
    ~JelZar() { sigprocmask(SIG_SETMASK, &regi_, nullptr); }
    JelZar(const JelZar&) = delete;
    JelZar& operator=(const JelZar&) = delete;

private:
    sigset_t regi_;
};

// A temporary file in the target's folder, which the ending signals remove before they
// end the program, and which is removed when it goes, unless it was renamed into place.
// A signal that the program was started to ignore stays ignored.
class IdeiglenesFajl {
public:
    explicit IdeiglenesFajl(const std::string& mappa) {
        const std::string ut = mappa + "/" + ideiglenesMinta;
        if (ut.size() >= sizeof ideiglenesUt) {
            hiba_ = ENAMETOOLONG;
            return;
        }
        const JelZar zar;
        std::memcpy(ideiglenesUt, ut.c_str(), ut.size() + 1);
        fd_ = mkstemp(ideiglenesUt);
        if (fd_ < 0) {
            hiba_ = errno;
            return;
        }
        vanIdeiglenes = 1;
        kezelokBeallit();
    }

    ~IdeiglenesFajl() {
        if (fd_ < 0) {
            return;
        }
        const JelZar zar;
        if (vanIdeiglenes != 0) {
            unlink(ideiglenesUt);
            vanIdeiglenes = 0;
        }
        for (std::size_t i = 0; i < std::size(vegzetesJelek); ++i) {
            sigaction(vegzetesJelek[i], &regiKezelok_[i], nullptr);
        }
    }

    IdeiglenesFajl(const IdeiglenesFajl&) = delete;
    IdeiglenesFajl& operator=(const IdeiglenesFajl&) = delete;

    // 0 when the file was made, else the errno of why not.
    int hiba() const { return hiba_; }
    int fd() const { return fd_; }

    // Renames the written file to ut: the file is then no longer temporary.
    int athelyez(const std::string& ut) {
        const JelZar zar;
        if (std::rename(ideiglenesUt, ut.c_str()) != 0) {
            return errno;
        }
        vanIdeiglenes = 0;
        return 0;
    }

private:
    void kezelokBeallit() {
        struct sigaction uj {};
        uj.sa_handler = megszakitva;
        sigemptyset(&uj.sa_mask);
        for (const int jel : vegzetesJelek) {
            sigaddset(&uj.sa_mask, jel);
        }
        for (std::size_t i = 0; i < std::size(vegzetesJelek); ++i) {
            sigaction(vegzetesJelek[i], nullptr, &regiKezelok_[i]);
            if (regiKezelok_[i].sa_handler != SIG_IGN) {
                sigaction(vegzetesJelek[i], &uj, nullptr);
            }
        }
    }

    int fd_ = -1;
    int hiba_ = 0;
    struct sigaction regiKezelok_[std::size(vegzetesJelek)]{};
};

// The permission bits that the new file gets when it replaces a file of that state: the
// old file's, with its owner and group where the process may set them. Set-user-ID and
// set-group-ID stay only where the owner or the group did.
int jogokAtvesz(int fd, const struct stat& regi) {
    if (fchown(fd, regi.st_uid, regi.st_gid) != 0) {
        // Not the owner: the group alone, where the process belongs to it.
        if (fchown(fd, static_cast<uid_t>(-1), regi.st_gid) != 0) {
            // Nor the group: what the file has is read back below, and the mode follows it.
        }
    }
    struct stat uj {};
    if (fstat(fd, &uj) != 0) {
        return errno;
    }
    mode_t mod = regi.st_mode & 07777;
    if (uj.st_uid != regi.st_uid) {
        mod &= static_cast<mode_t>(~S_ISUID);
    }
    if (uj.st_gid != regi.st_gid) {
        mod &= static_cast<mode_t>(~S_ISGID);
    }
    return fchmod(fd, mod) != 0 ? errno : 0;
}

// A new file gets what a redirection would make: 0666 less the umask.
int ujJogok(int fd) {
    const mode_t maszk = umask(0);
    umask(maszk);
    return fchmod(fd, 0666 & ~maszk) != 0 ? errno : 0;
}

// Syncs the folder, so that the rename in it outlives a crash as the file's bytes do. A
// filesystem that cannot sync a folder says so with EINVAL or EROFS, and a folder that
// the process may write but not read cannot be opened to sync; neither is an error.
int mappaSzinkron(const std::string& mappa) {
    const int fd = open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno == EACCES ? 0 : errno;
    }
    int hiba = 0;
    if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        hiba = errno;
    }
    close(fd);
    return hiba;
}

// The picture goes to a fresh file beside the target and replaces it only once it is
// written in full, so a failure never leaves half a picture under the target's name.
int atnevezve(const Cel& cel, const std::string& tartalom) {
    const std::string mappa = mappaja(cel.ut);
    IdeiglenesFajl ideiglenes(mappa);
    if (ideiglenes.hiba() != 0) {
        return ideiglenes.hiba();
    }
    const int fd = ideiglenes.fd();
    int hiba = cel.fajta == CelFajta::csere ? jogokAtvesz(fd, cel.allapot) : ujJogok(fd);
    if (hiba != 0) {
        close(fd);
        return hiba;
    }
    hiba = irEsZar(fd, tartalom, true);
    if (hiba == 0) {
        hiba = ideiglenes.athelyez(cel.ut);
    }
    return hiba != 0 ? hiba : mappaSzinkron(mappa);
}

// Opens what stands at the target and writes it there: a file of several names
// truncated first, a device or FIFO as it is. A socket is opened as a redirection would
// open it, which fails with ENXIO; it is never connected to, nor replaced.
int kozvetlenul(const Cel& cel, const std::string& tartalom) {
    const bool fajl = cel.fajta == CelFajta::helyben;
    const int fd = open(cel.ut.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fajl ? O_TRUNC : 0));
    if (fd < 0) {
        return errno;
    }
    // A character device or a FIFO keeps nothing to sync.
    return irEsZar(fd, tartalom, fajl || S_ISBLK(cel.allapot.st_mode));
}

}  // namespace

int celKeres(const std::string& nev, Cel& cel) {
    cel = Cel();
    if (nev == "-") {
        return 0;
    }
    cel.ut = nev;
    bool letezik = false;
    if (const int hiba = linkekKovet(cel.ut, cel.allapot, letezik); hiba != 0) {
        return hiba;
    }
    const mode_t mod = cel.allapot.st_mode;
    if (!letezik) {
        cel.fajta = CelFajta::ujFajl;
        return 0;
    }
    if (S_ISDIR(mod)) {
        return EISDIR;
    }
    if (!S_ISREG(mod)) {
        cel.fajta = CelFajta::kozvetlen;
        return 0;
    }
    cel.fajta = cel.allapot.st_nlink > 1 ? CelFajta::helyben : CelFajta::csere;
    return irhato(cel.ut);
}

bool ugyanaz(const Cel& cel, const std::string& fajl) {
    if (cel.fajta == CelFajta::szabvanyosKimenet || cel.fajta == CelFajta::ujFajl) {
        return false;
    }
    struct stat allapot {};
    return stat(fajl.c_str(), &allapot) == 0 && allapot.st_dev == cel.allapot.st_dev &&
           allapot.st_ino == cel.allapot.st_ino;
}

int kepIr(const Cel& cel, const std::string& tartalom) {
    switch (cel.fajta) {
        case CelFajta::szabvanyosKimenet:
            return mindetIr(STDOUT_FILENO, tartalom) ? 0 : errno;
        case CelFajta::ujFajl:
        case CelFajta::csere:
            return atnevezve(cel, tartalom);
        case CelFajta::helyben:
        case CelFajta::kozvetlen:
            return kozvetlenul(cel, tartalom);
    }
    return EINVAL;
}
