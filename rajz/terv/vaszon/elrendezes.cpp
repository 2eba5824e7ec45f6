// Layout of the picture: extent, scale and pixel merging.
#include "elrendezes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "reszlet.h"

namespace {

// Extent of one axis kept as centre and half span: halving first keeps both finite.
double kozep(double also, double felso) {
    return also / 2 + felso / 2;
}
// At least as far as each bound lies from the centre as it was rounded: over a span of one
// unit in the last place the centre is one of the bounds, and half the span would leave
// the other bound outside.
double felHossz(double also, double felso, double kp) {
    return std::max({felso / 2 - also / 2, korlatoz(2 * (felso / 2 - kp / 2)),
                     korlatoz(2 * (kp / 2 - also / 2))});
}

constexpr double margoSzorzo = 1.05;  // five per cent of the half span on each side
constexpr double laposHatar = 10;     // the shorter half span is at least a tenth of the longer

}  // namespace

void Hatarok::bovit(double xAlso, double xFelso, double yAlso, double yFelso) {
    if (ures) {
        xmin = xAlso;
        xmax = xFelso;
        ymin = yAlso;
        ymax = yFelso;
        ures = false;
        return;
    }
    xmin = std::min(xmin, xAlso);
    xmax = std::max(xmax, xFelso);
    ymin = std::min(ymin, yAlso);
    ymax = std::max(ymax, yFelso);
}

// The pieces of hatarok's loops (reszlet.h): h widened to hold the drawable points, or
// circles, of [eleje, vege).
KOROK_RESZLET("pontokHatarai")
void pontokHatarai(const Pont* eleje, const Pont* const vege, Hatarok& h) {
    for (; eleje != vege; ++eleje) {
        if (rajzolhato(*eleje)) {
            h.bovit(eleje->x, eleje->x, eleje->y, eleje->y);
        }
    }
}

KOROK_RESZLET("korokHatarai")
void korokHatarai(const Kor* eleje, const Kor* const vege, Hatarok& h) {
    for (; eleje != vege; ++eleje) {
        if (rajzolhato(*eleje)) {
            const Pont c = eleje->getkp();
            const double r = eleje->getr();
            h.bovit(korlatoz(c.x - r), korlatoz(c.x + r), korlatoz(c.y - r), korlatoz(c.y + r));
        }
    }
}

Hatarok hatarok(const std::vector<Pont>& pontok, const std::vector<Kor>& korok) {
    Hatarok h;
    reszenkent(pontok,
               [&h](const Pont* eleje, const Pont* vege) { pontokHatarai(eleje, vege, h); });
    reszenkent(korok, [&h](const Kor* eleje, const Kor* vege) { korokHatarai(eleje, vege, h); });
    return h;
}

Lekepezes::Lekepezes(const Hatarok& h, double bal, double felso)
    : Lekepezes(h, bal, felso, margoSzorzo) {}

Lekepezes Lekepezes::pontosan(const Hatarok& h) {
    return Lekepezes(h, 70, 20, 1);
}

Lekepezes::Lekepezes(const Hatarok& h, double bal, double felso, double margo)
    : kozepX_(h.ures ? 0 : kozep(h.xmin, h.xmax)),
      kozepY_(h.ures ? 0 : kozep(h.ymin, h.ymax)),
      felX_(h.ures ? 0 : felHossz(h.xmin, h.xmax, kozepX_)),
      felY_(h.ures ? 0 : felHossz(h.ymin, h.ymax, kozepY_)),
      fel_(std::max(felX_, felY_)),
      bal_(bal),
      felso_(felso) {
    if (fel_ == 0) {
        // A single place: a span that shows it among round neighbours.
        fel_ = std::max(1.0, std::max(std::fabs(kozepX_), std::fabs(kozepY_)) / 10);
        felX_ = fel_;
        felY_ = fel_;
    }
    fel_ = korlatoz(fel_ * margo);
    felX_ = std::max(korlatoz(felX_ * margo), fel_ / laposHatar);
    felY_ = std::max(korlatoz(felY_ * margo), fel_ / laposHatar);
}

double Lekepezes::hossz(double r) const {
    return r / fel_ * rajzFel;
}

Lekepezes Lekepezes::helyezve(double bal, double felso) const {
    Lekepezes m = *this;
    m.bal_ = bal;
    m.felso_ = felso;
    return m;
}

double Lekepezes::xAlso() const {
    return korlatoz(2 * (kozepX_ / 2 - felX_ / 2));
}
double Lekepezes::xFelso() const {
    return korlatoz(2 * (kozepX_ / 2 + felX_ / 2));
}
double Lekepezes::yAlso() const {
    return korlatoz(2 * (kozepY_ / 2 - felY_ / 2));
}
double Lekepezes::yFelso() const {
    return korlatoz(2 * (kozepY_ / 2 + felY_ / 2));
}

Nezet lathatoResz(const Lekepezes& m) {
    return {m.xAlso(), m.yAlso(), m.xFelso(), m.yFelso()};
}

bool KeppontHalmaz::kulcsban(double x, double y, double meret) {
    const auto mezoben = [](double v) { return v >= 0 && v <= 2097151.0; };
    return mezoben(x) && mezoben(y) && mezoben(2 * meret);
}

std::uint64_t KeppontHalmaz::szakaszKulcs(double x0, double y0, double x1, double y1,
                                          unsigned szin) {
    const auto mezo = [](double v) { return kerekit(std::clamp(v, 0.0, 16383.0)); };
    return mezo(x0) << 50 | mezo(y0) << 36 | mezo(x1) << 22 | mezo(y1) << 8 | (szin & 0xFFU);
}

bool KeppontHalmaz::uj(double x, double y, double meret) {
    return latott_.hely(kulcs(x, y, meret), 0).second;
}

bool KeppontHalmaz::ujSzakasz(double x0, double y0, double x1, double y1, unsigned szin) {
    return szakaszok_.hely(szakaszKulcs(x0, y0, x1, y1, szin), 0).second;
}
