// Deciding once what stands at the target's name: opened as the kernel opens it, with the
// link protections applied, and decided on by the state of what was opened.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "alap.h"
#include "kiiras.h"
#include "sajat.h"
#include "szabvanyos.h"
#include "vedelem.h"

namespace {

// How often a name that changed between two looks is looked at again.
constexpr int probak = 8;

// Opens a folder: for reading, so that it can be synced and its flags read, or, when the
// process may only pass through it, as a handle. Returns the descriptor or -1.
int mappaNyit(int hol, const std::string& mappa, std::uint64_t felold) {
    open_how hogyan{};
    hogyan.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    hogyan.resolve = felold;
    int fd = static_cast<int>(syscall(SYS_openat2, hol, mappa.c_str(), &hogyan, sizeof hogyan));
    if (fd < 0 && errno == EACCES) {
        hogyan.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        fd = static_cast<int>(syscall(SYS_openat2, hol, mappa.c_str(), &hogyan, sizeof hogyan));
    }
    if (fd < 0 && errno == ENOSYS && felold == 0) {
        fd = openat(hol, mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) {
            fd = openat(hol, mappa.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
    }
    return fd;
}

// A handle (O_PATH) on what the name leads to, as the kernel follows it; atNyitott tells
// whether the way passed a link of /proc that stands for an open file. -1 with errno.
int fogantyu(int mappa, const std::string& nev, bool& atNyitott) {
    open_how hogyan{};
    hogyan.flags = O_PATH | O_CLOEXEC;
    hogyan.resolve = RESOLVE_NO_MAGICLINKS;
    const int fd =
        static_cast<int>(syscall(SYS_openat2, mappa, nev.c_str(), &hogyan, sizeof hogyan));
    atNyitott = fd < 0 && errno == ELOOP;
    if (fd >= 0 || (errno != ELOOP && errno != ENOSYS)) {
        return fd;
    }
    const bool nincsOpenat2 = errno == ENOSYS;
    // A loop of links stays ELOOP here too.
    const int nyitott = openat(mappa, nev.c_str(), O_PATH | O_CLOEXEC);
    // Where openat2 is refused (an old kernel, a sandbox), a file that is one of the
    // process's own descriptors is taken for one reached through /proc.
    struct stat allapot {};
    if (nincsOpenat2 && nyitott >= 0 && fstat(nyitott, &allapot) == 0) {
        atNyitott = sajatLeiro(allapot, nev) >= 0 || zartLeiroNeve(allapot, nev);
    }
    return nyitott;
}

// Where the held file stands: the folder and name given, when the name is the file itself,
// else where the kernel says it is (its name in /proc), looked up without following any
// link and checked to be the same file. False when that cannot be known.
bool helyKeres(Cel& cel, const struct stat& bejegyzes) {
    if (!S_ISLNK(bejegyzes.st_mode) && azonos(bejegyzes, cel.allapot)) {
        return true;
    }
    std::string ut(4096, '\0');
    const ssize_t n = readlink(leiroUt(cel.fd).c_str(), ut.data(), ut.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= ut.size() || ut[0] != '/') {
        return false;
    }
    ut.resize(static_cast<std::size_t>(n));
    std::string mappa, nev;
    szetvalaszt(ut, mappa, nev);
    const int fd = mappaNyit(AT_FDCWD, mappa, RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS);
    struct stat ott {};
    if (fd < 0 || fstatat(fd, nev.c_str(), &ott, AT_SYMLINK_NOFOLLOW) != 0 ||
        !azonos(ott, cel.allapot)) {
        if (fd >= 0) {
            close(fd);
        }
        return false;
    }
    lezar(cel.mappa);
    cel.mappa = fd;
    cel.nev = nev;
    return true;
}

// Whether the process could write the file, as a redirection would find, by its effective
// user and groups: asked of the file held, without opening it, so that nothing watching
// it or holding a lease on it sees an open.
int irhato(const Cel& cel, const std::string& ut) {
    if (faccessat(AT_FDCWD, leiroUt(cel.fd).c_str(), W_OK, AT_EACCESS) == 0) {
        return 0;
    }
    // Without /proc, the name is asked: the answer only decides whether to refuse.
    if (errno == ENOENT && faccessat(AT_FDCWD, ut.c_str(), W_OK, AT_EACCESS) == 0) {
        return 0;
    }
    return errno;
}

// Opens for writing what the name leads to, as a redirection opens it but without
// truncating, and decides on what was opened. ujra is set when that is not what was held.
KiirasHiba irasraNyit(Cel& cel, const std::string& ut, bool& ujra) {
    const int fd = open(ut.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    struct stat nyitott {};
    if (fd < 0 || fstat(fd, &nyitott) != 0) {
        return rendszerHiba(errno);
    }
    lezar(cel.fd);
    cel.fd = fd;
    ujra = !azonos(nyitott, cel.allapot) ||
           (nyitott.st_mode & S_IFMT) != (cel.allapot.st_mode & S_IFMT);
    cel.allapot = nyitott;
    cel.fajta = S_ISREG(nyitott.st_mode) ? CelFajta::helyben : CelFajta::kozvetlen;
    return {};
}

// What a link of /proc leads to: one of the process's own descriptors, written where it
// writes, or else what it stands for, opened as a redirection opens it.
KiirasHiba nyitottFajl(Cel& cel, const std::string& ut, bool& ujra) {
    if (S_ISDIR(cel.allapot.st_mode)) {
        return rendszerHiba(EISDIR);
    }
    if (const int sajat = sajatLeiro(cel.allapot, ut); sajat >= 0) {
        lezar(cel.fd);
        cel.fd = fcntl(sajat, F_DUPFD_CLOEXEC, 3);
        cel.fajta = CelFajta::leiro;
        return rendszerHiba(cel.fd < 0 ? errno : 0);
    }
    // The /dev/null held in place of a closed standard descriptor stands for that closed
    // descriptor, which fails so when it is written; never opened again for writing.
    if (helyettesFajl(cel.allapot)) {
        return rendszerHiba(EBADF);
    }
    return irasraNyit(cel, ut, ujra);
}

// Decides by what the handle holds, which the name reached without a link of /proc.
KiirasHiba dont(Cel& cel, const std::string& ut, const struct stat& bejegyzes, bool& ujra) {
    const mode_t mod = cel.allapot.st_mode;
    if (S_ISDIR(mod)) {
        return rendszerHiba(EISDIR);
    }
    // A socket fails so when a redirection opens it.
    if (S_ISSOCK(mod)) {
        return rendszerHiba(ENXIO);
    }
    const bool hely = helyKeres(cel, bejegyzes);
    struct stat mappa {};
    if (hely && fstat(cel.mappa, &mappa) != 0) {
        return rendszerHiba(errno);
    }
    if (hely) {
        if (KiirasHiba hiba = irhatoOtt(mappa, cel.allapot); hiba.kod != 0) {
            return hiba;
        }
    }
    if (!S_ISREG(mod)) {
        return irasraNyit(cel, ut, ujra);
    }
    if (const int hiba = irhato(cel, ut); hiba != 0) {
        return rendszerHiba(hiba);
    }
    // A name that is a mount point is written in place, as a rename cannot replace it.
    if (!hely || cel.allapot.st_nlink != 1 || csatolasiPont(cel.fd, mappa)) {
        return irasraNyit(cel, ut, ujra);
    }
    cel.fajta = CelFajta::csere;
    return {};
}

KiirasHiba egyszer(const std::string& ut, Cel& cel, bool& ujra) {
    std::string mappa;
    szetvalaszt(ut, mappa, cel.nev);
    if (KiirasHiba hiba = mappaKovetheto(mappa); hiba.kod != 0) {
        return hiba;
    }
    cel.mappa = mappaNyit(AT_FDCWD, mappa, 0);
    struct stat mappaAllapot {
    }, bejegyzes{};
    if (cel.mappa < 0 || fstat(cel.mappa, &mappaAllapot) != 0) {
        return rendszerHiba(errno);
    }
    if (fstatat(cel.mappa, cel.nev.c_str(), &bejegyzes, AT_SYMLINK_NOFOLLOW) != 0) {
        cel.fajta = CelFajta::ujFajl;
        return rendszerHiba(errno == ENOENT ? 0 : errno);
    }
    const bool link = S_ISLNK(bejegyzes.st_mode);
    if (link) {
        if (KiirasHiba hiba = linkKovetheto(mappaAllapot, bejegyzes); hiba.kod != 0) {
            return hiba;
        }
    }
    bool atNyitott = false;
    cel.fd = fogantyu(cel.mappa, cel.nev, atNyitott);
    if (cel.fd < 0) {
        // A link that leads to nothing yet: the file is made where it leads, as a
        // redirection makes it, when the picture is written.
        if (errno == ENOENT && link) {
            cel.fajta = CelFajta::linkUj;
            return {};
        }
        ujra = errno == ENOENT;
        return rendszerHiba(ujra ? 0 : errno);
    }
    if (fstat(cel.fd, &cel.allapot) != 0) {
        return rendszerHiba(errno);
    }
    return atNyitott ? nyitottFajl(cel, ut, ujra) : dont(cel, ut, bejegyzes, ujra);
}

}  // namespace

Cel::~Cel() {
    lezar(fd);
    lezar(mappa);
}

KiirasHiba celKeres(const std::string& nev, Cel& cel) {
    if (nev == "-") {
        // Standard output is compared with the inputs as the target is: a regular file
        // that is an input (korok-rajz p.txt k.txt >> p.txt) is refused before it is read.
        cel.fajta = CelFajta::szabvanyosKimenet;
        if (fstat(STDOUT_FILENO, &cel.allapot) != 0) {
            cel.allapot = {};
        }
        return {};
    }
    for (int i = 0; i < probak; ++i) {
        bool ujra = false;
        KiirasHiba hiba = egyszer(nev, cel, ujra);
        if (!ujra || hiba.kod != 0) {
            return hiba;
        }
        // What changed between the looks is looked at again.
        lezar(cel.fd);
        lezar(cel.mappa);
    }
    return rendszerHiba(EAGAIN);
}

bool ugyanaz(const Cel& cel, const struct stat& bemenet) {
    if (cel.fajta == CelFajta::szabvanyosKimenet) {
        return S_ISREG(cel.allapot.st_mode) && azonos(bemenet, cel.allapot);
    }
    if (cel.fajta == CelFajta::ujFajl || cel.fajta == CelFajta::linkUj) {
        return false;
    }
    return azonos(bemenet, cel.allapot);
}
