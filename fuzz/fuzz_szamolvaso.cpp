// Fuzz target of the number reader: on any bytes, under any buffering, every extraction
// must store the standard extraction's value to the bit and leave the same state and the
// same next character. The first byte chooses the buffering and the way of reading, the
// rest is the file.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "fuzz_seged.h"
#include "szamolvaso_seged.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    if (meret == 0) {
        return 0;
    }
    const Pufferezes pufferezes = pufferezesek[adat[0] % std::size(pufferezesek)];
    const Olvasas olvasas = olvasasok[adat[0] / std::size(pufferezesek) % std::size(olvasasok)];
    const std::string& fajlnev = bajtokFajlba(reinterpret_cast<const char*>(adat) + 1, meret - 1);
    Ikerolvaso olvasok(fajlnev, pufferezes, olvasas);
    const std::string elteres = olvasok.elteres();
    if (!elteres.empty()) {
        std::fprintf(stderr, "%s\n", elteres.c_str());
    }
    elvar(elteres.empty(), "the number reader agrees with the standard extraction");
    return 0;
}
