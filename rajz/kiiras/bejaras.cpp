// Walking the target's path a name at a time.
#include "bejaras.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "alap.h"
#include "vedelem.h"

namespace {

// As many links as the kernel follows in one path before it says ELOOP.
constexpr int linkHatar = 40;

using Nevek = std::deque<std::string>;

// Opens one name in the folder, never following a link that stands there: by openat2, or
// where that is refused (an old kernel says ENOSYS, a sandbox may say EPERM), by openat,
// which does the same for a single name.
int nevNyit(int hol, const std::string& nev, int jelzok) {
    open_how hogyan{};
    hogyan.flags = static_cast<decltype(hogyan.flags)>(jelzok | O_NOFOLLOW | O_CLOEXEC);
    hogyan.resolve = RESOLVE_NO_SYMLINKS;
    const int fd = static_cast<int>(syscall(SYS_openat2, hol, nev.c_str(), &hogyan, sizeof hogyan));
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) {
        return fd;
    }
    return openat(hol, nev.c_str(), jelzok | O_NOFOLLOW | O_CLOEXEC);
}

// A folder: for reading, so that it can be synced and its flags read, or as a handle where
// the process may only pass through it. -1 with errno (ELOOP or ENOTDIR for a link or
// something that is no folder).
int mappaNyit(int hol, const std::string& nev) {
    const int fd = nevNyit(hol, nev, O_RDONLY | O_DIRECTORY);
    return fd >= 0 || errno != EACCES ? fd : nevNyit(hol, nev, O_PATH | O_DIRECTORY);
}

// The names of a path, put before those still to walk; a path that ends in a slash names
// a folder, so its last name is the folder itself.
void elejere(Nevek& nevek, const std::string& ut) {
    Nevek uj;
    for (std::size_t i = 0; i < ut.size();) {
        const std::size_t per = std::min(ut.find('/', i), ut.size());
        if (per > i) {
            uj.push_back(ut.substr(i, per - i));
        }
        i = per + 1;
    }
    if (!ut.empty() && ut.back() == '/') {
        uj.push_back(".");
    }
    nevek.insert(nevek.begin(), uj.begin(), uj.end());
}

// The text of the link that the handle holds. Returns 0 or the errno.
int linkOlvas(int fd, std::string& ki) {
    for (std::size_t meret = 256;; meret *= 2) {
        ki.assign(meret, '\0');
        const ssize_t n = readlinkat(fd, "", ki.data(), ki.size());
        if (n < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(n) < meret) {
            ki.resize(static_cast<std::size_t>(n));
            return 0;
        }
    }
}

bool procban(int mappa) {
    struct statfs fs {};
    return fstatfs(mappa, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The process's own descriptor that the link nev of /proc in the folder stands for: the
// folder must be the process's own list of descriptors, the name a number. Else -1.
int sajatSzam(int mappa, const std::string& nev) {
    struct stat ez {};
    if (nev.empty() || nev.size() > 9 || nev.find_first_not_of("0123456789") != std::string::npos ||
        fstat(mappa, &ez) != 0) {
        return -1;
    }
    for (const char* sajat : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat st {};
        if (stat(sajat, &st) == 0 && azonos(st, ez)) {
            return std::atoi(nev.c_str());
        }
    }
    return -1;
}

// The end of the walk: the folder and the last name in it, and what stands there.
Hiba vege(Bejart& ki, Leiro& hol, const std::string& nev, Leiro fajl) {
    ki.mappa = std::move(hol);
    ki.nev = nev;
    ki.fajl = std::move(fajl);
    return {};
}

// A link of /proc, followed by the kernel: a folder on the way, or the open file at the end.
Hiba nyitottKovet(Bejart& ki, Leiro& hol, const std::string& nev, bool utolso) {
    Leiro cel(openat(hol.fd(), nev.c_str(), O_PATH | O_CLOEXEC));
    struct stat allapot {};
    if (!cel.nyitva() || fstat(cel.fd(), &allapot) != 0) {
        return rendszerHiba(errno);
    }
    if (utolso) {
        ki.atNyitott = true;
        ki.sajatSzam = sajatSzam(hol.fd(), nev);
        return vege(ki, hol, nev, std::move(cel));
    }
    if (!S_ISDIR(allapot.st_mode)) {
        return rendszerHiba(ENOTDIR);
    }
    // Read where it may be, so that the last folder can be synced.
    Leiro olvashato(mappaNyit(cel.fd(), "."));
    hol = olvashato.nyitva() ? std::move(olvashato) : std::move(cel);
    return {};
}

}  // namespace

Hiba bejar(const std::string& ut, Bejart& ki) {
    Nevek nevek;
    elejere(nevek, ut);
    Leiro hol(mappaNyit(AT_FDCWD, !ut.empty() && ut[0] == '/' ? "/" : "."));
    if (!hol.nyitva()) {
        return rendszerHiba(errno);
    }
    for (int linkek = 0; !nevek.empty();) {
        const std::string nev = nevek.front();
        nevek.pop_front();
        const bool utolso = nevek.empty();
        if (!utolso) {
            if (Leiro mappa(mappaNyit(hol.fd(), nev)); mappa.nyitva()) {
                hol = std::move(mappa);
                continue;
            }
            if (errno != ELOOP && errno != ENOTDIR) {
                return rendszerHiba(errno);
            }
        }
        Leiro fajl(nevNyit(hol.fd(), nev, O_PATH));
        struct stat allapot {};
        if (!fajl.nyitva() && errno == ENOENT && utolso) {
            return vege(ki, hol, nev, Leiro());
        }
        if (!fajl.nyitva() || fstat(fajl.fd(), &allapot) != 0) {
            return rendszerHiba(errno);
        }
        if (!S_ISLNK(allapot.st_mode)) {
            return utolso ? vege(ki, hol, nev, std::move(fajl)) : rendszerHiba(ENOTDIR);
        }
        struct stat mappa {};
        if (++linkek > linkHatar) {
            return rendszerHiba(ELOOP);
        }
        if (fstat(hol.fd(), &mappa) != 0) {
            return rendszerHiba(errno);
        }
        if (Hiba hiba = linkKovetheto(mappa, allapot); hiba.kod) {
            return hiba;
        }
        ki.linkVezetett = ki.linkVezetett || utolso;
        if (procban(hol.fd())) {
            if (Hiba hiba = nyitottKovet(ki, hol, nev, utolso); hiba.kod || utolso) {
                return hiba;
            }
            continue;
        }
        std::string szoveg;
        if (const int hiba = linkOlvas(fajl.fd(), szoveg); hiba != 0 || szoveg.empty()) {
            return rendszerHiba(hiba != 0 ? hiba : ENOENT);
        }
        elejere(nevek, szoveg);
        if (szoveg[0] == '/') {
            hol = Leiro(mappaNyit(AT_FDCWD, "/"));
            if (!hol.nyitva()) {
                return rendszerHiba(errno);
            }
        }
    }
    return rendszerHiba(ENOENT);
}
