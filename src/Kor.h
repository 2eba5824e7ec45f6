// Kor: a circle of the plane, a centre point and a radius. The constructors refuse a
// radius, and the scaling operators a factor, for which v <= 0 holds, so NaN passes them;
// `*=` stores its product unchecked (one that underflowed to zero stays), a product that
// overflows is infinite in every form, and `>>` stores the radius it read before it
// refuses it.
#ifndef KOR_H
#define KOR_H

#include <cstddef>
#include <iosfwd>
#include <string>

#include "Pont.h"

class Kor {
    Pont kp;
    double r;

public:
    // Thrown as a bare value for a radius or scaling factor that is zero or negative.
    enum KorHiba { HibasSugar = 0 };

    Kor() : kp(0, 0), r(1) {}
    // May throw: KorHiba only.
    Kor(double a, double b, double c) : kp(a, b), r(c) { sugarEllenorzes(c); }
    // May throw: KorHiba only.
    Kor(const Pont& p, double c) : kp(p), r(c) { sugarEllenorzes(c); }

    Pont getkp() const { return kp; }
    double getr() const { return r; }

    double terulet() const;

    // Closed disc: a point on the circle itself lies in it.
    bool rajtaVane(const Pont& p) const;

    // May throw: KorHiba only. A new circle with the radius times q; the new circle's
    // constructor refuses a product that underflowed to zero.
    Kor operator*(double q) const;
    // May throw: KorHiba only. Scales this circle, stores the product unchecked and
    // returns a copy, not a reference.
    Kor operator*=(double q);

    // May throw: KorHiba only. Factor first, otherwise as the member operator*.
    friend Kor operator*(double q, const Kor& k);
    // The circle's line, as korIr makes it, and std::endl.
    friend std::ostream& operator<<(std::ostream& out, const Kor& k);
    // Reads one record "x y radius" from a file. Stores what it read, then throws
    // HibasSugar if the radius it now holds is not positive.
    friend std::ifstream& operator>>(std::ifstream& inp, Kor& k);

private:
    // NaN passes on purpose: only a radius for which v <= 0 holds is refused.
    static void sugarEllenorzes(double v) {
        if (v <= 0) {
            throw HibasSugar;
        }
    }
};

// Room for any text of korIr: "kor adatai: kp=", the centre, " r=" and the radius.
constexpr std::size_t korHossz = 15 + pontHossz + 3 + szamHossz;

// Writes the circle's line "kor adatai: kp=(x,y) r=radius", without the line break, at
// ki, at most korHossz characters, and returns the end. Every text of a circle, in the
// listings and in the picture, is made here.
char* korIr(char* ki, const Kor& k);

// Appends the same text to ki.
void korIr(std::string& ki, const Kor& k);

#endif  // KOR_H
