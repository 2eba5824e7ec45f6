// Where the circles' numbers go: beside the outline, within the plot, on no earlier label
// and, where there is room, on no mark either, with a short leader line when the free
// place is away from the outline. The page is divided into small cells, each claimed by
// the first label over it; marks claim cells of a finer grid of their own.
#ifndef CIMKEHELY_H
#define CIMKEHELY_H

#include <cstddef>
#include <optional>
#include <vector>

// A label's place: the start of its text and its baseline; and when it stands away from
// its outline, the leader line from the outline to it.
struct CimkeHely {
    double x = 0;
    double y = 0;
    bool vezeto = false;
    double vx0 = 0;
    double vy0 = 0;
    double vx1 = 0;
    double vy1 = 0;
};

class CimkeRacs {
public:
    // Labels stay within the plot area [bal, jobb] x [fent, also] of the page.
    CimkeRacs(double bal, double fent, double jobb, double also);

    // Marks drawn where a label should not go: a box, a circle's outline, a line.
    void jelol(double x, double y, double szel, double mag);
    void korvonalJelol(double x, double y, double r);
    void szakaszJelol(double x0, double y0, double x1, double y1);

    // A place for a label of szel x mag pixels beside the outline of the circle at (x, y)
    // of radius r: just outside it, or a little and then a little more away with a leader
    // line, within the plot, on no earlier label and no mark; tried at sixteen directions
    // from the upper right on at each distance. Failing that, just outside it on no earlier
    // label, over marks; failing that too, if it must be written (mindenkepp), the first
    // direction within the plot, or beside the centre if that is there. The place given is
    // claimed; none when there is none.
    std::optional<CimkeHely> hely(double x, double y, double r, double szel, double mag,
                                  bool mindenkepp);

private:
    static constexpr double cella = 4;
    static constexpr double jelCella = 2;

    bool teruletben(double x, double y, double szel, double mag) const;
    bool szabad(double x, double y, double szel, double mag) const;
    bool jeltelen(double x, double y, double szel, double mag) const;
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
};

#endif  // CIMKEHELY_H
