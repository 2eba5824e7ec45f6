// The circle's containment test, scaling operators and stream operators.
#include "Kor.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>

#include "pi.h"
#include "szamiras.h"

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

char* korIr(char* ki, const Kor& k) {
    static constexpr char eleje[] = "kor adatai: kp=";
    static_assert(sizeof eleje - 1 + pontHossz + 3 + szamHossz <= korHossz);
    ki = std::copy(eleje, eleje + sizeof eleje - 1, ki);
    ki = pontIr(ki, k.getkp());
    *ki++ = ' ';
    *ki++ = 'r';
    *ki++ = '=';
    return szamIr(ki, k.getr());
}

void korIr(std::string& ki, const Kor& k) {
    char sor[korHossz];
    const char* const vege = korIr(sor, k);
    ki.append(sor, static_cast<std::size_t>(vege - sor));
}

// The line is composed first and handed over in one piece.
std::ostream& operator<<(std::ostream& out, const Kor& k) {
    char sor[korHossz];
    const char* const vege = korIr(sor, k);
    out.write(sor, vege - sor);
    return out << std::endl;
}

// The check runs whatever the stream's state: a short record leaves the earlier radius in
// place and ends the data quietly, while a radius that is not a number reads as 0 and is
// refused.
std::ifstream& operator>>(std::ifstream& inp, Kor& k) {
    inp >> k.kp.x >> k.kp.y >> k.r;
    Kor::sugarEllenorzes(k.r);
    return inp;
}
