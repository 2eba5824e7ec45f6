// Reading the old file's flags without opening it, and setting them on the new one.
#include "jelzok.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

#include "alap.h"

namespace {

// file_getattr(2), which the C library's headers may not name yet: its number, the same on
// every architecture, and the first version of what it fills.
#ifdef SYS_file_getattr
constexpr long fajlJellemzoHivas = SYS_file_getattr;
#else
constexpr long fajlJellemzoHivas = 468;
#endif
struct FajlJellemzo {
    std::uint64_t xjelzok;
    std::uint32_t tobbi[4];  // the extent size, the extents, the project id, the CoW extent
};

// The flags that a file's xflags stand for, and the one that statx shows too, as the flags
// FS_IOC_SETFLAGS takes. The immutable and append-only ones never come here: such a file
// is not written at all.
int xjelzokbol(std::uint64_t x) {
    return ((x & FS_XFLAG_SYNC) != 0 ? FS_SYNC_FL : 0) |
           ((x & FS_XFLAG_NOATIME) != 0 ? FS_NOATIME_FL : 0) |
           ((x & FS_XFLAG_NODUMP) != 0 ? FS_NODUMP_FL : 0) |
           ((x & FS_XFLAG_DAX) != 0 ? FS_DAX_FL : 0);
}

int statxbol(int regi) {
    struct statx sx {};
    if (statx(regi, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS, &sx) != 0) {
        return 0;
    }
    const auto van = [&sx](std::uint64_t jelzo) {
        return (sx.stx_attributes_mask & jelzo) != 0 && (sx.stx_attributes & jelzo) != 0;
    };
    return (van(STATX_ATTR_NODUMP) ? FS_NODUMP_FL : 0) |
           (van(STATX_ATTR_COMPRESSED) ? FS_COMPR_FL : 0);
}

// What the old file has that the new one is to keep: its flags and its project id (0
// where there is none, or it cannot be seen).
struct RegiJelzok {
    int jelzok = 0;
    std::uint32_t projekt = 0;
};

// The old file's flags and project id, asked of the file that the handle holds, through
// /proc.
RegiJelzok regiJelzok(int regi) {
    FajlJellemzo jellemzo{};
    RegiJelzok ki;
    ki.jelzok = statxbol(regi);
    if (syscall(fajlJellemzoHivas, AT_FDCWD, leiroUt(regi).c_str(), &jellemzo, sizeof jellemzo,
                0) == 0) {
        ki.jelzok |= xjelzokbol(jellemzo.xjelzok);
        ki.projekt = jellemzo.tobbi[2];
    }
    return ki;
}

// Gives the new file the project id (a project quota's), unless it has it already (from
// its folder, say).
bool projektAtad(int fd, std::uint32_t projekt) {
    struct fsxattr x {};
    if (ioctl(fd, FS_IOC_FSGETXATTR, &x) != 0) {
        return projekt == 0;
    }
    if (x.fsx_projid == projekt) {
        return true;
    }
    x.fsx_projid = projekt;
    return ioctl(fd, FS_IOC_FSSETXATTR, &x) == 0;
}

}  // namespace

bool jelzokAtad(int fd, int regi) {
    const RegiJelzok kell = regiJelzok(regi);
    if (!projektAtad(fd, kell.projekt)) {
        return false;
    }
    if (kell.jelzok == 0) {
        return true;
    }
    int jelzok = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &jelzok) != 0) {
        return false;
    }
    jelzok |= kell.jelzok;
    return ioctl(fd, FS_IOC_SETFLAGS, &jelzok) == 0;
}
