// korok-rajz: draws a points file and a circles file, and the circle that holds every
// point, as an SVG picture.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "feltolt.h"
#include "megallas.h"
#include "rajz.h"

#ifndef KOROK_VERSION
#define KOROK_VERSION "ismeretlen"
#endif

namespace {

const char* const programNev = "korok-rajz";
const char* const hasznalat = "Hasznalat: korok-rajz [-o FAJL] PONTFAJL KORFAJL";

constexpr int sikerKod = 0;
constexpr int bemenetiHibaKod = 1;
constexpr int hasznalatiHibaKod = 2;

void sugoKiir() {
    std::cout << hasznalat << "\n"
              << "\n"
              << "A PONTFAJL pontjait es a KORFAJL koreit SVG kepen rajzolja meg, kiemelve az\n"
                 "elso kort, amelyik valamennyi pontot tartalmazza. Ha nincs ilyen kor, minden\n"
                 "korhoz megjeloli az elso pontot, amelyik kivul esik rajta. A fajlokat ugyanugy\n"
                 "olvassa, mint a korok program.\n"
              << "\n"
              << "  -o FAJL     a kepet a FAJL fajlba irja, egeszben vagy sehogy; enelkul a\n"
                 "              szabvanyos kimenetre\n"
              << "  --help      ez a leiras\n"
              << "  --version   a program valtozata\n"
              << "\n"
              << "Kilepesi kod: 0 siker, 1 bemeneti vagy kimeneti hiba, 2 hibas hasznalat.\n";
}

int hasznalatiHiba(const std::string& ok) {
    std::cerr << programNev << ": " << ok << ". " << hasznalat << " (reszletek: --help)\n";
    return hasznalatiHibaKod;
}

struct Parancs {
    std::vector<std::string> fajlok;
    std::string kimenet;  // empty: standard output
    bool sugo = false;
    bool valtozat = false;
};

// Returns an empty text when the arguments make sense, else the reason they do not.
std::string parancsErtelmez(int argc, char** argv, Parancs& p) {
    bool kapcsolok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (kapcsolok && arg == "--") {
            kapcsolok = false;
        } else if (kapcsolok && arg == "--help") {
            p.sugo = true;
        } else if (kapcsolok && arg == "--version") {
            p.valtozat = true;
        } else if (kapcsolok && arg == "-o") {
            if (i + 1 == argc) {
                return "a -o utan a kimeneti fajl neve kell";
            }
            p.kimenet = argv[++i];
            if (p.kimenet.empty()) {
                return "a kimeneti fajl neve ures";
            }
        } else if (kapcsolok && arg.size() > 1 && arg[0] == '-') {
            return "ismeretlen kapcsolo: " + arg;
        } else {
            p.fajlok.push_back(arg);
        }
    }
    if (!p.sugo && !p.valtozat && p.fajlok.size() != 2) {
        return "ket fajlnev kell, a pontoke es a koroke";
    }
    return "";
}

void bemenetiHiba(const std::string& uzenet) {
    std::cerr << programNev << ": " << uzenet << "\n";
}

// A file whose reading stopped before its end gets one warning line.
void megallasJelzes(const std::string& fajl, const OlvasasVege& vege) {
    if (vege.maradt) {
        std::cerr << programNev << ": " << megallasUzenet(fajl, vege) << "\n";
    }
}

// Reads both files by the console program's rules and reports each failed load with its
// words, naming the file, and each early stop.
bool beolvas(Feladvany& f) {
    bool rendben = true;
    try {
        pontokOlvas(f.pontok, f.pontFajl, &f.pontVege);
        megallasJelzes(f.pontFajl, f.pontVege);
    } catch (feltoltHiba) {
        bemenetiHiba(megnyitasiHiba(f.pontFajl));
        rendben = false;
    }
    try {
        korokOlvas(f.korok, f.korFajl, &f.korVege);
        megallasJelzes(f.korFajl, f.korVege);
    } catch (feltoltHiba) {
        bemenetiHiba(megnyitasiHiba(f.korFajl));
        rendben = false;
    } catch (Kor::KorHiba) {
        bemenetiHiba(sugarHiba(f.korFajl));
        rendben = false;
    }
    return rendben;
}

// Writes all of the bytes to the descriptor; false with errno set when that fails.
bool mindetIr(int fd, const std::string& tartalom) {
    std::size_t kesz = 0;
    while (kesz < tartalom.size()) {
        const ssize_t n = write(fd, tartalom.data() + kesz, tartalom.size() - kesz);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        kesz += static_cast<std::size_t>(n);
    }
    return true;
}

// The picture goes to a fresh file beside the target and replaces it only once it is
// written in full, so a failure never leaves half a picture under the target's name.
// Returns 0, or the errno of the step that failed.
int fajlbaIr(const std::string& nev, const std::string& tartalom) {
    std::string minta = nev + ".XXXXXX";
    const int fd = mkstemp(minta.data());
    if (fd < 0) {
        return errno;
    }
    // mkstemp makes the file for its owner only; a picture gets the usual permissions.
    const mode_t maszk = umask(0);
    umask(maszk);
    int hiba = 0;
    if (fchmod(fd, 0666 & ~maszk) != 0 || !mindetIr(fd, tartalom) || fsync(fd) != 0) {
        hiba = errno;
    }
    if (close(fd) != 0 && hiba == 0) {
        hiba = errno;
    }
    if (hiba == 0 && std::rename(minta.c_str(), nev.c_str()) != 0) {
        hiba = errno;
    }
    if (hiba != 0) {
        std::remove(minta.c_str());
    }
    return hiba;
}

int kimenetHiba(const std::string& mit, int hiba) {
    std::cerr << programNev << ": Nem sikerult " << mit << " irasa: " << std::strerror(hiba)
              << "\n";
    return bemenetiHibaKod;
}

}  // namespace

int main(int argc, char** argv) {
    Parancs parancs;
    const std::string ok = parancsErtelmez(argc, argv, parancs);
    if (!ok.empty()) {
        return hasznalatiHiba(ok);
    }
    if (parancs.sugo) {
        sugoKiir();
        return std::cout.flush() ? sikerKod : kimenetHiba("a kimenet", errno);
    }
    if (parancs.valtozat) {
        std::cout << programNev << " " << KOROK_VERSION << "\n";
        return std::cout.flush() ? sikerKod : kimenetHiba("a kimenet", errno);
    }

    Feladvany f;
    f.pontFajl = parancs.fajlok[0];
    f.korFajl = parancs.fajlok[1];
    if (!beolvas(f)) {
        return bemenetiHibaKod;
    }
    const std::string kep = rajz(f);

    if (!parancs.kimenet.empty()) {
        const int hiba = fajlbaIr(parancs.kimenet, kep);
        return hiba == 0 ? sikerKod : kimenetHiba("a(z) " + parancs.kimenet + " fajl", hiba);
    }
    if (!mindetIr(STDOUT_FILENO, kep)) {
        return kimenetHiba("a kimenet", errno);
    }
    return sikerKod;
}
