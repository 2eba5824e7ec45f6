// Whether one of the process's own descriptors can be written where it writes.
#include "sajat.h"

#include <fcntl.h>

#include "alap.h"
#include "szabvanyos.h"

bool irhatoLeiro(int fd, const struct stat& fajl) {
    if (fd < 0 || helyettesLeiro(fd)) {
        return false;
    }
    const int jelzok = fcntl(fd, F_GETFL);
    if (jelzok < 0 || (jelzok & O_PATH) != 0 || (jelzok & O_ACCMODE) == O_RDONLY) {
        return false;
    }
    struct stat allapot {};
    return fstat(fd, &allapot) == 0 && azonos(allapot, fajl);
}
