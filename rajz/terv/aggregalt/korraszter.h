// Many circle outlines as one raster: how much outline runs through each cell, shown as a
// translucent neutral haze beneath the points. Used when the circles are too many to
// draw one by one.
#ifndef KORRASZTER_H
#define KORRASZTER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "indexkep.h"
#include "raszter.h"
#include "suruseg.h"

class KorvonalRaszter {
public:
    explicit KorvonalRaszter(const Racs& racs);

    // Adds one outline, its centre and radius in page pixels. Outlines are gathered by
    // class, their centre moved to the nearest cell centre or corner (at most half a
    // cell) and their radius rounded to a quarter of a cell, so that no outline is drawn
    // more than five eighths of a cell from where it runs; a class is drawn once with
    // the weight of all its circles gathered so far, walked as the midpoint circle is,
    // eight cells a step by symmetry, each cell its outline crosses given one whole
    // weight. The work is at most two steps for each column and row of the grid for each
    // drawing of a class, however large the circle and however many share the class,
    // and none for a circle that misses the grid or holds all of it; a circle of radius
    // under a cell marks the cell of its centre.
    void hozzaad(double x, double y, double r);
    // Adds a segment between two page positions (the line from a circle's centre to its
    // first point outside, beyond those drawn in vector), clipped to the grid: at most
    // one step per cell of the grid's longer side.
    void szakaszHozzaad(double x0, double y0, double x1, double y1);

    const Racs& racs() const { return racs_; }
    std::size_t korDarab() const { return korDarab_; }
    std::size_t szakaszDarab() const { return szakaszDarab_; }
    // One cell's side of outline: the weight one circle gives each cell it crosses.
    static constexpr std::uint32_t egesz = 256;
    // The outline per cell in 1/256ths of a cell's side: one circle adds 256 to each
    // cell it crosses; a segment's step shares 256 between the two cells it passes
    // between.
    const std::vector<std::uint32_t>& fedes() const {
        osztalyokRajza();
        return fedes_;
    }
    // Steps taken along outlines so far: the work, which the grid's size bounds per class.
    std::size_t lepesek() const {
        osztalyokRajza();
        return lepesek_;
    }

    // Palette indices of `szintek` levels (1 to 255): 0 where less than an eighth of an
    // outline runs, otherwise levels growing with the logarithm of the outline, up to
    // the most covered cell; and their palette, one grey with growing opacity.
    IndexKep kep(std::size_t szintek = kodSzintDarab) const;
    static std::vector<PalettaSzin> paletta(std::size_t szintek = kodSzintDarab);

    // The haze's grey and its opacity at the lowest and highest level; the key's swatch
    // shows the highest.
    static constexpr std::uint8_t szurke = 0x55;
    static constexpr double legkisebbFedes = 0.06;
    static constexpr double legnagyobbFedes = 0.35;

private:
    // Whole cells from a to b, both included, within [0, darab): false when none.
    static bool tartomany(double a, double b, std::size_t darab, std::size_t& elso,
                          std::size_t& utolso);

    // A class of outlines in cells, its centre a cell's centre or corner and its radius in
    // whole quarters of a cell, and how many outlines it has gathered (none in an empty
    // slot).
    struct Osztaly {
        double x;
        double y;
        double r;
        std::uint32_t szam;
    };

    // Draws a slot's class once with its number as weight, and empties the slot.
    void osztalyRajza(Osztaly& o) const;
    // Draws every gathered class; called before the coverage is read, so that reading it
    // sees every outline added.
    void osztalyokRajza() const;
    void tesz(double oszlop, double sor, std::uint32_t suly);
    template <bool meredek>
    void ivek(double x, double y, double r, std::uint32_t szam) const;
    void korJaras(double x, double y, double r, std::uint32_t szam) const;
    template <bool vagott>
    void nyolcadok(std::int64_t i0, std::int64_t j0, std::int64_t c, std::int64_t kR,
                   std::int64_t a0, std::int64_t a1, std::uint32_t suly) const;
    void szakaszLepesek(double u0, double v0, double u1, double v1, bool meredek);

    Racs racs_;
    // The classes gathered and not yet drawn, one slot each, a slot chosen by the class:
    // a class that meets another in its slot has that one drawn first. Pending work,
    // with what it changes, that any read of the coverage completes first.
    mutable std::vector<Osztaly> gyujto_;
    mutable bool vanGyujtott_ = false;
    mutable std::vector<std::uint32_t> fedes_;
    // The left and right quarters' share, column by column, so that a quarter's steps
    // fall on neighbouring cells in memory as the top and bottom ones do in fedes_;
    // added to fedes_ when the classes have been drawn.
    mutable std::vector<std::uint32_t> oszloponkent_;
    mutable std::size_t lepesek_ = 0;
    std::size_t korDarab_ = 0;
    std::size_t szakaszDarab_ = 0;
};

#endif  // KORRASZTER_H
