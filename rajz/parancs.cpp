// The command line read by getopt_long, its errors in the program's words.
#include "parancs.h"

#include <getopt.h>

#include <cmath>
#include <sstream>
#include <system_error>
#include <utility>

#include "szamolvaso.h"
#include "uzenet.h"

namespace {

// The long options' values, beyond every character of the short ones.
enum : int { sugoKapcsolo = 256, valtozatKapcsolo, nezetKapcsolo };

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
        return optopt == nezetKapcsolo ? nezetKellUtana(arg) : nevKellUtana(arg);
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

// One number of the view, the whole text read as the console program reads a number of its
// files, and finite.
bool nezetSzam(const std::string& szoveg, double& ertek) {
    std::istringstream be(szoveg);
    be.imbue(olvasoLocale());
    return static_cast<bool>(be >> ertek) && be.peek() == std::char_traits<char>::eof() &&
           std::isfinite(ertek);
}

// The view's four numbers, XMIN,YMIN,XMAX,YMAX, when they make sense.
Eredmeny<Nezet> nezetErtelmez(const std::string& szoveg) {
    Nezet n;
    double* const szamok[] = {&n.xmin, &n.ymin, &n.xmax, &n.ymax};
    std::size_t eleje = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t vege = i < 3 ? szoveg.find(',', eleje) : szoveg.size();
        if (vege == std::string::npos ||
            !nezetSzam(szoveg.substr(eleje, vege - eleje), *szamok[i])) {
            return hasznalat(rosszNezet(lathato(szoveg)));
        }
        eleje = vege + 1;
    }
    if (!(n.xmin < n.xmax && n.ymin < n.ymax)) {
        return hasznalat(uresNezet(lathato(szoveg)));
    }
    return n;
}

}  // namespace

Eredmeny<Parancs> parancsErtelmez(int argc, char** argv) {
    Parancs p;
    static const option hosszuKapcsolok[] = {
        {"output", required_argument, nullptr, 'o'},
        {"help", no_argument, nullptr, sugoKapcsolo},
        {"version", no_argument, nullptr, valtozatKapcsolo},
        {"view", required_argument, nullptr, nezetKapcsolo},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;  // the reasons are ours, in the program's words
    int kapcsolo = 0;
    // -h is --help, as many users type it.
    while ((kapcsolo = getopt_long(argc, argv, ":ho:", hosszuKapcsolok, nullptr)) != -1) {
        switch (kapcsolo) {
            case 'o':
                p.kimenet = optarg;
                if (p.kimenet.empty()) {
                    return hasznalat(uresKimenetiNev);
                }
                break;
            case 'h':
            case sugoKapcsolo:
                p.sugo = true;
                break;
            case valtozatKapcsolo:
                p.valtozat = true;
                break;
            case nezetKapcsolo: {
                Eredmeny<Nezet> n = nezetErtelmez(optarg);
                if (!n) {
                    return n.hiba();
                }
                p.nezet = *n;
                break;
            }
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
