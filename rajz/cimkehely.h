// Where the circles' numbers go: beside the outline, within the plot, on no earlier
// label. The page is divided into small cells, each claimed by the first label over it.
#ifndef CIMKEHELY_H
#define CIMKEHELY_H

#include <cstddef>
#include <optional>
#include <vector>

// A label's place: the start of its text and its baseline.
struct CimkeHely {
    double x = 0;
    double y = 0;
};

class CimkeRacs {
public:
    // Labels stay within the plot area [bal, jobb] x [fent, also] of the page.
    CimkeRacs(double bal, double fent, double jobb, double also);

    // A place for a label of szel x mag pixels beside the outline of the circle at (x, y)
    // of radius r: just outside it, within the plot, on no earlier label; tried at sixteen
    // directions from the upper right on. Failing that, if it must be written
    // (mindenkepp), the first direction within the plot, or beside the centre if that is
    // there. The place given is claimed; none when there is none.
    std::optional<CimkeHely> hely(double x, double y, double r, double szel, double mag,
                                  bool mindenkepp);

private:
    static constexpr double cella = 4;

    bool teruletben(double x, double y, double szel, double mag) const;
    bool szabad(double x, double y, double szel, double mag) const;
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
};

#endif  // CIMKEHELY_H
