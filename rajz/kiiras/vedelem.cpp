// The link protections, by the rules of Linux's own.
#include "vedelem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "alap.h"

namespace {

bool vedettMappa(const struct stat& mappa) {
    return (mappa.st_mode & S_ISVTX) != 0 && (mappa.st_mode & S_IWOTH) != 0;
}

// Whose the entry may be without doubt: the process's user's or the folder's owner's.
bool megbizhato(const struct stat& mappa, const struct stat& bejegyzes) {
    return bejegyzes.st_uid == geteuid() || bejegyzes.st_uid == mappa.st_uid;
}

KiirasHiba elutasitva(const char* mi) {
    KiirasHiba hiba;
    hiba.kod = EACCES;
    hiba.ok = std::string(mi) +
              " mas felhasznaloe egy mindenki altal irhato, ragados mappaban; nem irok bele";
    return hiba;
}

}  // namespace

KiirasHiba linkKovetheto(const struct stat& mappa, const struct stat& link) {
    if (vedettMappa(mappa) && !megbizhato(mappa, link)) {
        return elutasitva("a szimbolikus link");
    }
    return {};
}

KiirasHiba irhatoOtt(const struct stat& mappa, const struct stat& fajl) {
    if (!S_ISFIFO(fajl.st_mode) && !S_ISREG(fajl.st_mode)) {
        return {};
    }
    if (vedettMappa(mappa) && !megbizhato(mappa, fajl)) {
        return elutasitva(S_ISFIFO(fajl.st_mode) ? "a cso" : "a fajl");
    }
    return {};
}

KiirasHiba mappaKovetheto(const std::string& ut) {
    int hol = open(!ut.empty() && ut[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    KiirasHiba hiba;
    std::size_t eleje = 0;
    while (hol >= 0 && hiba.kod == 0 && eleje < ut.size()) {
        const std::size_t vege = std::min(ut.find('/', eleje), ut.size());
        const std::string nev = ut.substr(eleje, vege - eleje);
        eleje = vege + 1;
        struct stat mappa {
        }, bejegyzes{};
        if (nev.empty() || fstat(hol, &mappa) != 0 ||
            fstatat(hol, nev.c_str(), &bejegyzes, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISLNK(bejegyzes.st_mode)) {
            hiba = linkKovetheto(mappa, bejegyzes);
        }
        // A folder that cannot be passed is left for the open to report.
        const int kovetkezo = openat(hol, nev.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        lezar(hol);
        hol = kovetkezo;
    }
    lezar(hol);
    return hiba;
}
