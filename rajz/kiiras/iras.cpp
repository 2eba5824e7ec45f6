// Writing the picture by what was decided: in place, directly, to a descriptor of the
// process's own, or by a new file that replaces the old one only when that loses nothing.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "alap.h"
#include "jellemzok.h"
#include "jelzok.h"
#include "kiiras.h"
#include "ujfajl.h"

namespace {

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

// Reserves room for meret bytes from the file's start without changing its size: no
// error, or the errno (EOPNOTSUPP and the like where the file system cannot).
Hiba helyFoglal(int fd, off_t meret) {
    while (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, meret) != 0) {
        if (errno != EINTR) {
            return rendszerHiba(errno);
        }
    }
    return {};
}

void jelez(const Cel& cel, const std::string& mit) {
    if (cel.jelez) {
        cel.jelez(mit);
    }
}

// Syncs the folder, so that the rename in it outlives a crash as the file's bytes do. A
// filesystem that cannot sync a folder says so with EINVAL or EROFS, and a folder that
// the process may pass but not read is held by a handle that cannot sync (EBADF);
// neither is an error.
Hiba mappaSzinkron(int mappa) {
    if (fsync(mappa) == 0) {
        return {};
    }
    const Hiba hiba = rendszerHiba(errno);
    const bool nemSzinkronizalhato = hiba.kod == std::errc::invalid_argument ||
                                     hiba.kod == std::errc::read_only_file_system ||
                                     hiba.kod == std::errc::bad_file_descriptor;
    return nemSzinkronizalhato ? Hiba{} : hiba;
}

// An exclusive lock on the file, so that two runs on it take turns instead of mixing their
// bytes: tried first without waiting, and when another process holds it, said so.
Hiba zarol(const Cel& cel, int fd) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return {};
    }
    if (Hiba hiba = rendszerHiba(errno);
        hiba.kod != std::errc::operation_would_block && hiba.kod != std::errc::interrupted) {
        return hiba;
    }
    jelez(cel, "egy masik folyamat zarolja (flock); varok, amig feloldja, hogy helyben irhassam");
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return rendszerHiba(errno);
        }
    }
    return {};
}

// A regular file written in place under its lock, touched only once the whole picture is
// known to fit under the size limit and, where the file system can reserve room ahead
// (fallocate), on the disk: the old bytes are then written over from the start and what
// is left of them cut off at the end. Where it cannot, the file is truncated first, as a
// redirection truncates it.
Hiba helybenIr(const Cel& cel, int fd, const std::string& tartalom) {
    if (Hiba hiba = zarol(cel, fd); hiba.kod) {
        return hiba;
    }
    const auto meret = static_cast<off_t>(tartalom.size());
    if (!meretBelefer(meret)) {
        return rendszerHiba(EFBIG);
    }
    Hiba hely = helyFoglal(fd, meret);
    if (hely.kod == std::errc::no_space_on_device || hely.kod.value() == EDQUOT) {
        return hely;
    }
    if (hely.kod && ftruncate(fd, 0) != 0) {
        return rendszerHiba(errno);
    }
    if (Hiba hiba = mindetIr(fd, tartalom); hiba.kod) {
        return hiba;
    }
    return ftruncate(fd, meret) != 0 || fsync(fd) != 0 ? rendszerHiba(errno) : Hiba{};
}

// One of the process's own descriptors: written where it writes (at its offset, or at the
// end where it appends), nothing truncated. On a regular file the picture must fit whole.
Hiba leiroraIr(const Cel& cel, const std::string& tartalom) {
    struct stat allapot {};
    if (fstat(cel.fd.fd(), &allapot) != 0) {
        return rendszerHiba(errno);
    }
    if (S_ISREG(allapot.st_mode)) {
        const bool hozzafuz = (fcntl(cel.fd.fd(), F_GETFL) & O_APPEND) != 0;
        const off_t hol = hozzafuz ? allapot.st_size : lseek(cel.fd.fd(), 0, SEEK_CUR);
        if (hol >= 0 && !meretBelefer(hol + static_cast<off_t>(tartalom.size()))) {
            return rendszerHiba(EFBIG);
        }
    }
    return ir(cel.fd.fd(), tartalom, S_ISREG(allapot.st_mode));
}

// A device or FIFO opened at the start, written as it is; a character device or a FIFO
// keeps nothing to sync.
Hiba kozvetlenul(const Cel& cel, const std::string& tartalom) {
    return ir(cel.fd.fd(), tartalom, S_ISBLK(cel.allapot.st_mode));
}

// The file held by the handle opened for writing in place, by its name in the folder,
// which must still be that file. A FIFO put at the name meanwhile is never waited on: it
// is not the file held (ENXIO, where it has no reader).
Hiba helybenNyitva(const Cel& cel, const std::string& tartalom, const std::string& miert) {
    if (!miert.empty()) {
        jelez(cel, miert);
    }
    const Eredmeny<Leiro> fd = irasraNyitva(cel.mappa.fd(), cel.nev, true);
    if (!fd) {
        return fd.hiba().kod == std::errc::no_such_device_or_address ? rendszerHiba(ESTALE)
                                                                     : fd.hiba();
    }
    struct stat allapot {};
    if (fstat(fd->fd(), &allapot) != 0) {
        return rendszerHiba(errno);
    }
    return azonos(allapot, cel.allapot) ? helybenIr(cel, fd->fd(), tartalom) : rendszerHiba(ESTALE);
}

// A regular file of one name replaced by a new file that takes its place once it is
// written in full, so a failure never leaves half a picture under the target's name. Its
// mode, owner, group and attributes are read when the picture is written; where the new file
// could not keep them all, or the folder lets nothing be renamed, or the old file gained
// a name meanwhile, the old file is written in place instead.
Hiba csere(const Cel& cel, const std::string& tartalom, bool nevvel = false) {
    if (csakHozzafuzheto(cel.mappa.fd())) {
        return helybenNyitva(cel, tartalom, "");
    }
    UjKepFajl uj(cel.mappa.fd(), 0600, nevvel);
    // Where no new file can be made (a folder the user may not write, a read-only or
    // immutable one, no free inode), the file is written in place, as a redirection writes.
    if (uj.hiba().kod) {
        return ujNemKeszulhet(uj.hiba().kod) ? helybenNyitva(cel, tartalom, "") : uj.hiba();
    }
    struct stat regi {};
    if (fstat(cel.fd.fd(), &regi) != 0) {
        return rendszerHiba(errno);
    }
    // A file that gained a name meanwhile is written in place; one whose name was taken
    // away (none left) is still replaced: only the folder's entry, whatever stands there.
    if (regi.st_nlink > 1) {
        return helybenNyitva(cel, tartalom, "");
    }
    const Eredmeny<Jellemzok> jellemzok = jellemzokOlvas(cel.fd.fd(), cel.mappa.fd(), cel.nev);
    if (!jellemzok) {
        return helybenNyitva(cel, tartalom,
                             "a jellemzoit nem tudom kiolvasni (" + jellemzok.hiba().kod.message() +
                                 "), ezert helyben irom, nem cserelem");
    }
    // The owner, group and mode come before the bytes, so that the write takes from the
    // new file the set-ID bits that it would take from the old one, by the kernel's rules.
    if (!jellemzokAtad(uj.fd(), regi, *jellemzok)) {
        return helybenNyitva(cel, tartalom, "");
    }
    if (Hiba hiba = ir(uj.fd(), tartalom, false); hiba.kod) {
        return hiba;
    }
    if (!jelzokAtad(uj.fd(), cel.fd.fd())) {
        return helybenNyitva(cel, tartalom, "");
    }
    if (fsync(uj.fd()) != 0) {
        return rendszerHiba(errno);
    }
    // An unnamed file that may not be named is made again with a hidden name; a name
    // that became a mount point meanwhile cannot be renamed onto (EBUSY).
    if (Hiba hiba = uj.helyere(cel.nev, HelyMod::csere); hiba.kod) {
        if (!nevvel && uj.nevTiltott()) {
            return csere(cel, tartalom, true);
        }
        return hiba.kod == std::errc::device_or_resource_busy && hiba.mi.empty()
                   ? helybenNyitva(cel, tartalom, "")
                   : hiba;
    }
    return mappaSzinkron(cel.mappa.fd());
}

// A new file, made as a redirection makes it, 0666 less the umask or as the folder's
// default ACL says, and named only once it is whole, as mod says; one that may not be
// named is made again with a hidden name.
Hiba ujKep(const Cel& cel, const std::string& tartalom, HelyMod mod, bool nevvel = false) {
    UjKepFajl uj(cel.mappa.fd(), 0666, nevvel);
    if (uj.hiba().kod) {
        return uj.hiba();
    }
    if (Hiba hiba = ir(uj.fd(), tartalom, true); hiba.kod) {
        return hiba;
    }
    if (Hiba hiba = uj.helyere(cel.nev, mod); hiba.kod) {
        return !nevvel && uj.nevTiltott() ? ujKep(cel, tartalom, mod, true) : hiba;
    }
    return mappaSzinkron(cel.mappa.fd());
}

}  // namespace

Hiba kepIr(Cel& cel, const std::string& tartalom) {
    const MeretHatarHiba meretHatar;
    switch (cel.fajta) {
        case CelFajta::szabvanyosKimenet:
            return mindetIr(STDOUT_FILENO, tartalom);
        case CelFajta::ujFajl:
            return ujKep(cel, tartalom, HelyMod::ures);
        // Where a link led to nothing: a file or FIFO that appeared there meanwhile is
        // another's, and is neither written nor waited on.
        case CelFajta::linkUj:
            return ujKep(cel, tartalom, HelyMod::csakUj);
        case CelFajta::csere:
            return csere(cel, tartalom);
        case CelFajta::helyben:
            return helybenIr(cel, cel.fd.fd(), tartalom);
        case CelFajta::kozvetlen:
            return kozvetlenul(cel, tartalom);
        case CelFajta::leiro:
            return leiroraIr(cel, tartalom);
    }
    return rendszerHiba(EINVAL);
}
