// The kernel's rules for what a write removes from a file.
#include "jogvesztes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace {

// Whether the process has CAP_FSETID in its effective set.
bool megtarthatja() {
    __user_cap_header_struct fej{};
    fej.version = _LINUX_CAPABILITY_VERSION_3;
    __user_cap_data_struct adat[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &fej, adat) != 0) {
        return geteuid() == 0;
    }
    return (adat[CAP_TO_INDEX(CAP_FSETID)].effective & CAP_TO_MASK(CAP_FSETID)) != 0;
}

// Whether the group is the process's effective group or one of its supplementary ones.
bool csoportjaban(gid_t csoport) {
    if (getegid() == csoport) {
        return true;
    }
    const int szam = getgroups(0, nullptr);
    std::vector<gid_t> csoportok(szam > 0 ? static_cast<std::size_t>(szam) : 0);
    const int kapott = szam > 0 ? getgroups(szam, csoportok.data()) : 0;
    for (int i = 0; i < kapott; ++i) {
        if (csoportok[static_cast<std::size_t>(i)] == csoport) {
            return true;
        }
    }
    return false;
}

}  // namespace

mode_t irasUtaniMod(const struct stat& regi) {
    mode_t mod = regi.st_mode & 07777;
    mode_t elvesz = mod & S_ISUID;
    if ((mod & S_ISGID) != 0 && ((mod & S_IXGRP) != 0 || !csoportjaban(regi.st_gid))) {
        elvesz |= S_ISGID;
    }
    return elvesz != 0 && !megtarthatja() ? mod & ~elvesz : mod;
}

bool irasTorli(const std::string& jellemzo) {
    return jellemzo == "security.capability";
}
