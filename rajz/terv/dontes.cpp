// The byte budget's decision.
#include "dontes.h"

#include <algorithm>

#include "raszter.h"
#include "suruseg.h"

namespace {

// The SVG's bytes by kind of mark, measured on pictures with coordinates of six digits
// and rounded up: the budget that keeps a picture within kepKeret.
constexpr std::size_t alapBajt = 20000;    // frame, ticks, key, caption, answer, smallest circle
constexpr std::size_t pontJelBajt = 95;    // a titled dot
constexpr std::size_t korvonalBajt = 330;  // a titled outline, its centre cross, its number
constexpr std::size_t tokBajt = 50;        // its white casing over the density: two arcs
// The coarse hover cells, each at most a titled <rect>.
constexpr std::size_t durvaRacsBajt = durvaRacsMeret * durvaRacsMeret * 170;
// Explained circles that keep their outline and evidence in vector beside the haze, at
// most: over 200,000 clustered points and 3,000 circles of which none holds them all, a
// hundred coloured outlines with their lines and numbers leave the density and the haze
// readable, while 250 already hide the cluster cores and 800 make a tangle of colours.
constexpr std::size_t legtobbVektorKor = 100;
constexpr std::size_t kiemeltBajt = legtobbKiemeltPont * kiemeltPontBajt;

}  // namespace

RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt, std::size_t hoverBajt) {
    // A name is written whole twice (title and caption's hover), escaped at worst fivefold.
    const std::size_t kotott = std::min(kepKeret, alapBajt + 10 * nevBajt);
    const std::size_t keret = kepKeret - kotott;
    RetegDontes d;
    d.pontSuruseg = pontJelek > legtobbPontJel;
    const auto pontBajt = [&] {
        return d.pontSuruseg ? raszterBajt + durvaRacsBajt + kiemeltBajt
                             : pontJelek * pontJelBajt + hoverBajt;
    };
    const auto korvonal = [&] { return korvonalBajt + (d.pontSuruseg ? tokBajt : 0); };
    d.korKod = korvonalak > legtobbKorvonal ||
               pontBajt() + korvonalak * korvonal() + kivulJelek * kivulJelBajt > keret;
    if (!d.korKod) {
        return d;
    }
    // The haze's raster is paid for first; dots that leave it no room become a density.
    if (pontBajt() + raszterBajt > keret) {
        d.pontSuruseg = true;
    }
    const std::size_t maradt = keret - std::min(keret, pontBajt() + raszterBajt);
    d.vektorKor = std::min(legtobbVektorKor, maradt / (korvonal() + kivulJelBajt));
    return d;
}
