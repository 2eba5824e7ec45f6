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

KiirasHiba ir(int fd, const std::string& tartalom, bool szinkron) {
    if (!mindetIr(fd, tartalom) || (szinkron && fsync(fd) != 0)) {
        return rendszerHiba(errno);
    }
    return {};
}

bool meretBelefer(off_t meret) {
    struct rlimit hatar {};
    if (getrlimit(RLIMIT_FSIZE, &hatar) != 0 || hatar.rlim_cur == RLIM_INFINITY) {
        return true;
    }
    return meret >= 0 && static_cast<rlim_t>(meret) <= hatar.rlim_cur;
}

KiirasHiba rendszerHiba(int kod) {
    KiirasHiba hiba;
    hiba.kod = kod;
    return hiba;
}

bool csakHozzafuzheto(int mappa) {
    int jelzok = 0;
    return ioctl(mappa, FS_IOC_GETFLAGS, &jelzok) == 0 && (jelzok & FS_APPEND_FL) != 0;
}

bool azonos(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool varakozo(int fd) {
    const int jelzok = fcntl(fd, F_GETFL);
    return jelzok >= 0 && fcntl(fd, F_SETFL, jelzok & ~O_NONBLOCK) == 0;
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

bool ujNemKeszulhet(int kod) {
    return kod == EACCES || kod == EPERM || kod == EROFS || kod == ENOSPC || kod == EDQUOT;
}
