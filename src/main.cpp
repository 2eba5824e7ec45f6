// The console program: a fixed self-test of the point and circle types, then the task.
#include <ios>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "feltolt.h"
#include "feltoltsorok.h"
#include "kereses.h"
#include "kimenet.h"
#include "szamiras.h"
#include "valaszmondat.h"

void Teszt();
void Feladat();
bool LinKer(const std::vector<Kor>& k, const std::vector<Pont>& p, int& ind);
bool OptEldont(const Kor& k, const std::vector<Pont>& p);

// When standard output cannot be written (a full disk, a closed descriptor), the program
// still runs to its end, then says so on standard error and ends with status 1.
int main() {
    // Nothing here writes through C's stdio, so the standard streams need not keep in step
    // with it, and standard output gets a plain file buffer under the program's own.
    std::ios::sync_with_stdio(false);
    Kimenet kimenet;

    std::cout << "Tipus megvalositas I." << std::endl;
    Teszt();
    Feladat();

    // The last text may still wait in the buffer.
    if (const std::optional<std::string> hiba = kimenet.kiurit()) {
        std::cerr << "korok: Nem sikerult a kimenet irasa: " << *hiba << std::endl;
        return 1;
    }
    return 0;
}

namespace {

// Prints p1 as fields and through kiir, then moves it to (-1, 0) for the circle tests.
void pontTeszt(Pont& p1, const Pont& p2) {
    std::cout << "***** Pont teszteles\n";
    std::cout << "p1=(";
    szamKiir(std::cout, p1.x);
    std::cout << ",";
    szamKiir(std::cout, p1.y);
    std::cout << ")\n";
    std::cout << "p2=";
    p2.kiir();
    std::cout << std::endl;
    p1.setXY(-1, 0);
    std::cout << "p1=";
    p1.kiir();
    std::cout << std::endl;
    const Pont p3(0.1);
    std::cout << "p3=";
    p3.kiir();
    std::cout << std::endl;
}

void rajtaVanKiir(const Kor& k, const Pont& p) {
    if (k.rajtaVane(p)) {
        std::cout << "Rajta van\n";
    } else {
        std::cout << "Nincs rajta\n";
    }
}

// Every radius and factor here is positive, so the handler never runs; it is there because
// each of these steps may refuse one.
void korTeszt(const Pont& p1, const Pont& p2) {
    try {
        Kor k1;
        std::cout << "k1 ";
        k1.getkp().kiir();
        std::cout << " ";
        szamKiir(std::cout, k1.getr());
        std::cout << std::endl;
        Kor k2(1, 1, 5);
        std::cout << "k2 " << k2 << std::endl;
        Kor k3(p2, 1);
        std::cout << "k3 " << k3 << std::endl;
        rajtaVanKiir(k2, p1);
        rajtaVanKiir(k3, p1);

        std::cout << "\nOperatorok tesztelese:\n";
        k1 = k2 * 2;
        std::cout << "k1=k2*2\n";
        std::cout << "k1 " << k1 << std::endl;
        k2 *= 0.5;
        std::cout << "k2*=0.5\n";
        std::cout << "k2 " << k2 << std::endl;
        k1 = 3 * k2;
        std::cout << "k1=3*k2\n";
        std::cout << "k1 " << k1 << std::endl;
    } catch (Kor::KorHiba) {
        std::cout << "Negativ sugaru kort nem lehet letrehozni!\n";
    }
}

}  // namespace

void Teszt() {
    Pont p1;
    const Pont p2(1.2, -3.5);
    pontTeszt(p1, p2);

    std::cout << "\n***** Kor teszteles\n";
    korTeszt(p1, p2);

    // Growable arrays fill new elements with the default point and the default circle.
    std::vector<Pont> x;
    x.resize(5);
    const std::vector<Kor> y(100);
}

namespace {

// Reads one whitespace-delimited word. When the input has ended, or cannot be read, the
// name is empty, never the one read before, so a load cannot quietly reuse a file that the
// user did not name. A read error is raised by the stream, instead of only marking it bad,
// so that the stream keeps any other failure, such as memory running out on a long name,
// and that failure ends the program.
void fajlnevBeolvas(std::string& fajlnev) {
    try {
        std::cin.exceptions(std::ios_base::badbit);
        if (!(std::cin >> fajlnev)) {
            fajlnev.clear();
        }
    } catch (const std::ios_base::failure&) {
        fajlnev.clear();
    }
    std::cin.exceptions(std::ios_base::goodbit);
}

}  // namespace

void Feladat() {
    std::vector<Pont> p;
    std::vector<Kor> z;
    std::string fajlnev;

    bool l1 = true;
    try {
        std::cout << "Adja meg a pontokat tartalmazo fajl nevet:";
        fajlnevBeolvas(fajlnev);
        feltoltPont(p, fajlnev);
    } catch (feltoltHiba) {
        std::cout << megnyitasiHiba(fajlnev) << "\n";
        l1 = false;
    }

    bool l2 = true;
    try {
        std::cout << "Adja meg a koroket tartalmazo fajl nevet:";
        fajlnevBeolvas(fajlnev);
        feltoltKor(z, fajlnev);
    } catch (feltoltHiba) {
        std::cout << megnyitasiHiba(fajlnev) << "\n";
        l2 = false;
    } catch (Kor::KorHiba) {
        std::cout << sugarHiba(fajlnev) << "\n";
        l2 = false;
    }

    if (l1 && l2) {
        int ind = 0;
        const bool l = LinKer(z, p, ind);
        if (l) {
            std::cout << tartalmazoMondat(static_cast<std::size_t>(ind)) << "\n";
            std::cout << z[static_cast<std::size_t>(ind)] << std::endl;
        } else {
            // No line break: the text ends the program's output.
            std::cout << nincsKorMondat;
        }
    }
}

// Linear search: the first circle, in list order, that holds every point. ind receives
// the position of each circle examined, so after a match it holds the match's position.
bool LinKer(const std::vector<Kor>& k, const std::vector<Pont>& p, int& ind) {
    bool l = false;
    for (std::size_t i = 0; !l && i < k.size(); ++i) {
        l = OptEldont(k[i], p);
        ind = static_cast<int>(i);
    }
    return l;
}

// True when every point lies in k; stops at the first point outside.
bool OptEldont(const Kor& k, const std::vector<Pont>& p) {
    return elsoKulsoPont(k, p) == p.size();
}
