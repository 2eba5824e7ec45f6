// korok-rajz: draws a points file and a circles file, and the circle that holds every
// point, as an SVG picture.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "beolvasas.h"
#include "feltoltsorok.h"
#include "hiba.h"
#include "kiiras.h"
#include "leiroforras.h"
#include "parancs.h"
#include "rajz.h"
#include "uzenet.h"

#ifndef KOROK_VERSION
#define KOROK_VERSION "ismeretlen"
#endif

namespace {

// The errno of the call that just failed, as an error with no words of the program's.
Hiba errnoHiba() {
    return {std::error_code(errno, std::generic_category()), {}};
}

// Opens an input once, as the console program's loaders open it, and reads it with
// betolt by their rules: an input that is the target, by the descriptor it is read from,
// is refused before it is read; a failed load is reported in the loaders' words with the
// system's reason, a bad radius with its own, and an early stop with its warning. A regular
// file's size is passed on, so that its list is made room for at once.
template <class Betolto>
bool bemenetOlvas(const std::string& fajl, const std::string& kimenet, const Cel& cel,
                  OlvasasVege& vege, Betolto betolt) {
    const int fd = open(fajl.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        bemenetiHiba(fajl, errnoHiba().kod);
        return false;
    }
    // The source owns the descriptor from here and closes it; the buffer owns the source.
    ForrasPuffer puffer(std::make_unique<LeiroForras>(fd));
    struct stat allapot {};
    if (fstat(fd, &allapot) == 0 && ugyanaz(cel, allapot)) {
        ugyanazAFajl(kimenet, fajl);
        return false;
    }
    const std::size_t meret =
        S_ISREG(allapot.st_mode) ? static_cast<std::size_t>(allapot.st_size) : 0;
    try {
        if (const std::error_code hiba = betolt(puffer, vege, meret)) {
            bemenetiHiba(fajl, hiba);
            return false;
        }
        megallasJelzes(fajl, vege);
    } catch (Kor::KorHiba) {
        hibaKiir(sugarHiba(lathato(fajl)));
        return false;
    }
    return true;
}

// Reads both files, each once, and reports what went wrong with each.
bool beolvas(Feladvany& f, const std::string& kimenet, const Cel& cel) {
    const bool pontok = bemenetOlvas(f.pontFajl, kimenet, cel, f.pontVege,
                                     [&f](ForrasPuffer& be, OlvasasVege& vege, std::size_t meret) {
                                         return pontokOlvas(f.pontok, be, vege, meret);
                                     });
    const bool korok = bemenetOlvas(f.korFajl, kimenet, cel, f.korVege,
                                    [&f](ForrasPuffer& be, OlvasasVege& vege, std::size_t meret) {
                                        return korokOlvas(f.korok, be, vege, meret);
                                    });
    return pontok && korok;
}

}  // namespace

// Memory running out ends the program through the runtime's terminate: an abnormal end,
// never taken for an input that could not be read.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // A closed standard descriptor would be the number that the target gets, and a warning
    // written to it would land in the picture.
    if (!szabvanyosLeirokNyit()) {
        return sikertelenKod;
    }
    const Eredmeny<Parancs> ertelmezett = parancsErtelmez(argc, argv);
    if (!ertelmezett) {
        return hasznalatiHiba(ertelmezett.hiba().mi);
    }
    const Parancs& parancs = *ertelmezett;
    if (parancs.sugo) {
        sugoKiir();
        return std::cout.flush() ? sikerKod : kimenetHiba("-", errnoHiba());
    }
    if (parancs.valtozat) {
        std::cout << programNev << " " << KOROK_VERSION << "\n";
        return std::cout.flush() ? sikerKod : kimenetHiba("-", errnoHiba());
    }

    // The target is decided before anything is read, so that a target that cannot take
    // the picture costs no reading, and every input can be compared with it.
    Cel cel;
    if (const Hiba hiba = celKeres(parancs.kimenet, cel); hiba.kod) {
        return kimenetHiba(parancs.kimenet, hiba);
    }
    cel.jelez = [&parancs](const std::string& mit) { celJelzes(parancs.kimenet, mit); };
    Feladvany f;
    f.pontFajl = parancs.fajlok[0];
    f.korFajl = parancs.fajlok[1];
    f.nezet = parancs.nezet;
    if (!beolvas(f, parancs.kimenet, cel)) {
        return sikertelenKod;
    }
    const Eredmeny<std::string> kep = rajz(f);
    if (!kep) {
        return kepHiba(kep.hiba());
    }
    const Hiba hiba = kepIr(cel, *kep);
    return hiba.kod ? kimenetHiba(parancs.kimenet, hiba) : sikerKod;
}
