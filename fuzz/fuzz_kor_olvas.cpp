// Fuzz target of the circle record input: record after record, the circle must hold what
// plain extraction of three numbers stores, the stream must end in the same state, and
// HibasSugar must be thrown exactly when the radius then held is not positive.
#include <cstdint>
#include <fstream>
#include <string>

#include "Kor.h"
#include "fuzz_seged.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string& fajlnev = bajtokFajlba(reinterpret_cast<const char*>(adat), meret);
    std::ifstream be(fajlnev);
    std::ifstream mintaBe(fajlnev);
    Kor k;
    double x = 0;
    double y = 0;
    double r = 1;
    for (;;) {
        bool dobott = false;
        try {
            be >> k;
        } catch (Kor::KorHiba hiba) {
            elvar(hiba == Kor::HibasSugar, "the radius error is HibasSugar");
            dobott = true;
        }
        mintaBe >> x >> y >> r;
        elvar(azonos(k.getkp().x, x) && azonos(k.getkp().y, y) && azonos(k.getr(), r),
              "the circle holds what the extraction stored");
        elvar(be.rdstate() == mintaBe.rdstate(), "the stream ends in the same state");
        elvar(dobott == (r <= 0), "HibasSugar exactly when the radius is not positive");
        if (dobott || !be) {
            return 0;
        }
    }
}
