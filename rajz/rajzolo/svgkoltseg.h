// What the SVG's marks cost in bytes, the budget the plan decides in (koltseg.h): measured
// on pictures with coordinates of six digits and rounded up, and the embedded PNG rasters
// bound from their cells' bits, deflate's stored blocks and base64.
#ifndef SVGKOLTSEG_H
#define SVGKOLTSEG_H

#include <cstddef>

#include "koltseg.h"

// The SVG's bound in bytes.
constexpr std::size_t svgKeret = 1000000;

class SvgKoltseg : public Koltseg {
public:
    std::size_t keret() const override { return svgKeret; }
    std::size_t alap(std::size_t nevBajt) const override;
    std::size_t pontJel() const override;
    std::size_t korvonal() const override;
    std::size_t tok() const override;
    std::size_t kivulJel() const override;
    std::size_t kiemeltPont() const override;
    std::size_t talalat() const override;
    std::size_t raszter() const override;
    std::size_t durvaCella() const override;
    std::size_t szoveg(std::size_t bajt) const override { return bajt; }
};

#endif  // SVGKOLTSEG_H
