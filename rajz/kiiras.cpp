// Writing the picture to its target: deciding once what stands there, the new picture's
// file and how it gets its name, and the signals that must not leave a name behind.
#include "kiiras.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int linkHatar = 40;

// The hidden name that the new picture has for a few system calls before the rename:
// short, so that it fits wherever the target's name does, and hidden, so that a listing
// shows no half picture.
const char* const rejtettElotag = ".korok-rajz-";
constexpr std::size_t veletlenJegyek = 6;

void lezar(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// The path that reaches an open descriptor's file itself, whatever its name is now.
std::string leiroUt(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// The path split at its last slash: the folder ("." when there is none) and the name.
void szetvalaszt(const std::string& ut, std::string& mappa, std::string& nev) {
    const std::size_t per = ut.rfind('/');
    if (per == std::string::npos) {
        mappa = ".";
        nev = ut;
        return;
    }
    mappa = per == 0 ? "/" : ut.substr(0, per);
    nev = ut.substr(per + 1);
}

// Opens the folder relative to the folder descriptor hol: for reading, so that it can be
// synced, or, when the process may only pass through it, as a handle. Returns the
// descriptor or -1 with errno set.
int mappaNyit(int hol, const std::string& mappa) {
    const int fd = openat(hol, mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) {
        return fd;
    }
    return openat(hol, mappa.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The text of the symbolic link nev in the folder, meret bytes long by its state (0
// where the system does not tell); false with errno set when it cannot be read.
bool linkOlvas(int mappa, const std::string& nev, std::size_t meret, std::string& szoveg) {
    // One byte more than expected, to see that nothing was cut off.
    std::string puffer((meret > 0 ? meret : PATH_MAX) + 1, '\0');
    for (;;) {
        const ssize_t n = readlinkat(mappa, nev.c_str(), puffer.data(), puffer.size());
        if (n < 0) {
            return false;
        }
        if (static_cast<std::size_t>(n) < puffer.size()) {
            puffer.resize(static_cast<std::size_t>(n));
            szoveg = puffer;
            return true;
        }
        puffer.resize(puffer.size() * 2);
    }
}

// A link of /proc whose text is not the path of anything (pipe:[N], socket:[N], or a
// deleted file's old name) leads only where the kernel knows: it is opened through.
bool utNelkuliLink(int mappa, const std::string& szoveg) {
    struct statfs fs {};
    if (fstatfs(mappa, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) {
        return false;
    }
    struct stat allapot {};
    return szoveg.empty() || szoveg[0] != '/' || lstat(szoveg.c_str(), &allapot) != 0;
}

// Opens what stands at the name for writing, as a redirection opens it but without
// truncating and without following a link put there since it was looked at.
int irasraNyit(Cel& cel, int tovabbi) {
    cel.fd = openat(cel.mappa, cel.nev.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | tovabbi);
    if (cel.fd < 0 || fstat(cel.fd, &cel.allapot) != 0) {
        return errno;
    }
    return 0;
}

// Whether the process could write the file, as a redirection would find, by its effective
// user and groups: asked of the file held, without opening it, so that nothing watching
// it or holding a lease on it sees an open.
int irhato(const Cel& cel) {
    if (faccessat(AT_FDCWD, leiroUt(cel.fd).c_str(), W_OK, AT_EACCESS) == 0) {
        return 0;
    }
    // Without /proc, the name is asked: the answer only decides whether to refuse.
    if (errno == ENOENT && faccessat(cel.mappa, cel.nev.c_str(), W_OK, AT_EACCESS) == 0) {
        return 0;
    }
    return errno;
}

// What to do with a regular file of one name: held by a handle that opens nothing. A
// file that changed into something else since it was looked at is looked at again.
int csereDont(Cel& cel, bool& ujra) {
    cel.fd = openat(cel.mappa, cel.nev.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (cel.fd < 0) {
        ujra = errno == ENOENT;
        return ujra ? 0 : errno;
    }
    if (fstat(cel.fd, &cel.allapot) != 0) {
        return errno;
    }
    if (!S_ISREG(cel.allapot.st_mode) || cel.allapot.st_nlink != 1) {
        lezar(cel.fd);
        ujra = true;
        return 0;
    }
    cel.fajta = CelFajta::csere;
    return irhato(cel);
}

// Decides by what stands at the name, which is no symbolic link.
int dont(Cel& cel, const struct stat& allapot, bool& ujra) {
    if (S_ISDIR(allapot.st_mode)) {
        return EISDIR;
    }
    if (S_ISREG(allapot.st_mode) && allapot.st_nlink == 1) {
        return csereDont(cel, ujra);
    }
    // A file of several names, a device or a FIFO: opened now, once. A socket fails here
    // with ENXIO, as a redirection's open does.
    cel.fajta = S_ISREG(allapot.st_mode) ? CelFajta::helyben : CelFajta::kozvetlen;
    return irasraNyit(cel, O_NOFOLLOW);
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

// Writes and syncs where the target keeps what it is given. Returns 0 or the errno of
// the first step that failed.
int ir(int fd, const std::string& tartalom, bool szinkron) {
    if (!mindetIr(fd, tartalom) || (szinkron && fsync(fd) != 0)) {
        return errno;
    }
    return 0;
}

// What the signal handler needs to remove the new picture's name: the folder, the name,
// and whether it stands there. They change only while the signals are blocked.
int nevesMappa = -1;
char nevesNev[32];
volatile std::sig_atomic_t vanNeve = 0;

// Every signal whose default action ends the program. SIGXFSZ is not among them: it is
// ignored while the picture is written, so that a size limit is a write error.
const int vegzetesJelek[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE,  SIGALRM,
                             SIGUSR1, SIGUSR2, SIGXCPU, SIGPROF, SIGVTALRM};

extern "C" void megszakitva(int jel) {
    if (vanNeve != 0) {
        unlinkat(nevesMappa, nevesNev, 0);
    }
    // Ended by the same signal, as the shell that sent it expects: it is blocked while
    // this runs, and acts with its default action once this returns.
    signal(jel, SIG_DFL);
    raise(jel);
}

// Blocks the ending signals for its lifetime, so that a name of the new picture and what
// the handler knows of it change together.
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

// A size limit (ulimit -f) makes a write fail with EFBIG instead of ending the program,
// for the object's lifetime.
class MeretHatarHiba {
public:
    MeretHatarHiba() {
        sigaction(SIGXFSZ, nullptr, &regi_);
        signal(SIGXFSZ, SIG_IGN);
    }
    ~MeretHatarHiba() { sigaction(SIGXFSZ, &regi_, nullptr); }
    MeretHatarHiba(const MeretHatarHiba&) = delete;
    MeretHatarHiba& operator=(const MeretHatarHiba&) = delete;

private:
    struct sigaction regi_ {};
};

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

// How often a fresh name is tried before giving up, as mkstemp does.
constexpr int nevProbak = 100;

// The new picture's file in the target's folder. It has no name while it is written
// (O_TMPFILE) where the file system allows, else a hidden name that the ending signals
// remove before they end the program. Either is gone when the object goes, unless it
// was put in the target's place.
class UjKepFajl {
public:
    UjKepFajl(int mappa, mode_t mod) : mappa_(mappa) {
        kezelokBeallit();
        fd_ = openat(mappa_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mod);
        if (fd_ >= 0) {
            return;
        }
        // File systems without unnamed files say so in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            hiba_ = errno;
            return;
        }
        nevvel(mod);
    }

    ~UjKepFajl() {
        const JelZar zar;
        nevElvesz();
        lezar(fd_);
        for (std::size_t i = 0; i < std::size(vegzetesJelek); ++i) {
            sigaction(vegzetesJelek[i], &regiKezelok_[i], nullptr);
        }
    }

    UjKepFajl(const UjKepFajl&) = delete;
    UjKepFajl& operator=(const UjKepFajl&) = delete;

    // 0 when the file was made, else the errno of why not.
    int hiba() const { return hiba_; }
    int fd() const { return fd_; }

    // Puts the whole, synced file in the place of nev: straight to it when nothing
    // stands there and the file has no name yet, else by a hidden name and a rename,
    // which replaces only the folder's entry, never what a link there leads to.
    int helyere(const std::string& nev, bool ures) {
        const JelZar zar;
        if (vanNeve == 0) {
            if (ures && linkel(nev.c_str()) == 0) {
                return 0;
            }
            if (const int hiba = rejtettLinkel(); hiba != 0) {
                return hiba;
            }
        }
        if (renameat(mappa_, nevesNev, mappa_, nev.c_str()) != 0) {
            return errno;
        }
        vanNeve = 0;
        return 0;
    }

private:
    // Where the file system has no unnamed files: a fresh hidden name, as mkstemp makes.
    void nevvel(mode_t mod) {
        const JelZar zar;
        for (int i = 0; i < nevProbak; ++i) {
            nevJegyez(rejtettNev());
            fd_ = openat(mappa_, nevesNev, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mod);
            if (fd_ >= 0) {
                vanNeve = 1;
                return;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        hiba_ = errno;
    }

    // Gives the unnamed file the name in its folder: through /proc, as open(2) shows, or
    // by the descriptor where the process may do that.
    int linkel(const char* nev) const {
        if (linkat(AT_FDCWD, leiroUt(fd_).c_str(), mappa_, nev, AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && linkat(fd_, "", mappa_, nev, AT_EMPTY_PATH) == 0)) {
            return 0;
        }
        return errno;
    }

    int rejtettLinkel() {
        for (int i = 0; i < nevProbak; ++i) {
            nevJegyez(rejtettNev());
            const int hiba = linkel(nevesNev);
            if (hiba == 0) {
                vanNeve = 1;
                return 0;
            }
            if (hiba != EEXIST) {
                return hiba;
            }
        }
        return EEXIST;
    }

    void nevJegyez(const std::string& nev) {
        nevesMappa = mappa_;
        std::memcpy(nevesNev, nev.c_str(), nev.size() + 1);
    }

    void nevElvesz() {
        if (vanNeve != 0) {
            unlinkat(mappa_, nevesNev, 0);
            vanNeve = 0;
        }
    }

    void kezelokBeallit() {
        struct sigaction uj {};
        uj.sa_handler = megszakitva;
        sigemptyset(&uj.sa_mask);
        for (const int jel : vegzetesJelek) {
            sigaddset(&uj.sa_mask, jel);
        }
        // A signal that the program was started to ignore stays ignored.
        for (std::size_t i = 0; i < std::size(vegzetesJelek); ++i) {
            sigaction(vegzetesJelek[i], nullptr, &regiKezelok_[i]);
            if (regiKezelok_[i].sa_handler != SIG_IGN) {
                sigaction(vegzetesJelek[i], &uj, nullptr);
            }
        }
    }

    int mappa_;
    int fd_ = -1;
    int hiba_ = 0;
    struct sigaction regiKezelok_[std::size(vegzetesJelek)]{};
};

// The old file's extended attributes, which carry an access ACL, on the new file, each
// where the process may set it: read through the handle on the old file.
void jellemzokAtvesz(int fd, int regi) {
    const std::string ut = leiroUt(regi);
    const ssize_t hossz = listxattr(ut.c_str(), nullptr, 0);
    if (hossz <= 0) {
        return;
    }
    std::vector<char> nevek(static_cast<std::size_t>(hossz));
    const ssize_t n = listxattr(ut.c_str(), nevek.data(), nevek.size());
    if (n <= 0) {
        return;
    }
    std::vector<char> ertek;
    // The names follow each other, each ended by a zero byte.
    const char* const vege = nevek.data() + n;
    for (const char* nev = nevek.data(); nev < vege; nev += std::strlen(nev) + 1) {
        const ssize_t meret = getxattr(ut.c_str(), nev, nullptr, 0);
        if (meret < 0) {
            continue;
        }
        ertek.resize(static_cast<std::size_t>(meret));
        const ssize_t kapott = getxattr(ut.c_str(), nev, ertek.data(), ertek.size());
        if (kapott >= 0) {
            // Not set is not an error: such an attribute is the process's to lose.
            static_cast<void>(
                fsetxattr(fd, nev, ertek.data(), static_cast<std::size_t>(kapott), 0));
        }
    }
}

// The group's bits cut to what the old file granted others.
mode_t csoportSzukit(mode_t mod) {
    const mode_t masok = mod & S_IRWXO;
    return (mod & ~static_cast<mode_t>(S_IRWXG)) | (mod & S_IRWXG & (masok << 3));
}

// The new file gets the old one's owner and group where the process may set them, its
// extended attributes, and its permission bits, never more than it granted: set-user-ID
// and set-group-ID stay only where the owner or the group did, and a group that could not
// be kept gets no more than others had.
int jogokAtvesz(int fd, const Cel& cel) {
    const struct stat& regi = cel.allapot;
    // Not the owner: the group alone, where the process belongs to it. What could not be
    // kept (EPERM, or EINVAL for an ID unknown here) the fstat below finds.
    if (fchown(fd, regi.st_uid, regi.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), regi.st_gid) != 0 && errno != EPERM && errno != EINVAL) {
        return errno;
    }
    jellemzokAtvesz(fd, cel.fd);
    struct stat uj {};
    if (fstat(fd, &uj) != 0) {
        return errno;
    }
    mode_t mod = regi.st_mode & 07777;
    if (uj.st_uid != regi.st_uid) {
        mod &= static_cast<mode_t>(~S_ISUID);
    }
    if (uj.st_gid != regi.st_gid) {
        mod = csoportSzukit(mod & static_cast<mode_t>(~S_ISGID));
    }
    return fchmod(fd, mod) != 0 ? errno : 0;
}

// Syncs the folder, so that the rename in it outlives a crash as the file's bytes do. A
// filesystem that cannot sync a folder says so with EINVAL or EROFS, and a folder that
// the process may pass but not read is held by a handle that cannot sync (EBADF);
// neither is an error.
int mappaSzinkron(int mappa) {
    if (fsync(mappa) != 0 && errno != EINVAL && errno != EROFS && errno != EBADF) {
        return errno;
    }
    return 0;
}

// The picture goes to a fresh file beside the target and takes its place only once it is
// written in full, so a failure never leaves half a picture under the target's name. A
// new file is made as a redirection makes it, 0666 less the umask or as the folder's
// default ACL says; one that replaces a file starts private and takes that file's rights.
int atnevezve(const Cel& cel, const std::string& tartalom) {
    const bool csere = cel.fajta == CelFajta::csere;
    UjKepFajl uj(cel.mappa, csere ? 0600 : 0666);
    if (uj.hiba() != 0) {
        return uj.hiba();
    }
    int hiba = csere ? jogokAtvesz(uj.fd(), cel) : 0;
    if (hiba == 0) {
        hiba = ir(uj.fd(), tartalom, true);
    }
    if (hiba == 0) {
        hiba = uj.helyere(cel.nev, !csere);
    }
    return hiba != 0 ? hiba : mappaSzinkron(cel.mappa);
}

// A file of several names, held since the start, truncated and written under an
// exclusive lock, so that two runs on it take turns instead of mixing their bytes.
int helyben(const Cel& cel, const std::string& tartalom) {
    int hiba = 0;
    while (flock(cel.fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    if (ftruncate(cel.fd, 0) != 0) {
        hiba = errno;
    }
    return hiba != 0 ? hiba : ir(cel.fd, tartalom, true);
}

// What stands behind the target's link or name and was opened at the start, written as it
// is. A character device, a FIFO or a pipe keeps nothing to sync.
int kozvetlenul(const Cel& cel, const std::string& tartalom) {
    const mode_t mod = cel.allapot.st_mode;
    return ir(cel.fd, tartalom, S_ISREG(mod) || S_ISBLK(mod));
}

// Looks once at the name in the folder held and decides, following a symbolic link to
// its text. Returns 0 with folytat set when the link leads on, to ut.
int lepes(Cel& cel, std::string& ut, bool& folytat) {
    folytat = false;
    struct stat allapot {};
    if (fstatat(cel.mappa, cel.nev.c_str(), &allapot, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            return errno;
        }
        cel.fajta = CelFajta::ujFajl;
        return 0;
    }
    if (!S_ISLNK(allapot.st_mode)) {
        const int hiba = dont(cel, allapot, folytat);
        // What changed under the name is looked at again, in the same folder.
        if (folytat) {
            ut = cel.nev;
        }
        return hiba;
    }
    std::string szoveg;
    if (!linkOlvas(cel.mappa, cel.nev, static_cast<std::size_t>(allapot.st_size), szoveg)) {
        return errno;
    }
    if (utNelkuliLink(cel.mappa, szoveg)) {
        cel.fajta = CelFajta::kozvetlen;
        return irasraNyit(cel, O_TRUNC);
    }
    ut = szoveg;
    folytat = true;
    return 0;
}

}  // namespace

Cel::~Cel() {
    lezar(fd);
    lezar(mappa);
}

int celKeres(const std::string& nev, Cel& cel) {
    if (nev == "-") {
        cel.fajta = CelFajta::szabvanyosKimenet;
        return 0;
    }
    std::string ut = nev;
    int hol = AT_FDCWD;
    for (int i = 0; i <= linkHatar; ++i) {
        std::string mappa;
        szetvalaszt(ut, mappa, cel.nev);
        // A name that ends in a slash names a folder, or nothing a picture can be.
        if (cel.nev.empty()) {
            cel.nev = ".";
        }
        const int uj = mappaNyit(hol, mappa);
        if (uj < 0) {
            return errno;
        }
        lezar(cel.mappa);
        cel.mappa = uj;
        hol = uj;
        bool folytat = false;
        if (const int hiba = lepes(cel, ut, folytat); hiba != 0 || !folytat) {
            return hiba;
        }
    }
    return ELOOP;
}

bool ugyanaz(const Cel& cel, const struct stat& bemenet) {
    if (cel.fajta == CelFajta::szabvanyosKimenet || cel.fajta == CelFajta::ujFajl) {
        return false;
    }
    return bemenet.st_dev == cel.allapot.st_dev && bemenet.st_ino == cel.allapot.st_ino;
}

int kepIr(Cel& cel, const std::string& tartalom) {
    const MeretHatarHiba meretHatar;
    switch (cel.fajta) {
        case CelFajta::szabvanyosKimenet:
            return mindetIr(STDOUT_FILENO, tartalom) ? 0 : errno;
        case CelFajta::ujFajl:
        case CelFajta::csere:
            return atnevezve(cel, tartalom);
        case CelFajta::helyben:
            return helyben(cel, tartalom);
        case CelFajta::kozvetlen:
            return kozvetlenul(cel, tartalom);
    }
    return EINVAL;
}
