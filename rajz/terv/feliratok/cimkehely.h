// Where the circles' numbers go: beside the outline, within the plot, on no earlier label
// and no dot, and, where there is room, on no mark either, with a short leader line when
// the free place is away from the outline. The page is divided into small cells, each
// claimed by the first label over it; marks and dots claim cells of finer grids of their
// own. A label never covers a dot: a dot's hover is the point's, and a number over it
// would take the pointer from it.
#ifndef CIMKEHELY_H
#define CIMKEHELY_H

#include <cstddef>
#include <optional>
#include <vector>

#include "tervadat.h"

// How hard a label is placed: only where it covers no mark; failing that just outside the
// outline over marks; failing that too anywhere within the plot. Never over a dot.
enum class Elhelyezes { jeltelen, jelekFolott, mindenkepp };

class CimkeRacs {
public:
    // Labels stay within the plot area [bal, jobb] x [fent, also] of the page.
    CimkeRacs(double bal, double fent, double jobb, double also);

    // Marks drawn where a label should not go: a box, a circle's outline, a line.
    void jelol(double x, double y, double szel, double mag);
    void korvonalJelol(double x, double y, double r);
    void szakaszJelol(double x0, double y0, double x1, double y1);
    // A dot of radius r, with its white edge, which no label may cover.
    void pontJelol(double x, double y, double r);

    // A place for a label of szel x mag pixels beside the outline of the circle at (x, y)
    // of radius r: just outside it, or a little and then a little more away with a leader
    // line, within the plot, on no earlier label, dot or mark; tried at sixteen directions
    // from the upper right on at each distance. Failing that, as `mod` allows, just
    // outside it on no earlier label, over marks; failing that too, the first direction
    // within the plot, or beside the centre if that is there; each on no dot. The place
    // given is claimed; none when there is none.
    std::optional<CimkeHely> hely(double x, double y, double r, double szel, double mag,
                                  Elhelyezes mod);

private:
    static constexpr double cella = 4;
    static constexpr double jelCella = 2;

    bool teruletben(double x, double y, double szel, double mag) const;
    bool szabad(double x, double y, double szel, double mag) const;
    bool jeltelen(double x, double y, double szel, double mag) const;
    bool pontatlan(double x, double y, double szel, double mag) const;
    static bool jelCellak(const std::vector<bool>& racs, std::size_t szel, double x, double y,
                          double w, double h);
    void jelPont(double x, double y);
    // Claims the cells under the label whose box has its top left corner at (x, y).
    CimkeHely lefoglal(double x, double y, double szel, double mag);
    template <typename F>
    bool cellak(double x, double y, double szel, double mag, F f) const;

    double bal_;
    double fent_;
    double jobb_;
    double also_;
    std::size_t szel_;  // cells in a row
    std::vector<bool> foglalt_;
    std::size_t jelSzel_;  // mark cells in a row
    std::size_t jelSor_;   // and rows
    std::vector<bool> jel_;
    std::vector<bool> pont_;  // dots, on the marks' grid
};

#endif  // CIMKEHELY_H
