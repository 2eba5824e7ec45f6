// The console program's point and circle file loaders.
#include "feltolt.h"

#include <fstream>
#include <ios>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fajlforras.h"
#include "feltoltsorok.h"
#include "szamolvaso.h"

namespace {

// Reads the file's records with beolvas, from a stream that reads the file through one
// ForrasPuffer, whose text the stream's number reader reads at once. A name that cannot
// be opened is the loader error; so is a name that opens but cannot be read as a file,
// such as a folder, or a read error on the way, which would otherwise pass for data that
// simply ended. The stream raises it, instead of only marking itself bad, so that it keeps
// any other failure that it meets, such as memory running out on a long number, and that
// failure ends the program.
template <class Beolvaso>
void fajlbolOlvas(const std::string& fname, Beolvaso beolvas) {
    auto fajl = std::make_unique<FajlForras>(fname);
    if (!fajl->nyitva()) {
        throw hibasFajlnev;
    }
    ForrasPuffer puffer(std::move(fajl));
    std::ifstream inp;
    inp.imbue(olvasoLocale(puffer));
    inp.std::ios::rdbuf(&puffer);
    try {
        inp.exceptions(std::ios_base::badbit);
        beolvas(inp);
    } catch (const std::ios_base::failure&) {
        throw hibasFajlnev;
    }
}

// Ends a composed line and hands it to standard output in one piece; the line break and
// the flush are what std::endl does.
void sorKiir(std::string& sor) {
    sor += '\n';
    std::cout.write(sor.data(), static_cast<std::streamsize>(sor.size()));
    std::cout.flush();
}

// One buffer serves every line of a listing.
void pontokKiir(const std::vector<Pont>& p) {
    std::cout << "A beolvasott pontok (" << p.size() << " darab):\n";
    std::string sor;
    for (const Pont& pont : p) {
        sor.clear();
        pontIr(sor, pont);
        sorKiir(sor);
    }
}

void korokKiir(const std::vector<Kor>& k) {
    std::cout << "A beolvasott korok (" << k.size() << " darab):\n";
    std::string sor;
    for (std::size_t i = 0; i < k.size(); ++i) {
        sor.clear();
        korListaSor(sor, i + 1, k[i]);
        sorKiir(sor);
    }
    std::cout << std::endl;
}

}  // namespace

void pontokOlvas(std::vector<Pont>& p, const std::string& fname) {
    // Read aside first, so that a file that turns out unreadable leaves p as it was.
    std::vector<Pont> beolvasott;
    fajlbolOlvas(fname, [&beolvasott](std::ifstream& inp) {
        Pont t;
        while (inp >> t.x >> t.y) {
            beolvasott.push_back(t);
        }
    });
    p.swap(beolvasott);
}

void korokOlvas(std::vector<Kor>& k, const std::string& fname) {
    std::vector<Kor> beolvasott;
    try {
        fajlbolOlvas(fname, [&beolvasott](std::ifstream& inp) {
            // One scratch circle for every record: a record cut short keeps the radius of
            // the one before, so it ends the data instead of raising the radius error.
            Kor tmp;
            while (inp >> tmp) {
                beolvasott.push_back(tmp);
            }
        });
    } catch (Kor::KorHiba) {
        // The caller keeps the records before the faulty one, and gets the same error.
        k.swap(beolvasott);
        throw;
    }
    k.swap(beolvasott);
}

void feltoltPont(std::vector<Pont>& p, const std::string& fname) {
    pontokOlvas(p, fname);
    pontokKiir(p);
}

void feltoltKor(std::vector<Kor>& k, const std::string& fname) {
    korokOlvas(k, fname);
    korokKiir(k);
}
