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

#include "szamolvaso.h"

namespace {

// Opens a loader's file; a name that cannot be opened is the loader error, and the
// system's reason goes to a caller that asks. The numbers are read by SzamOlvaso, which
// gives what the standard extraction gives, faster.
void megnyitas(std::ifstream& inp, const std::string& fname, OlvasasVege* vege) {
    inp.imbue(olvasoLocale());
    errno = 0;
    inp.open(fname);
    if (inp.fail()) {
        if (vege != nullptr) {
            vege->ok = errno;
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

// White space as the extraction skips it in the classic locale.
bool feher(std::streambuf::int_type c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The word that starts at kezdet, up to white space or the end, at most
// olvasasVegeHossz bytes of it.
void szoOlvas(std::streambuf& buf, std::streamoff kezdet, OlvasasVege& vege) {
    using jel = std::streambuf::traits_type;
    buf.pubseekpos(kezdet, std::ios_base::in);
    for (std::streambuf::int_type c = buf.sgetc(); c != jel::eof() && !feher(c); c = buf.snextc()) {
        if (vege.szoveg.size() == OlvasasVege::olvasasVegeHossz) {
            vege.csonka = true;
            return;
        }
        vege.szoveg.push_back(jel::to_char_type(c));
    }
}

// Where the numbers of a file ended. The stream stands at the first byte that no number
// could take, or at the end; when anything but white space follows, the file is read
// again from its start up to there, to count the lines and to find where the word there
// begins. Only a reader that asks pays for this.
OlvasasVege olvasasVegeKeres(std::ifstream& inp) {
    using jel = std::streambuf::traits_type;
    OlvasasVege vege;
    inp.clear();
    // The buffer that the stream reads: its own, or one that the caller gave it.
    std::streambuf& buf = *static_cast<std::istream&>(inp).rdbuf();
    std::streamoff elso = buf.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (elso < 0) {
        return vege;
    }
    std::streambuf::int_type c = buf.sgetc();
    for (; c != jel::eof() && feher(c); c = buf.snextc()) {
        ++elso;
    }
    if (c == jel::eof() || buf.pubseekpos(0, std::ios_base::in) != 0) {
        return vege;
    }
    std::size_t sor = 1;
    std::streamoff sorEleje = 0;
    std::streamoff szoEleje = 0;
    for (std::streamoff i = 0; i < elso; ++i) {
        const std::streambuf::int_type b = buf.sbumpc();
        if (b == jel::eof()) {
            return vege;  // shorter than it was a moment ago
        }
        if (b == '\n') {
            ++sor;
            sorEleje = i + 1;
        }
        if (feher(b)) {
            szoEleje = i + 1;
        }
    }
    vege.maradt = true;
    vege.sor = sor;
    vege.oszlop = static_cast<std::size_t>(szoEleje - sorEleje) + 1;
    szoOlvas(buf, szoEleje, vege);
    return vege;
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
    olvas(inp, vege, [&inp, &beolvasott] {
        Pont t;
        while (inp >> t.x >> t.y) {
            beolvasott.push_back(t);
        }
    });
    if (vege != nullptr) {
        *vege = olvasasVegeKeres(inp);
    }
    p.swap(beolvasott);
}

// Reads the circles of an open stream, as korokOlvas says.
void korokBeolvas(std::vector<Kor>& k, std::ifstream& inp, OlvasasVege* vege) {
    std::vector<Kor> beolvasott;
    try {
        olvas(inp, vege, [&inp, &beolvasott] {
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
    if (vege != nullptr) {
        *vege = olvasasVegeKeres(inp);
    }
    k.swap(beolvasott);
}

}  // namespace

void pontokOlvas(std::vector<Pont>& p, const std::string& fname, OlvasasVege* vege) {
    std::ifstream inp;
    megnyitas(inp, fname, vege);
    pontokBeolvas(p, inp, vege);
    inp.close();
}

void pontokOlvas(std::vector<Pont>& p, std::ifstream& inp, OlvasasVege& vege) {
    inp.imbue(olvasoLocale());
    pontokBeolvas(p, inp, &vege);
}

void korokOlvas(std::vector<Kor>& k, const std::string& fname, OlvasasVege* vege) {
    std::ifstream inp;
    megnyitas(inp, fname, vege);
    korokBeolvas(k, inp, vege);
    inp.close();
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
