// The point and circle file loaders.
#include "feltolt.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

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

// A name that opens but cannot be read as a file, such as a folder, or a read error on
// the way, would otherwise pass for data that simply ended.
void olvashatosagEllenorzes(const std::ifstream& inp) {
    if (inp.bad()) {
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
    std::ifstream inp;
    megnyitas(inp, fname);
    // Read aside first, so that a file that turns out unreadable leaves p as it was.
    std::vector<Pont> beolvasott;
    Pont t;
    while (inp >> t.x >> t.y) {
        beolvasott.push_back(t);
    }
    olvashatosagEllenorzes(inp);
    p.swap(beolvasott);
    inp.close();
}

void korokOlvas(std::vector<Kor>& k, const std::string& fname) {
    std::ifstream inp;
    megnyitas(inp, fname);
    std::vector<Kor> beolvasott;
    try {
        // One scratch circle for every record: a record cut short keeps the radius of the
        // one before, so it ends the data instead of raising the radius error.
        Kor tmp;
        while (inp >> tmp) {
            beolvasott.push_back(tmp);
        }
    } catch (Kor::KorHiba) {
        // The caller keeps the records before the faulty one, and gets the same error.
        k.swap(beolvasott);
        throw;
    }
    olvashatosagEllenorzes(inp);
    k.swap(beolvasott);
    inp.close();
}

// Composed in one piece: the number, its 20 digits at most, ". " and the circle's line.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k) {
    char sor[24 + korHossz];
    char* vege = std::to_chars(sor, sor + 22, sorszam).ptr;
    *vege++ = '.';
    *vege++ = ' ';
    vege = korIr(vege, k);
    ki.append(sor, static_cast<std::size_t>(vege - sor));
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
