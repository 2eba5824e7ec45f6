// Where things land on the picture: the extent of the points and circles, the one scale
// of both axes, and the merging of things that fall on one pixel.
// Pure functions of the data, kept apart from the SVG text so that they can be tested.
#ifndef ELRENDEZES_H
#define ELRENDEZES_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "kulcstabla.h"
#include "nezet.h"
#include "veges.h"

// The smallest box that holds every drawable point and every drawable whole circle.
// A bound that would overflow is held at the largest finite double.
struct Hatarok {
    bool ures = true;
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;

    // Widens the box to hold [xAlso, xFelso] x [yAlso, yFelso].
    void bovit(double xAlso, double xFelso, double yAlso, double yFelso);
};

Hatarok hatarok(const std::vector<Pont>& pontok, const std::vector<Kor>& korok);

// The mapping from the plane to the page. The plane side is held as a centre and a half
// span per axis, which no finite box can overflow; both axes share the scale `fel`
// plane units to `rajzFel` pixels, so a circle stays round, and y grows upwards.
class Lekepezes {
public:
    // Fits the box with a margin on every side. An empty box, or one that is a single
    // place, still gets a span; a very flat box gets a tenth of its width as height.
    // The plot's top left corner lies at (bal, felso) on the page; the scale does not
    // depend on it.
    explicit Lekepezes(const Hatarok& h, double bal = 70, double felso = 20);

    // The box itself, without the margin: a view asked for. Only a box flatter than the
    // tenth is widened about its centre, as above.
    static Lekepezes pontosan(const Hatarok& h);

    // In the header, as the loops over every point ask them of each, and the web build
    // links without inlining across files.
    double oldalX(double x) const {
        return bal_ + rajzSzelesseg() / 2 + arany(x, kozepX_) * rajzFel;
    }
    double oldalY(double y) const {
        return felso_ + rajzMagassag() / 2 - arany(y, kozepY_) * rajzFel;
    }
    double hossz(double r) const;  // a length of the plane on the page

    double rajzSzelesseg() const { return 2 * rajzFel * (felX_ / fel_); }
    double rajzMagassag() const { return 2 * rajzFel * (felY_ / fel_); }

    // The plane's interval shown along each axis; a bound beyond the doubles is held at
    // the largest finite one.
    double xAlso() const;
    double xFelso() const;
    double yAlso() const;
    double yFelso() const;

    double balMargo() const { return bal_; }
    double felsoMargo() const { return felso_; }

    // The same mapping with the plot's top left corner at (bal, felso): the margins are
    // known only once the ticks are chosen at this scale.
    Lekepezes helyezve(double bal, double felso) const;

    // Pixels from the plot's centre to its edge along the longer axis.
    static constexpr double rajzFel = 400;

private:
    Lekepezes(const Hatarok& h, double bal, double felso, double margo);

    // Where a value lies between the centre and the edge of the longer axis: from -1 to 1
    // within the box. Halving the offset keeps it finite, and dividing before doubling
    // keeps a value outside the box finite too.
    double arany(double ertek, double kp) const { return (ertek / 2 - kp / 2) / fel_ * 2; }

    double kozepX_;
    double kozepY_;
    double felX_;
    double felY_;
    double fel_;  // the larger half span: the common scale
    double bal_;
    double felso_;
};

// The rectangle of the plane that m shows.
Nezet lathatoResz(const Lekepezes& m);

// The centre of the pixel of a page coordinate, where a line one pixel wide is sharp.
inline double pixelKozep(double v) {
    return std::floor(v) + 0.5;
}

// Remembers which device pixels, or which pixel-sized shapes, are already drawn, so that
// a thing that would land exactly on an earlier one is drawn once.
class KeppontHalmaz {
public:
    // True the first time a key is given. The key is made from page coordinates rounded
    // to whole pixels (and, for circles, to half pixels of radius).
    bool uj(double x, double y, double meret = 0);
    // The same for a segment between two page positions drawn in one of 256 colours.
    bool ujSzakasz(double x0, double y0, double x1, double y1, unsigned szin);

    // The keys themselves, for a caller that keeps what it merged under them. In the
    // header, as the dots' loop asks one of each point.
    static std::uint64_t kulcs(double x, double y, double meret = 0) {
        // Page coordinates are well within 2^20 pixels; 21 bits a field keep them apart.
        const auto mezo = [](double v) { return kerekit(std::clamp(v, 0.0, 2097151.0)); };
        return mezo(x) << 42 | mezo(y) << 21 | mezo(2 * meret);
    }
    // Whether kulcs tells the place apart from every other: each field within its range,
    // as a mark on the page is; beyond it, as a circle of a view that its centre lies far
    // from, kulcs holds it at the range's edge.
    static bool kulcsban(double x, double y, double meret = 0);
    static std::uint64_t szakaszKulcs(double x0, double y0, double x1, double y1, unsigned szin);

private:
    // std::lround of a value of [0, 2^52) in a few operations, where the C library's call
    // would cost a key most of its time: the whole part, and one more where the rest, exact
    // as the difference of the two, is at least a half. NaN is left to lround.
    static std::uint64_t kerekit(double v) {
        if (!(v >= 0)) {
            return static_cast<std::uint64_t>(std::lround(v));
        }
        // Converted as a signed number, which WebAssembly does in one step.
        const auto egesz = static_cast<std::int64_t>(v);
        return static_cast<std::uint64_t>(egesz) +
               (v - static_cast<double>(egesz) >= 0.5 ? 1U : 0U);
    }

    KulcsTabla latott_;
    KulcsTabla szakaszok_;
};

// Marks merged under KeppontHalmaz's keys: the position of the mark that an earlier thing
// made at a key, or of a new one.
class JelTerkep {
public:
    // The mark at the key, and whether it is new; a new one is at `kovetkezo`.
    std::pair<std::size_t, bool> hely(std::uint64_t kulcs, std::size_t kovetkezo) {
        return jelek_.hely(kulcs, kovetkezo);
    }

private:
    KulcsTabla jelek_;
};

#endif  // ELRENDEZES_H
