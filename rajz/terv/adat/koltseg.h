// What the marks of a picture cost in the output that draws them, in that output's own
// units: the plan decides its marks within this budget, and knows nothing of how they are
// written. The output implements it (the SVG's is rajzolo/svgkoltseg.h).
#ifndef KOLTSEG_H
#define KOLTSEG_H

#include <cstddef>

class Koltseg {
public:
    virtual ~Koltseg() = default;

    // The bound of the whole output.
    virtual std::size_t keret() const = 0;
    // What every picture has, whatever its marks: the frame, the ticks, the key, the
    // caption, the answer and the smallest circle; with the two file names of `nevBajt`
    // bytes, which the title and the caption carry.
    virtual std::size_t alap(std::size_t nevBajt) const = 0;
    // A dot with its hover's first line; a circle's outline with its centre's cross and
    // its number; its casing where it lies over the density; a line to a first point
    // outside with its ring and number; a dot kept above the density, with both its lines.
    virtual std::size_t pontJel() const = 0;
    virtual std::size_t korvonal() const = 0;
    virtual std::size_t tok() const = 0;
    virtual std::size_t kivulJel() const = 0;
    virtual std::size_t kiemeltPont() const = 0;
    // A dot's hit area beyond its hover.
    virtual std::size_t talalat() const = 0;
    // An embedded raster of the whole plot, and a hover cell of the density.
    virtual std::size_t raszter() const = 0;
    virtual std::size_t durvaCella() const = 0;
    // Text of `bajt` bytes in a hover, as the marks' second lines are.
    virtual std::size_t szoveg(std::size_t bajt) const = 0;
};

#endif  // KOLTSEG_H
