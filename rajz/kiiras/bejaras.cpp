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
#include <optional>

#include "alap.h"
#include "vedelem.h"

namespace {

// As many links as the kernel follows in one path before it says ELOOP.
constexpr int linkHatar = 40;

using Nevek = std::deque<std::string>;

// Opens one name in the folder, never following a link that stands there: by openat2, or
// where that is refused (an old kernel says ENOSYS, a sandbox may say EPERM), by openat,
// which does the same for a single name.
Eredmeny<Leiro> nevNyit(int hol, const std::string& nev, int jelzok) {
    open_how hogyan{};
    hogyan.flags = static_cast<decltype(hogyan.flags)>(jelzok | O_NOFOLLOW | O_CLOEXEC);
    hogyan.resolve = RESOLVE_NO_SYMLINKS;
    Eredmeny<Leiro> fd = nyitasEredmeny(
        static_cast<int>(syscall(SYS_openat2, hol, nev.c_str(), &hogyan, sizeof hogyan)));
    if (fd || (fd.hiba().kod != std::errc::function_not_supported &&
               fd.hiba().kod != std::errc::operation_not_permitted)) {
        return fd;
    }
    return nyitasEredmeny(openat(hol, nev.c_str(), jelzok | O_NOFOLLOW | O_CLOEXEC));
}

// A folder: for reading, so that it can be synced and its flags read, or as a handle where
// the process may only pass through it. Or why not (ELOOP or ENOTDIR for a link or
// something that is no folder).
Eredmeny<Leiro> mappaNyit(int hol, const std::string& nev) {
    Eredmeny<Leiro> fd = nevNyit(hol, nev, O_RDONLY | O_DIRECTORY);
    if (fd || fd.hiba().kod != std::errc::permission_denied) {
        return fd;
    }
    return nevNyit(hol, nev, O_PATH | O_DIRECTORY);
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

// The text of the link that the handle holds, or why it cannot be read.
Eredmeny<std::string> linkOlvas(int fd) {
    for (std::size_t meret = 256;; meret *= 2) {
        std::string szoveg(meret, '\0');
        const ssize_t n = readlinkat(fd, "", szoveg.data(), szoveg.size());
        if (n < 0) {
            return rendszerHiba(errno);
        }
        if (static_cast<std::size_t>(n) < meret) {
            szoveg.resize(static_cast<std::size_t>(n));
            return szoveg;
        }
    }
}

bool procban(int mappa) {
    struct statfs fs {};
    return fstatfs(mappa, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The process's own descriptor that the link nev of /proc in the folder stands for: the
// folder must be the process's own list of descriptors, the name a number. None where it
// is not one, or the folder cannot be told from another.
std::optional<int> sajatSzam(int mappa, const std::string& nev) {
    struct stat ez {};
    if (nev.empty() || nev.size() > 9 || nev.find_first_not_of("0123456789") != std::string::npos ||
        fstat(mappa, &ez) != 0) {
        return std::nullopt;
    }
    for (const char* sajat : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat st {};
        if (stat(sajat, &st) == 0 && azonos(st, ez)) {
            return std::atoi(nev.c_str());
        }
    }
    return std::nullopt;
}

// Whether a folder's open failed because what stands at the name is a link or no folder.
bool nemMappa(const std::error_code& kod) {
    return kod == std::errc::too_many_symbolic_link_levels || kod == std::errc::not_a_directory;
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
    Eredmeny<Leiro> olvashato = mappaNyit(cel.fd(), ".");
    hol = olvashato ? *std::move(olvashato) : std::move(cel);
    return {};
}

// Whether one more link may be followed from the folder held: within the walk's limit, and
// as the link protections allow for the folder that holds it.
Hiba linkEngedett(int linkek, const Leiro& hol, const struct stat& link) {
    if (linkek > linkHatar) {
        return rendszerHiba(ELOOP);
    }
    struct stat mappa {};
    if (fstat(hol.fd(), &mappa) != 0) {
        return rendszerHiba(errno);
    }
    return linkKovetheto(mappa, link);
}

// A link followed by its text: its names come before the names still to walk, from the
// root where the text begins there.
Hiba szovegKovet(Nevek& nevek, Leiro& hol, const Leiro& link) {
    const Eredmeny<std::string> szoveg = linkOlvas(link.fd());
    if (!szoveg) {
        return szoveg.hiba();
    }
    if (szoveg->empty()) {
        return rendszerHiba(ENOENT);
    }
    elejere(nevek, *szoveg);
    if ((*szoveg)[0] == '/') {
        Eredmeny<Leiro> gyoker = mappaNyit(AT_FDCWD, "/");
        if (!gyoker) {
            return gyoker.hiba();
        }
        hol = *std::move(gyoker);
    }
    return {};
}

}  // namespace

Hiba bejar(const std::string& ut, Bejart& ki) {
    Nevek nevek;
    elejere(nevek, ut);
    Eredmeny<Leiro> kezdet = mappaNyit(AT_FDCWD, !ut.empty() && ut[0] == '/' ? "/" : ".");
    if (!kezdet) {
        return kezdet.hiba();
    }
    Leiro hol = *std::move(kezdet);
    for (int linkek = 0; !nevek.empty();) {
        const std::string nev = nevek.front();
        nevek.pop_front();
        const bool utolso = nevek.empty();
        if (!utolso) {
            Eredmeny<Leiro> mappa = mappaNyit(hol.fd(), nev);
            if (mappa) {
                hol = *std::move(mappa);
                continue;
            }
            if (!nemMappa(mappa.hiba().kod)) {
                return mappa.hiba();
            }
        }
        Eredmeny<Leiro> nyitott = nevNyit(hol.fd(), nev, O_PATH);
        if (!nyitott && nyitott.hiba().kod == std::errc::no_such_file_or_directory && utolso) {
            return vege(ki, hol, nev, Leiro());
        }
        if (!nyitott) {
            return nyitott.hiba();
        }
        Leiro fajl = *std::move(nyitott);
        struct stat allapot {};
        if (fstat(fajl.fd(), &allapot) != 0) {
            return rendszerHiba(errno);
        }
        if (!S_ISLNK(allapot.st_mode)) {
            return utolso ? vege(ki, hol, nev, std::move(fajl)) : rendszerHiba(ENOTDIR);
        }
        if (Hiba hiba = linkEngedett(++linkek, hol, allapot); hiba.kod) {
            return hiba;
        }
        ki.linkVezetett = ki.linkVezetett || utolso;
        if (procban(hol.fd())) {
            if (Hiba hiba = nyitottKovet(ki, hol, nev, utolso); hiba.kod || utolso) {
                return hiba;
            }
            continue;
        }
        if (Hiba hiba = szovegKovet(nevek, hol, fajl); hiba.kod) {
            return hiba;
        }
    }
    return rendszerHiba(ENOENT);
}
