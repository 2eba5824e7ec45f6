// The standard descriptors held open, so that no file opened later becomes one of them.
#include "szabvanyos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "alap.h"
#include "kiiras.h"

namespace {

// Which of 0-2 the program holds in place of a closed one.
bool helyettes[STDERR_FILENO + 1] = {};

}  // namespace

bool szabvanyosLeirokNyit() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor, which is this one. Open the other way, so that it
        // still fails as a closed one does (EBADF) when it is read or written.
        const int uj = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (uj != fd) {
            if (uj >= 0) {
                close(uj);
            }
            return false;
        }
        helyettes[fd] = true;
    }
    return true;
}

bool helyettesLeiro(int fd) {
    return fd >= STDIN_FILENO && fd <= STDERR_FILENO && helyettes[fd];
}
