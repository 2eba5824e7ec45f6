// The point and circle file loaders.
#include "feltolt.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <ios>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "fajlforras.h"
#include "szamolvaso.h"

namespace {

// Opens a loader's file; a name that cannot be opened is the loader error, and the
// system's reason goes to a caller that asks. The stream reads the file through forras,
// and its numbers are read by SzamOlvaso.
void megnyitas(std::ifstream& inp, const FajlForras& forras, int ok, OlvasasVege* vege) {
    inp.imbue(olvasoLocale());
    if (!forras.nyitva()) {
        if (vege != nullptr) {
            vege->ok = ok;
        }
        throw hibasFajlnev;
    }
}

// The system's reason for a read error: the stream's buffer raises it with the errno of
// the read that failed; any other failure leaves errno as that read set it.
int olvasasiOk(const std::ios_base::failure& hiba, int mentett) {
    return hiba.code().category() == std::system_category() ? hiba.code().value() : mentett;
}

// Reads the file's records with beolvas. A name that opens but cannot be read as a file,
// such as a folder, or a read error on the way, would otherwise pass for data that simply
// ended: it is the loader error. The stream raises it, instead of only marking itself
// bad, so that it keeps any other failure that it meets, such as memory running out on a
// long number, and that failure ends the program.
template <class Beolvaso>
void olvas(std::ifstream& inp, OlvasasVege* vege, Beolvaso beolvas) {
    try {
        inp.exceptions(std::ios_base::badbit);
        beolvas();
    } catch (const std::ios_base::failure& hiba) {
        const int mentett = errno;
        if (vege != nullptr) {
            vege->ok = olvasasiOk(hiba, mentett);
        }
        throw hibasFajlnev;
    }
}

// Puts a buffer of the number reader between the stream and its own for its lifetime, so
// that the numbers are read from its text at once: a HelyKoveto, which also tells where
// reading stopped, for a reader that asks, else a plain SzamPuffer.
template <class Puffer>
class Kozbe {
public:
    // The stream as a std::istream, whose rdbuf is the buffer it reads (a std::ifstream's
    // own rdbuf names its file buffer, whatever it reads).
    explicit Kozbe(std::istream& inp) : puffer_(*inp.rdbuf()), pufferrel_(inp, puffer_) {}

    Puffer& puffer() { return puffer_; }

private:
    Puffer puffer_;
    SzamPufferrel pufferrel_;
};

OlvasasVege olvasasVege(HelyKoveto& koveto) {
    const MegallasiHely m = koveto.megallas(OlvasasVege::olvasasVegeHossz);
    OlvasasVege v;
    v.maradt = m.van;
    v.sor = m.sor;
    v.oszlop = m.oszlop;
    v.szoveg = m.szoveg;
    v.beolvasott = m.beolvasott;
    v.csonka = m.csonka;
    return v;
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

// Reads the points of an open stream, as pontokOlvas says.
void pontokBeolvas(std::vector<Pont>& p, std::ifstream& inp, OlvasasVege* vege) {
    // Read aside first, so that a file that turns out unreadable leaves p as it was.
    std::vector<Pont> beolvasott;
    const auto pontok = [&inp, &beolvasott] {
        Pont t;
        while (inp >> t.x >> t.y) {
            beolvasott.push_back(t);
        }
    };
    if (vege == nullptr) {
        Kozbe<SzamPuffer> puffer(inp);
        olvas(inp, vege, pontok);
    } else {
        Kozbe<HelyKoveto> kovetes(inp);
        // Within the reading, as the word at the stop is read on to its end.
        olvas(inp, vege, [&] {
            pontok();
            *vege = olvasasVege(kovetes.puffer());
        });
    }
    p.swap(beolvasott);
}

// Reads the circles of an open stream, as korokOlvas says.
void korokBeolvas(std::vector<Kor>& k, std::ifstream& inp, OlvasasVege* vege) {
    std::vector<Kor> beolvasott;
    const auto korok = [&inp, &beolvasott] {
        // One scratch circle for every record: a record cut short keeps the radius of the
        // one before, so it ends the data instead of raising the radius error.
        Kor tmp;
        while (inp >> tmp) {
            beolvasott.push_back(tmp);
        }
    };
    try {
        if (vege == nullptr) {
            Kozbe<SzamPuffer> puffer(inp);
            olvas(inp, vege, korok);
        } else {
            Kozbe<HelyKoveto> kovetes(inp);
            olvas(inp, vege, [&] {
                korok();
                *vege = olvasasVege(kovetes.puffer());
            });
        }
    } catch (Kor::KorHiba) {
        // The caller keeps the records before the faulty one, and gets the same error.
        k.swap(beolvasott);
        throw;
    }
    k.swap(beolvasott);
}

}  // namespace

void pontokOlvas(std::vector<Pont>& p, const std::string& fname, OlvasasVege* vege) {
    errno = 0;
    FajlForras forras(fname);
    const int ok = errno;
    std::ifstream inp;
    megnyitas(inp, forras, ok, vege);
    inp.std::ios::rdbuf(&forras);
    pontokBeolvas(p, inp, vege);
}

void pontokOlvas(std::vector<Pont>& p, std::ifstream& inp, OlvasasVege& vege) {
    inp.imbue(olvasoLocale());
    pontokBeolvas(p, inp, &vege);
}

void korokOlvas(std::vector<Kor>& k, const std::string& fname, OlvasasVege* vege) {
    errno = 0;
    FajlForras forras(fname);
    const int ok = errno;
    std::ifstream inp;
    megnyitas(inp, forras, ok, vege);
    inp.std::ios::rdbuf(&forras);
    korokBeolvas(k, inp, vege);
}

void korokOlvas(std::vector<Kor>& k, std::ifstream& inp, OlvasasVege& vege) {
    inp.imbue(olvasoLocale());
    korokBeolvas(k, inp, &vege);
}

// The number, its 20 digits at most, and ". ", then the circle's line.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k) {
    char eleje[22];
    char* vege = std::to_chars(eleje, eleje + 20, sorszam).ptr;
    *vege++ = '.';
    *vege++ = ' ';
    ki.append(eleje, static_cast<std::size_t>(vege - eleje));
    korIr(ki, k);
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
