// The point and circle file loaders.
#include "feltolt.h"

#include <charconv>
#include <fstream>
#include <ios>
#include <iostream>

#include "szamolvaso.h"

namespace {

// Opens a loader's file; a name that cannot be opened is the loader error. The numbers
// are read by SzamOlvaso, which gives what the standard extraction gives, faster.
void megnyitas(std::ifstream& inp, const std::string& fname) {
    inp.imbue(olvasoLocale());
    inp.open(fname);
    if (inp.fail()) {
        throw hibasFajlnev;
    }
}

// Reads the file's records with beolvas. A name that opens but cannot be read as a file,
// such as a folder, or a read error on the way, would otherwise pass for data that simply
// ended: it is the loader error. The stream raises it, instead of only marking itself
// bad, so that it keeps any other failure that it meets, such as memory running out on a
// long number, and that failure ends the program.
template <class Beolvaso>
void olvas(std::ifstream& inp, Beolvaso beolvas) {
    try {
        inp.exceptions(std::ios_base::badbit);
        beolvas();
    } catch (const std::ios_base::failure&) {
        throw hibasFajlnev;
    }
}

void pontokKiir(const std::vector<Pont>& p) {
    std::cout << "A beolvasott pontok (" << p.size() << " darab):\n";
    for (const Pont& pont : p) {
        pont.kiir();
        std::cout << std::endl;
    }
}

void korokKiir(const std::vector<Kor>& k) {
    std::cout << "A beolvasott korok (" << k.size() << " darab):\n";
    for (std::size_t i = 0; i < k.size(); ++i) {
        // "12. " in one piece, then the circle's own line.
        char sorszam[24];
        char* p = std::to_chars(sorszam, sorszam + sizeof sorszam - 2, i + 1).ptr;
        *p++ = '.';
        *p++ = ' ';
        std::cout.write(sorszam, p - sorszam);
        std::cout << k[i];
    }
    std::cout << std::endl;
}

}  // namespace

void pontokOlvas(std::vector<Pont>& p, const std::string& fname) {
    std::ifstream inp;
    megnyitas(inp, fname);
    // Read aside first, so that a file that turns out unreadable leaves p as it was.
    std::vector<Pont> beolvasott;
    olvas(inp, [&inp, &beolvasott] {
        Pont t;
        while (inp >> t.x >> t.y) {
            beolvasott.push_back(t);
        }
    });
    p.swap(beolvasott);
    inp.close();
}

void korokOlvas(std::vector<Kor>& k, const std::string& fname) {
    std::ifstream inp;
    megnyitas(inp, fname);
    std::vector<Kor> beolvasott;
    try {
        olvas(inp, [&inp, &beolvasott] {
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
    inp.close();
}

std::string megnyitasiHiba(const std::string& fname) {
    return "Nem sikerult " + fname + " bemeneti fajl megnyitasa!";
}

// The text says negative also for a zero radius.
std::string sugarHiba(const std::string& fname) {
    return fname + " fajlban negativ sugaru kort talaltam!";
}

void feltoltPont(std::vector<Pont>& p, const std::string& fname) {
    pontokOlvas(p, fname);
    pontokKiir(p);
}

void feltoltKor(std::vector<Kor>& k, const std::string& fname) {
    korokOlvas(k, fname);
    korokKiir(k);
}
