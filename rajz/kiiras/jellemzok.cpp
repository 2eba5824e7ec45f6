// Reading the old file's rights and attributes and setting them on the new one.
#include "jellemzok.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "alap.h"
#include "jogvesztes.h"
#include "leiro.h"

namespace {

// How often a list or a value that grew between asking its size and reading it (ERANGE)
// is asked again.
constexpr int probak = 16;

// Reads into ki what olvas gives: olvas(buffer, size) as listxattr and getxattr answer,
// asked again while it grows meanwhile. Returns 0 or the errno.
template <class Olvaso>
int olvasMeret(Olvaso olvas, std::string& ki) {
    for (int i = 0; i < probak; ++i) {
        const ssize_t meret = olvas(nullptr, 0);
        if (meret < 0) {
            if (errno == ERANGE) {
                continue;
            }
            return errno;
        }
        ki.assign(static_cast<std::size_t>(meret), '\0');
        const ssize_t n = olvas(ki.data(), ki.size());
        if (n >= 0) {
            ki.resize(static_cast<std::size_t>(n));
            return 0;
        }
        if (errno != ERANGE) {
            return errno;
        }
    }
    return ERANGE;
}

// The zero-ended names of a list that listxattr gives.
std::vector<std::string> nevekBontva(const std::string& lista) {
    std::vector<std::string> nevek;
    for (std::size_t i = 0; i < lista.size();) {
        const std::size_t vege = lista.find('\0', i);
        const std::size_t hossz = (vege == std::string::npos ? lista.size() : vege) - i;
        nevek.push_back(lista.substr(i, hossz));
        i += hossz + 1;
    }
    return nevek;
}

// Reads every attribute of the file at ut, or of the open descriptor where ut is empty.
int mindetOlvas(const std::string& ut, int fd, Jellemzok& ki) {
    std::string lista;
    int hiba = olvasMeret(
        [&](char* p, std::size_t n) {
            return ut.empty() ? flistxattr(fd, p, n) : listxattr(ut.c_str(), p, n);
        },
        lista);
    // A file system without extended attributes has none to lose.
    if (hiba == ENOTSUP) {
        return 0;
    }
    for (const std::string& nev : nevekBontva(lista)) {
        if (hiba != 0) {
            break;
        }
        std::string ertek;
        hiba = olvasMeret(
            [&](char* p, std::size_t n) {
                return ut.empty() ? fgetxattr(fd, nev.c_str(), p, n)
                                  : getxattr(ut.c_str(), nev.c_str(), p, n);
            },
            ertek);
        // An attribute removed meanwhile is not there to keep.
        if (hiba == ENODATA) {
            hiba = 0;
            continue;
        }
        ki.emplace_back(nev, ertek);
    }
    return hiba;
}

// The attributes read, or the errno of why they could not be.
Eredmeny<Jellemzok> olvasva(int hiba, Jellemzok ki) {
    if (hiba != 0) {
        return rendszerHiba(hiba);
    }
    return ki;
}

bool van(const Jellemzok& jellemzok, const std::string& nev) {
    return std::any_of(jellemzok.begin(), jellemzok.end(),
                       [&nev](const auto& j) { return j.first == nev; });
}

}  // namespace

Eredmeny<Jellemzok> jellemzokOlvas(int handle, int mappa, const std::string& nev) {
    Jellemzok ki;
    const int hiba = mindetOlvas(leiroUt(handle), -1, ki);
    if (hiba != ENOENT) {
        return olvasva(hiba, std::move(ki));
    }
    // No /proc: the file by its name, which must still be the file held.
    const Leiro fd(
        openat(mappa, nev.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    struct stat nyitott {
    }, tartott{};
    if (!fd.nyitva() || fstat(fd.fd(), &nyitott) != 0 || fstat(handle, &tartott) != 0) {
        return rendszerHiba(errno);
    }
    if (!azonos(nyitott, tartott)) {
        return rendszerHiba(ESTALE);
    }
    ki.clear();
    const int hibaNevvel = mindetOlvas("", fd.fd(), ki);
    return olvasva(hibaNevvel, std::move(ki));
}

bool jellemzokAtad(int fd, const struct stat& regi, const Jellemzok& jellemzok) {
    if (fchown(fd, regi.st_uid, regi.st_gid) != 0) {
        return false;
    }
    // What the new file got from its folder (a default ACL's access ACL, say) and the
    // old one did not have goes.
    Jellemzok sajat;
    if (mindetOlvas("", fd, sajat) != 0) {
        return false;
    }
    for (const auto& [nev, ertek] : sajat) {
        if (!van(jellemzok, nev) && fremovexattr(fd, nev.c_str()) != 0) {
            return false;
        }
    }
    // What a write would remove from the old file, the new one does not get.
    for (const auto& [nev, ertek] : jellemzok) {
        if (!irasTorli(nev) && fsetxattr(fd, nev.c_str(), ertek.data(), ertek.size(), 0) != 0) {
            return false;
        }
    }
    // Last, as a change of owner drops the set-user-ID and set-group-ID bits. A
    // set-group-ID bit that the change of mode drops (the process is not in the group) is
    // one that the write drops too.
    const mode_t mod = regi.st_mode & 07777;
    struct stat uj {};
    return fchmod(fd, mod) == 0 && fstat(fd, &uj) == 0 && uj.st_uid == regi.st_uid &&
           uj.st_gid == regi.st_gid && ((uj.st_mode & 07777) | (mod & S_ISGID)) == mod;
}
