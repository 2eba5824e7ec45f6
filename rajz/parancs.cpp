// The command line read by getopt_long, its errors in the program's words.
#include "parancs.h"

#include <getopt.h>

#include <system_error>
#include <utility>

#include "uzenet.h"

namespace {

// The long options' values, beyond every character of the short ones.
enum : int { sugoKapcsolo = 256, valtozatKapcsolo };

// A command line that makes no sense, and why.
Hiba hasznalat(std::string ok) {
    return {std::make_error_code(std::errc::invalid_argument), std::move(ok)};
}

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
        return nevKellUtana(arg);
    }
    if (optopt >= sugoKapcsolo) {
        return nemVarErteket(arg);
    }
    // An unknown short option may stand inside a group of them.
    if (optopt != 0) {
        return ismeretlenKapcsolo("-" + lathato(std::string(1, static_cast<char>(optopt))));
    }
    return ismeretlenKapcsolo(arg);
}

}  // namespace

Eredmeny<Parancs> parancsErtelmez(int argc, char** argv) {
    Parancs p;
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
                    return hasznalat(uresKimenetiNev);
                }
                break;
            case sugoKapcsolo:
                p.sugo = true;
                break;
            case valtozatKapcsolo:
                p.valtozat = true;
                break;
            default:
                return hasznalat(kapcsoloHiba(argv, kapcsolo));
        }
    }
    p.fajlok.assign(argv + optind, argv + argc);
    if (!p.sugo && !p.valtozat && p.fajlok.size() != 2) {
        return hasznalat(ketFajlKell);
    }
    return p;
}
