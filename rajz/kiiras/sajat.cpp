// Which of the process's own descriptors a link of /proc stands for.
#include "sajat.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "szabvanyos.h"

namespace {

// Whether the descriptor is open for writing on the file of that state: never one that
// is held in place of a closed standard descriptor.
bool irhatoLeiro(int fd, const struct stat& fajl) {
    if (helyettesLeiro(fd)) {
        return false;
    }
    const int jelzok = fcntl(fd, F_GETFL);
    if (jelzok < 0 || (jelzok & O_PATH) != 0 || (jelzok & O_ACCMODE) == O_RDONLY) {
        return false;
    }
    struct stat allapot {};
    return fstat(fd, &allapot) == 0 && allapot.st_dev == fajl.st_dev &&
           allapot.st_ino == fajl.st_ino;
}

// Whether two descriptors share one open file (as dup and a shell's 2>&1 make them), so
// that writing either writes at the same place.
bool kozos(int egyik, int masik) {
    const pid_t en = getpid();
    return syscall(SYS_kcmp, en, en, KCMP_FILE, egyik, masik) == 0;
}

// The number that the name ends in, after its last slash, or -1: /dev/stdin, /dev/stdout
// and /dev/stderr stand for 0, 1 and 2.
int vegSzam(const std::string& nev) {
    const std::string veg = nev.substr(nev.rfind('/') + 1);
    if (veg == "stdin" || veg == "stdout" || veg == "stderr") {
        return veg == "stdin" ? 0 : veg == "stdout" ? 1 : 2;
    }
    if (veg.empty() || veg.size() > 9 || veg.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::atoi(veg.c_str());
}

// The process's open descriptors, as /proc lists them.
std::vector<int> leirok() {
    std::vector<int> ki;
    DIR* const mappa = opendir("/proc/self/fd");
    if (mappa == nullptr) {
        return ki;
    }
    while (const dirent* e = readdir(mappa)) {
        const int fd = vegSzam(e->d_name);
        if (fd >= 0 && fd != dirfd(mappa)) {
            ki.push_back(fd);
        }
    }
    closedir(mappa);
    return ki;
}

}  // namespace

bool zartLeiroNeve(const struct stat& fajl, const std::string& nev) {
    return helyettesFajl(fajl) && helyettesLeiro(vegSzam(nev));
}

int sajatLeiro(const struct stat& fajl, const std::string& nev) {
    if (zartLeiroNeve(fajl, nev)) {
        return -1;
    }
    if (const int szam = vegSzam(nev); szam >= 0 && irhatoLeiro(szam, fajl)) {
        return szam;
    }
    int talalt = -1;
    for (const int fd : leirok()) {
        if (!irhatoLeiro(fd, fajl)) {
            continue;
        }
        // Two that write at different places leave the choice open.
        if (talalt >= 0 && !kozos(talalt, fd)) {
            return -1;
        }
        if (talalt < 0) {
            talalt = fd;
        }
    }
    return talalt;
}
