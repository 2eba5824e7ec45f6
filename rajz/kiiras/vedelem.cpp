// The link protections, by the rules of Linux's own.
#include "vedelem.h"

#include <unistd.h>

namespace {

bool vedettMappa(const struct stat& mappa) {
    return (mappa.st_mode & S_ISVTX) != 0 && (mappa.st_mode & S_IWOTH) != 0;
}

// Whose the entry may be without doubt: the process's user's or the folder's owner's.
bool megbizhato(const struct stat& mappa, const struct stat& bejegyzes) {
    return bejegyzes.st_uid == geteuid() || bejegyzes.st_uid == mappa.st_uid;
}

Hiba elutasitva(const char* mi) {
    Hiba hiba;
    hiba.kod = std::make_error_code(std::errc::permission_denied);
    hiba.mi = std::string(mi) +
              " mas felhasznaloe egy mindenki altal irhato, ragados mappaban; nem irok bele";
    return hiba;
}

}  // namespace

Hiba linkKovetheto(const struct stat& mappa, const struct stat& link) {
    if (vedettMappa(mappa) && !megbizhato(mappa, link)) {
        return elutasitva("a szimbolikus link");
    }
    return {};
}

Hiba irhatoOtt(const struct stat& mappa, const struct stat& fajl) {
    if (!S_ISFIFO(fajl.st_mode) && !S_ISREG(fajl.st_mode)) {
        return {};
    }
    if (vedettMappa(mappa) && !megbizhato(mappa, fajl)) {
        return elutasitva(S_ISFIFO(fajl.st_mode) ? "a cso" : "a fajl");
    }
    return {};
}
