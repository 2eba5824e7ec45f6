// The link protections, by the rules of Linux's own.
#include "vedelem.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
    std::size_t eleje = 0;
    while (eleje < ut.size()) {
        const std::size_t vege = std::min(ut.find('/', eleje), ut.size());
        // The folder the name stands in, and the name, as the path has led so far.
        const std::string hol = eleje == 0 ? "." : ut.substr(0, eleje);
        const std::string bejegyzesUt = ut.substr(0, vege);
        const bool ures = vege == eleje;
        eleje = vege + 1;
        struct stat mappa {
        }, bejegyzes{};
        if (ures) {
            continue;
        }
        // A folder that is not there or cannot be passed is left for the open to report.
        if (stat(hol.c_str(), &mappa) != 0 || lstat(bejegyzesUt.c_str(), &bejegyzes) != 0) {
            break;
        }
        if (S_ISLNK(bejegyzes.st_mode)) {
            if (KiirasHiba hiba = linkKovetheto(mappa, bejegyzes); hiba.kod != 0) {
                return hiba;
            }
        }
    }
    return {};
}
