// Deciding once what stands at the target's name: walked to as the kernel walks it, with
// the link protections applied at every link, and decided on by the state of what was
// opened.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "alap.h"
#include "bejaras.h"
#include "kiiras.h"
#include "sajat.h"
#include "szabvanyos.h"
#include "vedelem.h"

namespace {

// How often a name that changed between two looks is looked at again.
constexpr int probak = 8;

// Whether the process may write the file at hol/nev, by its effective user and groups: no
// error, or why not. A sandbox that refuses the newer call (faccessat2) with EPERM leaves
// the older one, which asks by the real user and groups: the same answer where they are
// the effective ones.
Hiba irhatoUt(int hol, const char* nev) {
    if (faccessat(hol, nev, W_OK, AT_EACCESS) == 0) {
        return {};
    }
    Hiba hiba = rendszerHiba(errno);
    if (hiba.kod != std::errc::operation_not_permitted || getuid() != geteuid() ||
        getgid() != getegid()) {
        return hiba;
    }
    return syscall(SYS_faccessat, hol, nev, W_OK) == 0 ? Hiba{} : rendszerHiba(errno);
}

// Whether the process could write the file, as a redirection would find: asked of the
// file held, without opening it, so that nothing watching it or holding a lease on it
// sees an open; without /proc, of its name in the folder.
Hiba irhato(const Cel& cel) {
    Hiba hiba = irhatoUt(AT_FDCWD, leiroUt(cel.fd.fd()).c_str());
    if (hiba.kod == std::errc::no_such_file_or_directory) {
        return irhatoUt(cel.mappa.fd(), cel.nev.c_str());
    }
    return hiba;
}

// Takes the descriptor opened for writing in place or directly, and decides on it. ujra is
// set when it is not the file that was held.
Hiba irasraVesz(Cel& cel, Leiro fd, bool& ujra) {
    struct stat nyitott {};
    if (fstat(fd.fd(), &nyitott) != 0) {
        return rendszerHiba(errno);
    }
    cel.fd = std::move(fd);
    ujra = !azonos(nyitott, cel.allapot) ||
           (nyitott.st_mode & S_IFMT) != (cel.allapot.st_mode & S_IFMT);
    cel.allapot = nyitott;
    cel.fajta = S_ISREG(nyitott.st_mode) ? CelFajta::helyben : CelFajta::kozvetlen;
    return {};
}

// Whether an open failed as it fails where the name changed since it was looked at: a link
// or nothing stands there now, or where a regular file was held, a FIFO without a reader
// or, through the handle, no regular file.
bool kozbenValtozott(const std::error_code& kod, bool fajl) {
    return kod == std::errc::too_many_symbolic_link_levels ||
           kod == std::errc::no_such_file_or_directory ||
           (fajl && (kod == std::errc::no_such_device_or_address ||
                     kod == std::error_code(ESTALE, std::generic_category())));
}

// Opens for writing what stands at the name in its folder, as a redirection opens it but
// without truncating nor following a link that stands there now. What changed meanwhile
// (a link or nothing stands there, or another file) is looked at again, also a FIFO put
// where a regular file was held, which is never waited on (ENXIO without a reader); a
// FIFO that was held is waited on, as a redirection waits.
Hiba irasraNyit(Cel& cel, bool& ujra) {
    const bool fajl = S_ISREG(cel.allapot.st_mode);
    Eredmeny<Leiro> fd = irasraNyitva(cel.mappa.fd(), cel.nev, fajl);
    if (!fd) {
        ujra = kozbenValtozott(fd.hiba().kod, fajl);
        return ujra ? Hiba{} : fd.hiba();
    }
    return irasraVesz(cel, *std::move(fd), ujra);
}

// What a link of /proc leads to: a standard descriptor closed when the program started
// fails as writing it fails; one of the process's own descriptors open for writing is
// written where it writes; anything else is the file it stands for, opened through the
// handle held as a redirection opens it.
Hiba nyitottFajl(Cel& cel, std::optional<int> sajat, bool& ujra) {
    if (S_ISDIR(cel.allapot.st_mode)) {
        return rendszerHiba(EISDIR);
    }
    if (sajat && helyettesLeiro(*sajat)) {
        return rendszerHiba(EBADF);
    }
    if (sajat && irhatoLeiro(*sajat, cel.allapot)) {
        Eredmeny<Leiro> masolat = nyitasEredmeny(fcntl(*sajat, F_DUPFD_CLOEXEC, 3));
        if (!masolat) {
            return masolat.hiba();
        }
        cel.fd = *std::move(masolat);
        cel.fajta = CelFajta::leiro;
        return {};
    }
    Eredmeny<Leiro> fd =
        nyitasEredmeny(open(leiroUt(cel.fd.fd()).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        return fd.hiba();
    }
    return irasraVesz(cel, *std::move(fd), ujra);
}

// Decides by what the handle holds at the name in its folder.
Hiba dont(Cel& cel, bool& ujra) {
    const mode_t mod = cel.allapot.st_mode;
    if (S_ISDIR(mod)) {
        return rendszerHiba(EISDIR);
    }
    // A socket fails so when a redirection opens it.
    if (S_ISSOCK(mod)) {
        return rendszerHiba(ENXIO);
    }
    struct stat mappa {};
    if (fstat(cel.mappa.fd(), &mappa) != 0) {
        return rendszerHiba(errno);
    }
    if (Hiba hiba = irhatoOtt(mappa, cel.allapot); hiba.kod) {
        return hiba;
    }
    if (!S_ISREG(mod)) {
        return irasraNyit(cel, ujra);
    }
    if (Hiba hiba = irhato(cel); hiba.kod) {
        return hiba;
    }
    // A name that is a mount point is written in place, as a rename cannot replace it.
    if (cel.allapot.st_nlink != 1 || csatolasiPont(cel.fd.fd(), mappa)) {
        return irasraNyit(cel, ujra);
    }
    cel.fajta = CelFajta::csere;
    return {};
}

Hiba egyszer(const std::string& ut, Cel& cel, bool& ujra) {
    Bejart bejart;
    if (Hiba hiba = bejar(ut, bejart); hiba.kod) {
        return hiba;
    }
    cel.mappa = std::move(bejart.mappa);
    cel.nev = bejart.nev;
    // Nothing stands there: a new file is made there when the picture is written, also
    // where a link leads, as a redirection makes it.
    if (!bejart.fajl.nyitva()) {
        cel.fajta = bejart.linkVezetett ? CelFajta::linkUj : CelFajta::ujFajl;
        return {};
    }
    cel.fd = std::move(bejart.fajl);
    if (fstat(cel.fd.fd(), &cel.allapot) != 0) {
        return rendszerHiba(errno);
    }
    return bejart.atNyitott ? nyitottFajl(cel, bejart.sajatSzam, ujra) : dont(cel, ujra);
}

}  // namespace

Cel::~Cel() = default;

Hiba celKeres(const std::string& nev, Cel& cel) {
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
        Hiba hiba = egyszer(nev, cel, ujra);
        if (!ujra || hiba.kod) {
            return hiba;
        }
        // What changed between the looks is looked at again.
        cel.fd.lezar();
        cel.mappa.lezar();
    }
    return rendszerHiba(EAGAIN);
}

bool ugyanaz(const Cel& cel, const struct stat& bemenet) {
    // An input that the shell emptied for standard output (korok-rajz p.txt k.txt > p.txt)
    // has no byte left to lose, and is read as the empty file it is.
    if (cel.fajta == CelFajta::szabvanyosKimenet) {
        return S_ISREG(cel.allapot.st_mode) && azonos(bemenet, cel.allapot) && bemenet.st_size > 0;
    }
    if (cel.fajta == CelFajta::ujFajl || cel.fajta == CelFajta::linkUj) {
        return false;
    }
    return azonos(bemenet, cel.allapot);
}
