// The tree of boxes and its search. Why the box tests are exact: every operation of the
// sum of squares (a difference, a square, a sum) is correctly rounded, so it never
// decreases when its exact argument grows in size. The differences to any point of a box
// lie, as exact numbers, between the differences to its sides, so each rounded difference
// lies between the rounded differences to the sides, and the point's computed sum lies
// between the computed sums of the box's nearest and farthest corners, rounded the same
// way. The threshold then decides for the whole box what it decides for each point.
#include "pontfa.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "kuszob.h"

namespace {

// Below this threshold (a radius below 2^-510) a point whose sum of squares underflows
// might lie outside by its distance, which hypot computes: the boxes decide nothing.
constexpr double legkisebbKuszob = 4 * DBL_MIN;
// Above this threshold (a radius of 2^511 or more) a point whose sum of squares overflows
// might lie inside by its distance: a box may be found inside, but never outside.
constexpr double legnagyobbKivulKuszob = 0x1p1020;

bool veges(const Pont& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The largest rounded difference between c and any value from a to b, in size.
double tavolabbi(double c, double a, double b) {
    return std::max(std::fabs(c - a), std::fabs(c - b));
}

// The smallest: zero when c lies between a and b.
double kozelebbi(double c, double a, double b) {
    if (c < a) {
        return a - c;
    }
    if (c > b) {
        return c - b;
    }
    return 0;
}

// Levels below a node of n points, halved until a leaf holds at most levelMeret.
std::size_t melyseg(std::size_t n) {
    std::size_t szint = 0;
    while (n > PontFa::levelMeret) {
        n -= n / 2;  // the larger half
        ++szint;
    }
    return szint;
}

}  // namespace

// One circle's tests: the point's test as elsoKulsoPont makes it, and the box's.
class PontFa::Kereso {
public:
    explicit Kereso(const Kor& k)
        : kor_(k),
          kx_(k.getkp().x),
          ky_(k.getkp().y),
          kuszob_(std::min(negyzetKuszob(k.getr()), DBL_MAX)),
          also_(bitMinta(DBL_MIN)),
          szeles_(bitMinta(kuszob_) - also_) {}

    // The boxes decide only where the plain search compares sums with the threshold (no
    // wider registers), the centre is finite, and the radius is at least 2^-510.
    bool dontheto() const {
        return FLT_EVAL_METHOD == 0 && std::isfinite(kx_) && std::isfinite(ky_) &&
               kuszob_ >= legkisebbKuszob;
    }

    // As elsoKulsoPont decides for one point: a normal sum against the threshold, any
    // other through the distance.
    bool kivul(const Pont& q) const {
        const double s = negyzetosszeg(kx_ - q.x, ky_ - q.y);
        if (bitMinta(s) - also_ <= szeles_) {
            return false;
        }
        return (s >= DBL_MIN && s <= DBL_MAX) || !kor_.rajtaVane(q);
    }

    // Every point of the box lies inside: the farthest corner's sum is at most the
    // threshold, so every point's is; a normal one passes, and a smaller one belongs to
    // differences too small to leave a circle of radius 2^-510. An empty box holds none.
    bool bennVan(const Doboz& d) const {
        const double s =
            negyzetosszeg(tavolabbi(kx_, d.xMin, d.xMax), tavolabbi(ky_, d.yMin, d.yMax));
        return s <= kuszob_ || d.xMin > d.xMax;
    }

    // Every point of the box lies outside: the nearest corner's sum is normal and above
    // the threshold, so every point's is at least as large; a normal one fails, and one
    // that overflows belongs to a distance of 2^512 or more, beyond a radius below 2^511.
    bool kivulVan(const Doboz& d) const {
        const double s =
            negyzetosszeg(kozelebbi(kx_, d.xMin, d.xMax), kozelebbi(ky_, d.yMin, d.yMax));
        return kuszob_ <= legnagyobbKivulKuszob && s >= DBL_MIN && s <= DBL_MAX && s > kuszob_;
    }

    const Kor& kor() const { return kor_; }

private:
    // The sum of squares exactly as the distance computes it from the differences.
    static double negyzetosszeg(double dx, double dy) { return dx * dx + dy * dy; }

    const Kor& kor_;
    double kx_;
    double ky_;
    double kuszob_;
    std::uint64_t also_;
    std::uint64_t szeles_;
};

namespace {

// Widens d to hold p.
void bovit(double& xMin, double& xMax, double& yMin, double& yMax, const Pont& p) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
}

}  // namespace

PontFa::PontFa(const std::vector<Pont>& pontok) : pontok_(&pontok) {
    elemek_.reserve(static_cast<std::size_t>(std::count_if(pontok.begin(), pontok.end(), veges)));
    constexpr double vegtelen = std::numeric_limits<double>::infinity();
    Doboz elotag{vegtelen, -vegtelen, vegtelen, -vegtelen};
    elotagok_.reserve(pontok.size() / elotagLepes);
    for (std::size_t i = 0; i < pontok.size(); ++i) {
        if (veges(pontok[i])) {
            elemek_.push_back({pontok[i], i});
            bovit(elotag.xMin, elotag.xMax, elotag.yMin, elotag.yMax, pontok[i]);
        } else {
            kulonallok_.push_back(i);
        }
        if ((i + 1) % elotagLepes == 0) {
            elotagok_.push_back(elotag);
        }
    }
    if (elemek_.empty()) {
        return;
    }
    csucsok_.resize((std::size_t{2} << melyseg(elemek_.size())) - 1);
    epit(0, 0, elemek_.size());
}

// The node's box and first position; then its points halved along the box's longer side,
// or, in a leaf, put in file order, so that a leaf's first point outside is its first.
void PontFa::epit(std::size_t csucs, std::size_t eleje, std::size_t vege) {
    const auto e = elemek_.begin();
    const auto tol = e + static_cast<std::ptrdiff_t>(eleje);
    const auto ig = e + static_cast<std::ptrdiff_t>(vege);
    Csucs c{{tol->p.x, tol->p.x, tol->p.y, tol->p.y}, tol->hely};
    for (auto i = tol; i != ig; ++i) {
        bovit(c.d.xMin, c.d.xMax, c.d.yMin, c.d.yMax, i->p);
        c.elsoHely = std::min(c.elsoHely, i->hely);
    }
    csucsok_[csucs] = c;
    if (vege - eleje <= levelMeret) {
        std::sort(tol, ig, [](const Elem& a, const Elem& b) { return a.hely < b.hely; });
        return;
    }
    // Differences of finite coordinates may overflow to infinity, which still compares.
    const bool xMenten = c.d.xMax - c.d.xMin >= c.d.yMax - c.d.yMin;
    const std::size_t kozep = eleje + (vege - eleje) / 2;
    std::nth_element(tol, e + static_cast<std::ptrdiff_t>(kozep), ig,
                     [xMenten](const Elem& a, const Elem& b) {
                         return xMenten ? a.p.x < b.p.x : a.p.y < b.p.y;
                     });
    epit(2 * csucs + 1, eleje, kozep);
    epit(2 * csucs + 2, kozep, vege);
}

// When the guess lies outside and every point before it inside, sets elso to it and
// returns true: the finite points before the last multiple of elotagLepes at or below it
// by their box, the few after it one by one. The points that are not finite before elso
// were tested already. Otherwise lowers elso to the guess where it lies outside.
bool PontFa::sejtesIgaz(const Kereso& k, std::size_t sejtes, std::size_t& elso) const {
    if (sejtes >= elso || !k.kivul((*pontok_)[sejtes])) {
        return false;
    }
    elso = sejtes;
    const std::size_t blokk = sejtes / elotagLepes;
    if (blokk > 0 && !k.bennVan(elotagok_[blokk - 1])) {
        return false;
    }
    for (std::size_t i = blokk * elotagLepes; i < sejtes; ++i) {
        if (k.kivul((*pontok_)[i])) {
            elso = i;
            break;
        }
    }
    return true;
}

// Lowers elso to the first position outside among the node's points, if it lies below.
// The child with the smaller first position goes first, so that the other is often
// passed over by its first position alone.
void PontFa::bejar(const Kereso& k, std::size_t csucs, std::size_t eleje, std::size_t vege,
                   std::size_t& elso) const {
    const Csucs& c = csucsok_[csucs];
    if (c.elsoHely >= elso || k.bennVan(c.d)) {
        return;
    }
    if (k.kivulVan(c.d)) {
        elso = c.elsoHely;
        return;
    }
    if (vege - eleje <= levelMeret) {
        for (std::size_t i = eleje; i < vege && elemek_[i].hely < elso; ++i) {
            if (k.kivul(elemek_[i].p)) {
                elso = elemek_[i].hely;
                return;
            }
        }
        return;
    }
    const std::size_t kozep = eleje + (vege - eleje) / 2;
    const std::size_t bal = 2 * csucs + 1;
    const std::size_t jobb = 2 * csucs + 2;
    if (csucsok_[bal].elsoHely <= csucsok_[jobb].elsoHely) {
        bejar(k, bal, eleje, kozep, elso);
        bejar(k, jobb, kozep, vege, elso);
    } else {
        bejar(k, jobb, kozep, vege, elso);
        bejar(k, bal, eleje, kozep, elso);
    }
}

std::size_t PontFa::elsoKulsoPont(const Kor& k, std::size_t sejtes) const {
    const Kereso kereso(k);
    if (!kereso.dontheto()) {
        return ::elsoKulsoPont(k, *pontok_);
    }
    std::size_t elso = pontok_->size();
    for (const std::size_t hely : kulonallok_) {
        if (!k.rajtaVane((*pontok_)[hely])) {
            elso = hely;
            break;
        }
    }
    if (!sejtesIgaz(kereso, sejtes, elso) && !elemek_.empty()) {
        bejar(kereso, 0, 0, elemek_.size(), elso);
    }
    return elso;
}

std::size_t PontFa::bajtok() const {
    return elemek_.capacity() * sizeof(Elem) + csucsok_.capacity() * sizeof(Csucs) +
           elotagok_.capacity() * sizeof(Doboz) + kulonallok_.capacity() * sizeof(std::size_t);
}

Valasz valaszKeresFaval(const std::vector<Kor>& korok, const std::vector<Pont>& pontok) {
    // Plain tests a point spent before the tree is built: about half of what building it
    // costs (some 300 a point), so that a search the plain loop ends soon builds none,
    // and one that it would not ends paying at most half again for the wait.
    constexpr std::size_t epitesTesztjei = 128;
    const std::size_t keret = epitesTesztjei * pontok.size();
    std::size_t tesztek = 0;
    std::optional<PontFa> fa;  // none until the plain tests have spent the budget
    Valasz v;
    v.elsoKulso.reserve(korok.size());
    for (std::size_t i = 0; i < korok.size(); ++i) {
        if (!fa && tesztek >= keret) {
            fa.emplace(pontok);
        }
        // The previous circle's first point outside is the guess: circles that differ
        // little fail at the same point.
        const std::size_t elso =
            fa ? fa->elsoKulsoPont(korok[i], v.elsoKulso.empty() ? SIZE_MAX : v.elsoKulso.back())
               : elsoKulsoPont(korok[i], pontok);
        tesztek += elso + 1;
        v.elsoKulso.push_back(elso);
        if (elso == pontok.size()) {
            v.kor = i;
            break;
        }
    }
    return v;
}
