// The writer's basic steps.
#include "alap.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::string leiroUt(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

Hiba mindetIr(int fd, const std::string& tartalom) {
    std::size_t kesz = 0;
    while (kesz < tartalom.size()) {
        const ssize_t n = write(fd, tartalom.data() + kesz, tartalom.size() - kesz);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return rendszerHiba(errno);
        }
        // A write that took none of the bytes sets no errno: it fails of its own (EIO),
        // never with what errno held before, which may be 0, no error at all.
        if (n == 0) {
            return rendszerHiba(EIO);
        }
        kesz += static_cast<std::size_t>(n);
    }
    return {};
}

Hiba ir(int fd, const std::string& tartalom, bool szinkron) {
    if (Hiba hiba = mindetIr(fd, tartalom); hiba.kod) {
        return hiba;
    }
    return szinkron && fsync(fd) != 0 ? rendszerHiba(errno) : Hiba{};
}

bool meretBelefer(off_t meret) {
    struct rlimit hatar {};
    if (getrlimit(RLIMIT_FSIZE, &hatar) != 0 || hatar.rlim_cur == RLIM_INFINITY) {
        return true;
    }
    return meret >= 0 && static_cast<rlim_t>(meret) <= hatar.rlim_cur;
}

Hiba rendszerHiba(int kod) {
    Hiba hiba;
    hiba.kod = std::error_code(kod, std::generic_category());
    return hiba;
}

bool csakHozzafuzheto(int mappa) {
    int jelzok = 0;
    return ioctl(mappa, FS_IOC_GETFLAGS, &jelzok) == 0 && (jelzok & FS_APPEND_FL) != 0;
}

bool azonos(const struct stat& a, const struct stat& b) {
    // Inode numbers are unique only within one device.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Eredmeny<Leiro> nyitasEredmeny(int fd) {
    if (fd < 0) {
        return rendszerHiba(errno);
    }
    return Leiro(fd);
}

namespace {

// Makes a descriptor opened with O_NONBLOCK wait again, as a redirection's does: no error,
// or why not.
Hiba varakozo(int fd) {
    const int jelzok = fcntl(fd, F_GETFL);
    return jelzok >= 0 && fcntl(fd, F_SETFL, jelzok & ~O_NONBLOCK) == 0 ? Hiba{}
                                                                        : rendszerHiba(errno);
}

// A regular file under another process's lease, opened for writing through a handle on it
// (by /proc), so that the open waits for the lease and no FIFO can take the file's place.
Eredmeny<Leiro> berletAlatt(int mappa, const std::string& nev) {
    const Eredmeny<Leiro> fogantyu =
        nyitasEredmeny(openat(mappa, nev.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!fogantyu) {
        return fogantyu.hiba();
    }
    struct stat allapot {};
    if (fstat(fogantyu->fd(), &allapot) != 0) {
        return rendszerHiba(errno);
    }
    if (!S_ISREG(allapot.st_mode)) {
        return rendszerHiba(ESTALE);
    }
    Eredmeny<Leiro> fd =
        nyitasEredmeny(open(leiroUt(fogantyu->fd()).c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    // Without /proc, the lease is what stands in the way.
    if (!fd && fd.hiba().kod == std::errc::no_such_file_or_directory) {
        return rendszerHiba(EWOULDBLOCK);
    }
    return fd;
}

}  // namespace

Eredmeny<Leiro> irasraNyitva(int mappa, const std::string& nev, bool csakFajl) {
    constexpr int mod = O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    if (!csakFajl) {
        return nyitasEredmeny(openat(mappa, nev.c_str(), mod));
    }
    Eredmeny<Leiro> fd = nyitasEredmeny(openat(mappa, nev.c_str(), mod | O_NONBLOCK));
    if (!fd && fd.hiba().kod == std::errc::operation_would_block) {
        return berletAlatt(mappa, nev);
    }
    if (!fd) {
        return fd;
    }
    if (Hiba hiba = varakozo(fd->fd()); hiba.kod) {
        return hiba;
    }
    return fd;
}

bool csatolasiPont(int fd, const struct stat& mappa) {
    struct statx sx {};
    if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS, &sx) == 0 &&
        (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
        return (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
    // Where statx cannot tell, a mount of another file system shows in its device.
    struct stat allapot {};
    return fstat(fd, &allapot) == 0 && allapot.st_dev != mappa.st_dev;
}

bool ujNemKeszulhet(const std::error_code& kod) {
    const int e = kod.value();
    return kod.category() == std::generic_category() &&
           (e == EACCES || e == EPERM || e == EROFS || e == ENOSPC || e == EDQUOT);
}
