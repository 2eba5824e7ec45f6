// Fuzz target of the circle loader: the loaded list and the radius error must be exactly
// what reading the same bytes three numbers at a time yields, no circle in the list may
// have a radius that is not positive, and the listing must show exactly that list; the
// picture's reader, from the source buffer without a stream, must read the same list and
// meet the same radius error.
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beolvasas.h"
#include "fajlforras.h"
#include "feltolt.h"
#include "fuzz_seged.h"

namespace {

struct Rekord {
    double x;
    double y;
    double r;
};

struct Beolvasas {
    std::vector<Rekord> rekordok;
    bool sugarHiba = false;
};

// Plain stream extraction with the loader's rules: the three fields persist from record
// to record, and a radius that is not positive after a read is the error.
Beolvasas harmasavalKiolvasva(const std::string& fajlnev) {
    Beolvasas eredmeny;
    std::ifstream be(fajlnev);
    Rekord r{0, 0, 1};
    for (;;) {
        be >> r.x >> r.y >> r.r;
        if (r.r <= 0) {
            eredmeny.sugarHiba = true;
            return eredmeny;
        }
        if (!be) {
            return eredmeny;
        }
        eredmeny.rekordok.push_back(r);
    }
}

std::string listaja(const std::vector<Rekord>& rekordok) {
    std::ostringstream ki;
    ki << "A beolvasott korok (" << rekordok.size() << " darab):\n";
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        const Rekord& r = rekordok[i];
        ki << i + 1 << ". kor adatai: kp=(" << r.x << "," << r.y << ") r=" << r.r << "\n";
    }
    ki << "\n";
    return ki.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string& fajlnev = bajtokFajlba(reinterpret_cast<const char*>(adat), meret);
    const Beolvasas vart = harmasavalKiolvasva(fajlnev);

    std::vector<Kor> korok(3);
    bool sugarHiba = false;
    std::string kimenet;
    {
        KimenetElfogo elfogo;
        try {
            feltoltKor(korok, fajlnev);
        } catch (Kor::KorHiba hiba) {
            elvar(hiba == Kor::HibasSugar, "the radius error is HibasSugar");
            sugarHiba = true;
        }
        kimenet = elfogo.szoveg();
    }

    elvar(sugarHiba == vart.sugarHiba, "the radius error exactly when a radius is not positive");
    elvar(korok.size() == vart.rekordok.size(), "the records read, or those before the faulty one");
    for (std::size_t i = 0; i < korok.size(); ++i) {
        const Rekord& r = vart.rekordok[i];
        elvar(azonos(korok[i].getkp().x, r.x) && azonos(korok[i].getkp().y, r.y) &&
                  azonos(korok[i].getr(), r.r),
              "each circle as the stream read it");
        elvar(!(korok[i].getr() <= 0), "no listed circle has a radius that is not positive");
    }
    elvar(kimenet == (sugarHiba ? std::string() : listaja(vart.rekordok)),
          "the listing shows every circle, or nothing after the radius error");

    ForrasPuffer puffer(std::make_unique<FajlForras>(fajlnev));
    std::vector<Kor> kepKorei(3);
    OlvasasVege vege;
    bool kepHiba = false;
    try {
        elvar(!korokOlvas(kepKorei, puffer, vege), "the picture reads the file");
    } catch (Kor::KorHiba hiba) {
        elvar(hiba == Kor::HibasSugar, "the picture's radius error is HibasSugar");
        kepHiba = true;
    }
    elvar(kepHiba == vart.sugarHiba, "the picture meets the radius error where the loader does");
    elvar(kepKorei.size() == vart.rekordok.size(), "the picture reads as many circles");
    for (std::size_t i = 0; i < kepKorei.size(); ++i) {
        const Rekord& r = vart.rekordok[i];
        elvar(azonos(kepKorei[i].getkp().x, r.x) && azonos(kepKorei[i].getkp().y, r.y) &&
                  azonos(kepKorei[i].getr(), r.r),
              "the picture reads each circle as the stream read it");
    }
    return 0;
}
