// Many circle outlines as one raster: how much outline runs through each cell, shown as a
// translucent neutral haze beneath the points. Used when the circles are too many to
// draw one by one.
#ifndef KORRASZTER_H
#define KORRASZTER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "png.h"
#include "suruseg.h"

class KorvonalRaszter {
public:
    explicit KorvonalRaszter(const Racs& racs);

    // Adds one outline, its centre and radius in page pixels. The work is at most about
    // four steps per cell of the grid's longer side, however large the circle, and none
    // for a circle that misses the grid or holds all of it.
    void hozzaad(double x, double y, double r);
    // Adds a segment between two page positions (the line from a circle's centre to its
    // first point outside, beyond those drawn in vector), clipped to the grid: at most
    // one step per cell of the grid's longer side.
    void szakaszHozzaad(double x0, double y0, double x1, double y1);

    const Racs& racs() const { return racs_; }
    std::size_t korDarab() const { return korDarab_; }
    std::size_t szakaszDarab() const { return szakaszDarab_; }
    // The outline per cell in 1/256ths of a cell's side: one circle crossing a cell adds
    // about 256, shared between the two cells it passes between.
    const std::vector<std::uint32_t>& fedes() const { return fedes_; }
    // Steps taken along outlines so far: the work, which the grid's size bounds per circle.
    std::size_t lepesek() const { return lepesek_; }

    // Palette indices of `szintek` levels (1 to 255): 0 where less than an eighth of an
    // outline runs, otherwise levels growing with the logarithm of the outline, up to
    // the most covered cell; and their palette, one grey with growing opacity.
    IndexKep kep(std::size_t szintek = 15) const;
    static std::vector<PalettaSzin> paletta(std::size_t szintek = 15);

private:
    void tesz(double oszlop, double sor, std::uint32_t suly);
    void oszlopba(std::size_t i, double f);
    void sorba(std::size_t j, double f);
    template <bool meredek>
    void ivek(double x, double y, double r);
    void szakaszLepesek(double u0, double v0, double u1, double v1, bool meredek);

    Racs racs_;
    std::vector<std::uint32_t> fedes_;
    std::size_t korDarab_ = 0;
    std::size_t szakaszDarab_ = 0;
    std::size_t lepesek_ = 0;
};

#endif  // KORRASZTER_H
