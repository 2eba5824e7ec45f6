// The picture's writing in the web build: to standard output only. Writing a file as a
// careful editor saves one needs Linux's descriptors and file systems (rajz/kiiras/),
// which neither a browser nor node's file system emulation give; a name given with -o is
// refused, before anything is read, as a target the picture cannot go to.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "kiiras.h"

Cel::~Cel() = default;

// Neither a browser's nor node's emulated process has closed standard descriptors to hold.
bool szabvanyosLeirokNyit() {
    return true;
}

Hiba celKeres(const std::string& nev, Cel& cel) {
    if (nev != "-") {
        return {std::make_error_code(std::errc::not_supported), {}};
    }
    cel.fajta = CelFajta::szabvanyosKimenet;
    return {};
}

bool ugyanaz(const Cel&, const struct stat&) {
    return false;
}

Hiba kepIr(Cel&, const std::string& tartalom) {
    std::size_t kesz = 0;
    while (kesz < tartalom.size()) {
        const ssize_t n = write(STDOUT_FILENO, tartalom.data() + kesz, tartalom.size() - kesz);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return {std::error_code(n < 0 ? errno : EIO, std::generic_category()), {}};
        }
        kesz += static_cast<std::size_t>(n);
    }
    return {};
}
