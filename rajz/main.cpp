// korok-rajz: draws a points file and a circles file, and the circle that holds every
// point, as an SVG picture.
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "feltolt.h"
#include "kiiras.h"
#include "leiropuffer.h"
#include "megallas.h"
#include "rajz.h"
#include "uzenet.h"

#ifndef KOROK_VERSION
#define KOROK_VERSION "ismeretlen"
#endif

namespace {

const char* const programNev = "korok-rajz";
const char* const hasznalat = "Hasznalat: korok-rajz [-o FAJL] PONTFAJL KORFAJL";

constexpr int sikerKod = 0;
// An input that cannot be read or holds a bad radius, or a picture that cannot be written.
constexpr int sikertelenKod = 1;
constexpr int hasznalatiHibaKod = 2;

void sugoKiir() {
    std::cout << hasznalat << "\n"
              << "\n"
              << "A PONTFAJL pontjait es a KORFAJL koreit SVG kepen rajzolja meg, kiemelve az\n"
                 "elso kort, amelyik valamennyi pontot tartalmazza. Ha nincs ilyen kor, minden\n"
                 "korhoz megjeloli az elso pontot, amelyik kivul esik rajta. A fajlokat ugyanugy\n"
                 "olvassa, mint a korok program.\n"
              << "\n"
              << "  -o FAJL, -oFAJL, --output FAJL, --output=FAJL\n"
                 "              a kepet a FAJL fajlba irja; enelkul, vagy ha a FAJL \"-\", a\n"
                 "              szabvanyos kimenetre. Uj fajlt egeszben vagy sehogy ir: a kesz\n"
                 "              kepet nevezi at a helyere; egyetlen nevu fajlt igy cserel le, a\n"
                 "              jogait megtartva, vagy ha ez nem lehet, helyben ir; tobb nevu\n"
                 "              fajlt, eszkozt es csovet helyben ir; a szimbolikus link altal\n"
                 "              mutatott fajlba ir; bemeneti fajlt nem ir felul\n"
              << "  --help      ez a leiras\n"
              << "  --version   a program valtozata\n"
              << "  --          a kapcsolok vege, utana minden szo fajlnev\n"
              << "\n"
              << "Kilepesi kod: 0 siker, 1 bemeneti vagy kimeneti hiba, 2 hibas hasznalat.\n";
}

int hasznalatiHiba(const std::string& ok) {
    std::cerr << programNev << ": " << ok << ". " << hasznalat << " (reszletek: --help)\n";
    return hasznalatiHibaKod;
}

struct Parancs {
    std::vector<std::string> fajlok;
    std::string kimenet = "-";
    bool sugo = false;
    bool valtozat = false;
};

// The long options' values, beyond every character of the short ones.
enum : int { sugoKapcsolo = 256, valtozatKapcsolo };

// Why getopt_long stopped at the option before optind.
std::string kapcsoloHiba(char** argv, int kapcsolo) {
    // The option is the word before optind; but when its value is missing, POSIX counts
    // optind past the end, and musl's reordering of the words puts the end's null there.
    int hol = optind - 1;
    if (argv[hol] == nullptr) {
        --hol;
    }
    const std::string arg = lathato(argv[hol]);
    if (kapcsolo == ':') {
        return "a " + arg + " utan a kimeneti fajl neve kell";
    }
    if (optopt >= sugoKapcsolo) {
        return "nem var erteket: " + arg;
    }
    // An unknown short option may stand inside a group of them.
    if (optopt != 0) {
        return "ismeretlen kapcsolo: -" + lathato(std::string(1, static_cast<char>(optopt)));
    }
    return "ismeretlen kapcsolo: " + arg;
}

// Returns an empty text when the arguments make sense, else the reason they do not.
std::string parancsErtelmez(int argc, char** argv, Parancs& p) {
    static const option hosszuKapcsolok[] = {
        {"output", required_argument, nullptr, 'o'},
        {"help", no_argument, nullptr, sugoKapcsolo},
        {"version", no_argument, nullptr, valtozatKapcsolo},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;  // the reasons are ours, in the program's words
    int kapcsolo = 0;
    while ((kapcsolo = getopt_long(argc, argv, ":o:", hosszuKapcsolok, nullptr)) != -1) {
        switch (kapcsolo) {
            case 'o':
                p.kimenet = optarg;
                if (p.kimenet.empty()) {
                    return "a kimeneti fajl neve ures";
                }
                break;
            case sugoKapcsolo:
                p.sugo = true;
                break;
            case valtozatKapcsolo:
                p.valtozat = true;
                break;
            default:
                return kapcsoloHiba(argv, kapcsolo);
        }
    }
    p.fajlok.assign(argv + optind, argv + argc);
    if (!p.sugo && !p.valtozat && p.fajlok.size() != 2) {
        return "ket fajlnev kell, a pontoke es a koroke";
    }
    return "";
}

void hibaKiir(const std::string& uzenet) {
    std::cerr << programNev << ": " << uzenet << "\n";
}

// The console program's message for a file that cannot be opened or read, and the
// system's reason why.
void bemenetiHiba(const std::string& fajl, int ok) {
    hibaKiir(megnyitasiHiba(lathato(fajl)) + " (" +
             (ok != 0 ? std::strerror(ok) : "ismeretlen ok") + ")");
}

// A file whose reading stopped before its end gets one warning line.
void megallasJelzes(const std::string& fajl, const OlvasasVege& vege) {
    if (vege.maradt) {
        hibaKiir(megallasUzenet(fajl, vege));
    }
}

// The output named on the command line could not be written; "-" is standard output. The
// writer's own reason follows the system's.
int kimenetHiba(const std::string& nev, const KiirasHiba& hiba) {
    const std::string mit = nev == "-" ? "a kimenet" : "a(z) " + lathato(nev) + " fajl";
    hibaKiir("Nem sikerult " + mit + " irasa: " + std::strerror(hiba.kod) +
             (hiba.ok.empty() ? "" : " (" + hiba.ok + ")"));
    return sikertelenKod;
}

int kimenetHiba(const std::string& nev, int hiba) {
    KiirasHiba k;
    k.kod = hiba;
    return kimenetHiba(nev, k);
}

// Opens an input once, as the console program's loaders open it, and reads it with
// betolt by their rules: an input that is the target, by the descriptor it is read from,
// is refused before it is read; a failed load is reported in the loaders' words with the
// system's reason, a bad radius with its own, and an early stop with its warning.
template <class Betolto>
bool bemenetOlvas(const std::string& fajl, const std::string& kimenet, const Cel& cel,
                  OlvasasVege& vege, Betolto betolt) {
    const int fd = open(fajl.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        bemenetiHiba(fajl, errno);
        return false;
    }
    // The buffer owns the descriptor from here and closes it.
    LeiroPuffer puffer(fd);
    struct stat allapot {};
    if (fstat(fd, &allapot) == 0 && ugyanaz(cel, allapot)) {
        hibaKiir("A(z) " + lathato(kimenet) + " kimenet ugyanaz a fajl, mint a(z) " +
                 lathato(fajl) + " bemenet; nem irom felul");
        return false;
    }
    // A file stream, as the circle's record input takes one, reading that buffer.
    std::ifstream be;
    be.std::ios::rdbuf(&puffer);
    try {
        betolt(be, vege);
        megallasJelzes(fajl, vege);
    } catch (feltoltHiba) {
        bemenetiHiba(fajl, vege.ok);
        return false;
    } catch (Kor::KorHiba) {
        hibaKiir(sugarHiba(lathato(fajl)));
        return false;
    }
    return true;
}

// Reads both files, each once, and reports what went wrong with each.
bool beolvas(Feladvany& f, const std::string& kimenet, const Cel& cel) {
    const bool pontok = bemenetOlvas(
        f.pontFajl, kimenet, cel, f.pontVege,
        [&f](std::ifstream& be, OlvasasVege& vege) { pontokOlvas(f.pontok, be, vege); });
    const bool korok =
        bemenetOlvas(f.korFajl, kimenet, cel, f.korVege,
                     [&f](std::ifstream& be, OlvasasVege& vege) { korokOlvas(f.korok, be, vege); });
    return pontok && korok;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed standard descriptor would be the number that the target gets, and a warning
    // written to it would land in the picture.
    if (!szabvanyosLeirokNyit()) {
        return sikertelenKod;
    }
    Parancs parancs;
    const std::string ok = parancsErtelmez(argc, argv, parancs);
    if (!ok.empty()) {
        return hasznalatiHiba(ok);
    }
    if (parancs.sugo) {
        sugoKiir();
        return std::cout.flush() ? sikerKod : kimenetHiba("-", errno);
    }
    if (parancs.valtozat) {
        std::cout << programNev << " " << KOROK_VERSION << "\n";
        return std::cout.flush() ? sikerKod : kimenetHiba("-", errno);
    }

    // The target is decided before anything is read, so that a target that cannot take
    // the picture costs no reading, and every input can be compared with it.
    Cel cel;
    if (const KiirasHiba hiba = celKeres(parancs.kimenet, cel); hiba.kod != 0) {
        return kimenetHiba(parancs.kimenet, hiba);
    }
    cel.jelez = [&parancs](const std::string& mit) {
        hibaKiir("a(z) " + lathato(parancs.kimenet) + " fajl: " + mit);
    };
    Feladvany f;
    f.pontFajl = parancs.fajlok[0];
    f.korFajl = parancs.fajlok[1];
    if (!beolvas(f, parancs.kimenet, cel)) {
        return sikertelenKod;
    }
    const KiirasHiba hiba = kepIr(cel, rajz(f));
    return hiba.kod == 0 ? sikerKod : kimenetHiba(parancs.kimenet, hiba);
}
