// The standard descriptors held open, so that no file opened later becomes one of them.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "kiiras.h"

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
    }
    return true;
}
