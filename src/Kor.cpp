// The circle's containment test, scaling operators and stream operators.
#include "Kor.h"

#include <algorithm>
#include <istream>

namespace {
constexpr double pi = 3.141592653589793238462643383279502884;
}

double Kor::terulet() const {
    return pi * r * r;
}

bool Kor::rajtaVane(const Pont& p) const {
    return kp.tavolsag(p) <= r;
}

// The factor is checked first so that a refused factor changes nothing; the constructor
// checks the product once more, which catches a product that underflowed to zero.
Kor Kor::operator*(double q) const {
    sugarEllenorzes(q);
    return Kor(kp, r * q);
}

Kor Kor::operator*=(double q) {
    sugarEllenorzes(q);
    r *= q;
    return *this;
}

Kor operator*(double q, const Kor& k) {
    Kor::sugarEllenorzes(q);
    return Kor(k.kp, k.r * q);
}

// The line is composed first and handed over in one piece; the line break and the flush
// that follow are what std::endl does.
std::ostream& operator<<(std::ostream& out, const Kor& k) {
    static constexpr char eleje[] = "kor adatai: kp=(";
    char sor[sizeof eleje + 3 * szamHossz + 8];
    char* p = std::copy(eleje, eleje + sizeof eleje - 1, sor);
    p = szamIr(p, k.kp.x);
    *p++ = ',';
    p = szamIr(p, k.kp.y);
    *p++ = ')';
    *p++ = ' ';
    *p++ = 'r';
    *p++ = '=';
    p = szamIr(p, k.r);
    *p++ = '\n';
    out.write(sor, p - sor);
    out.flush();
    return out;
}

// The check runs whatever the stream's state: a short record leaves the earlier radius in
// place and ends the data quietly, while a radius that is not a number reads as 0 and is
// refused.
std::ifstream& operator>>(std::ifstream& inp, Kor& k) {
    inp >> k.kp.x >> k.kp.y >> k.r;
    Kor::sugarEllenorzes(k.r);
    return inp;
}
