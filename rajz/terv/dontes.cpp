// The budget's decision.
#include "dontes.h"

#include <algorithm>

#include "suruseg.h"

namespace {

// Explained circles that keep their outline and evidence in vector beside the haze, at
// most: over 200,000 clustered points and 3,000 circles of which none holds them all, a
// hundred coloured outlines with their lines and numbers leave the density and the haze
// readable, while 250 already hide the cluster cores and 800 make a tangle of colours.
constexpr std::size_t legtobbVektorKor = 100;

}  // namespace

RetegDontes retegDontes(const Koltseg& k, std::size_t pontJelek, std::size_t korvonalak,
                        std::size_t kivulJelek, std::size_t nevBajt, std::size_t hoverBajt) {
    const std::size_t keret = k.keret() - std::min(k.keret(), k.alap(nevBajt));
    RetegDontes d;
    d.pontSuruseg = pontJelek > legtobbPontJel;
    const auto pontBajt = [&] {
        return d.pontSuruseg ? k.raszter() + durvaRacsMeret * durvaRacsMeret * k.durvaCella() +
                                   legtobbKiemeltPont * k.kiemeltPont()
                             : pontJelek * k.pontJel() + k.szoveg(hoverBajt);
    };
    const auto korvonal = [&] { return k.korvonal() + (d.pontSuruseg ? k.tok() : 0); };
    d.korKod = korvonalak > legtobbKorvonal ||
               pontBajt() + korvonalak * korvonal() + kivulJelek * k.kivulJel() > keret;
    if (!d.korKod) {
        return d;
    }
    // The haze's raster is paid for first; dots that leave it no room become a density.
    if (pontBajt() + k.raszter() > keret) {
        d.pontSuruseg = true;
    }
    const std::size_t maradt = keret - std::min(keret, pontBajt() + k.raszter());
    d.vektorKor = std::min(legtobbVektorKor, maradt / (korvonal() + k.kivulJel()));
    return d;
}
