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
        // The lowest free descriptor, which is this one.
        const int uj = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (uj != fd) {
            if (uj >= 0) {
                close(uj);
            }
            return false;
        }
    }
    return true;
}
