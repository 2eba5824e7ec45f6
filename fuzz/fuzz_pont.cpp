// Fuzz target of the point loader: the loaded list must be exactly what plain pairwise
// stream extraction of the same bytes yields, and the listing must show exactly that list;
// the picture's reader, from the source buffer without a stream, must read the same list.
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

std::vector<Pont> parokKiolvasva(const std::string& fajlnev) {
    std::vector<Pont> pontok;
    std::ifstream be(fajlnev);
    double x = 0;
    double y = 0;
    while (be >> x >> y) {
        pontok.emplace_back(x, y);
    }
    return pontok;
}

std::string listaja(const std::vector<Pont>& pontok) {
    std::ostringstream ki;
    ki << "A beolvasott pontok (" << pontok.size() << " darab):\n";
    for (const Pont& p : pontok) {
        ki << "(" << p.x << "," << p.y << ")\n";
    }
    return ki.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string& fajlnev = bajtokFajlba(reinterpret_cast<const char*>(adat), meret);
    const std::vector<Pont> vart = parokKiolvasva(fajlnev);

    std::vector<Pont> pontok{Pont(42, 42)};
    std::string kimenet;
    {
        KimenetElfogo elfogo;
        feltoltPont(pontok, fajlnev);
        kimenet = elfogo.szoveg();
    }

    elvar(pontok.size() == vart.size(), "as many points as complete pairs");
    for (std::size_t i = 0; i < pontok.size(); ++i) {
        elvar(azonos(pontok[i].x, vart[i].x) && azonos(pontok[i].y, vart[i].y),
              "each point as the stream read it");
    }
    elvar(kimenet == listaja(vart), "the listing shows the count and every point");

    ForrasPuffer puffer(std::make_unique<FajlForras>(fajlnev));
    std::vector<Pont> kepPontjai{Pont(42, 42)};
    OlvasasVege vege;
    elvar(!pontokOlvas(kepPontjai, puffer, vege), "the picture reads the file");
    elvar(kepPontjai.size() == vart.size(), "the picture reads as many points");
    for (std::size_t i = 0; i < kepPontjai.size(); ++i) {
        elvar(azonos(kepPontjai[i].x, vart[i].x) && azonos(kepPontjai[i].y, vart[i].y),
              "the picture reads each point as the stream read it");
    }
    return 0;
}
