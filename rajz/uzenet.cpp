// Names made safe for the terminal, and the reasons of input errors.
#include "uzenet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "utf8.h"

namespace {

void hexaIr(std::string& ki, unsigned char c) {
    const char* const jegyek = "0123456789abcdef";
    ki += "\\x";
    ki += jegyek[c >> 4];
    ki += jegyek[c & 0x0F];
}

void egyBajtIr(std::string& ki, unsigned char c) {
    switch (c) {
        case '\n':
            ki += "\\n";
            break;
        case '\t':
            ki += "\\t";
            break;
        case '\r':
            ki += "\\r";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                hexaIr(ki, c);
            } else {
                ki += static_cast<char>(c);
            }
    }
}

}  // namespace

std::string lathato(std::string_view szoveg) {
    std::string ki;
    ki.reserve(szoveg.size());
    std::size_t i = 0;
    while (i < szoveg.size()) {
        const std::size_t n = utf8Hossz(szoveg, i);
        // U+0080 to U+009F are controls too: a terminal may take U+009B for an escape.
        const bool c1 = n == 2 && static_cast<unsigned char>(szoveg[i]) == 0xC2 &&
                        static_cast<unsigned char>(szoveg[i + 1]) < 0xA0;
        // A single byte, ASCII or not UTF-8, is shown as egyBajtIr decides.
        if (n <= 1 || c1) {
            const std::size_t bajtok = n == 0 ? 1 : n;
            for (std::size_t j = 0; j < bajtok; ++j) {
                egyBajtIr(ki, static_cast<unsigned char>(szoveg[i + j]));
            }
            i += bajtok;
        } else {
            ki.append(szoveg.substr(i, n));
            i += n;
        }
    }
    return ki;
}

std::string bemenetHibaOka(const std::string& fajl) {
    // Not blocking, so that a FIFO with no writer gives no reason instead of a wait.
    const int fd = open(fajl.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::strerror(errno);
    }
    char puffer[65536];
    ssize_t n = 0;
    do {
        n = read(fd, puffer, sizeof puffer);
    } while (n > 0 || (n < 0 && errno == EINTR));
    const int hiba = n < 0 && errno != EAGAIN ? errno : 0;
    close(fd);
    return hiba != 0 ? std::strerror(hiba) : "ismeretlen ok";
}
