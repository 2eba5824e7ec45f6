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

// What olvas gives, olvas(buffer, size) as listxattr and getxattr answer: its size asked,
// then as many bytes read. Returns them, or why not (ERANGE where it grew meanwhile).
template <class Olvaso>
Eredmeny<std::string> egyszerOlvas(Olvaso olvas) {
    const ssize_t meret = olvas(nullptr, 0);
    if (meret < 0) {
        return rendszerHiba(errno);
    }
    std::string ki(static_cast<std::size_t>(meret), '\0');
    const ssize_t n = olvas(ki.data(), ki.size());
    if (n < 0) {
        return rendszerHiba(errno);
    }
    ki.resize(static_cast<std::size_t>(n));
    return ki;
}

// The same, asked again while it grows meanwhile.
template <class Olvaso>
Eredmeny<std::string> olvasMeret(Olvaso olvas) {
    for (int i = 0; i < probak; ++i) {
        Eredmeny<std::string> ki = egyszerOlvas(olvas);
        if (ki || ki.hiba().kod != std::errc::result_out_of_range) {
            return ki;
        }
    }
    return rendszerHiba(ERANGE);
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

// Every attribute of the file at ut, or of the open descriptor where ut is empty; or why
// they cannot be read.
Eredmeny<Jellemzok> mindetOlvas(const std::string& ut, int fd) {
    const Eredmeny<std::string> lista = olvasMeret([&](char* p, std::size_t n) {
        return ut.empty() ? flistxattr(fd, p, n) : listxattr(ut.c_str(), p, n);
    });
    Jellemzok ki;
    // A file system without extended attributes has none to lose.
    if (!lista && lista.hiba().kod == std::errc::not_supported) {
        return ki;
    }
    if (!lista) {
        return lista.hiba();
    }
    for (const std::string& nev : nevekBontva(*lista)) {
        Eredmeny<std::string> ertek = olvasMeret([&](char* p, std::size_t n) {
            return ut.empty() ? fgetxattr(fd, nev.c_str(), p, n)
                              : getxattr(ut.c_str(), nev.c_str(), p, n);
        });
        // An attribute removed meanwhile is not there to keep.
        if (!ertek && ertek.hiba().kod == std::errc::no_message_available) {
            continue;
        }
        if (!ertek) {
            return ertek.hiba();
        }
        ki.emplace_back(nev, *std::move(ertek));
    }
    return ki;
}

bool van(const Jellemzok& jellemzok, const std::string& nev) {
    return std::any_of(jellemzok.begin(), jellemzok.end(),
                       [&nev](const auto& j) { return j.first == nev; });
}

}  // namespace

Eredmeny<Jellemzok> jellemzokOlvas(int handle, int mappa, const std::string& nev) {
    Eredmeny<Jellemzok> procbol = mindetOlvas(leiroUt(handle), -1);
    if (procbol || procbol.hiba().kod != std::errc::no_such_file_or_directory) {
        return procbol;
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
    return mindetOlvas("", fd.fd());
}

bool jellemzokAtad(int fd, const struct stat& regi, const Jellemzok& jellemzok) {
    if (fchown(fd, regi.st_uid, regi.st_gid) != 0) {
        return false;
    }
    // What the new file got from its folder (a default ACL's access ACL, say) and the
    // old one did not have goes.
    const Eredmeny<Jellemzok> sajat = mindetOlvas("", fd);
    if (!sajat) {
        return false;
    }
    for (const auto& [nev, ertek] : *sajat) {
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
