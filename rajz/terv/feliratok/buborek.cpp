// Hover texts' exact lines, beside the console program's own forms.
#include "buborek.h"

#include <string_view>

#include "szamiras.h"

namespace {

// A number's text in a buffer of its own: its two forms are compared before either is
// written to the line.
class Szam {
public:
    // The shortest form that reads back, or the six digits of the listings.
    static Szam legrovidebb(double v) {
        Szam s;
        s.hossz_ = static_cast<std::size_t>(legrovidebbIr(s.jegyek_, v) - s.jegyek_);
        return s;
    }
    static Szam hatJegyes(double v) {
        Szam s;
        s.hossz_ = static_cast<std::size_t>(szamIr(s.jegyek_, v) - s.jegyek_);
        return s;
    }
    std::string_view szoveg() const { return {jegyek_, hossz_}; }

private:
    char jegyek_[szamHossz] = {};
    std::size_t hossz_ = 0;
};

// Whether the shortest form says more than the listing's six digits.
bool tobbetMond(const Szam& pontos, double v) {
    return pontos.szoveg() != Szam::hatJegyes(v).szoveg();
}

// "(x,y)" in the shortest forms. Neither form of a number holds a comma or a parenthesis,
// so two such texts are alike just where their numbers are.
template <class Ki>
void pontosAlakIr(Ki& ki, const Szam& x, const Szam& y) {
    ki += "(";
    ki += x.szoveg();
    ki += ",";
    ki += y.szoveg();
    ki += ")";
}

template <class Ki>
bool pontSora(Ki& ki, const Pont& p, std::size_t darab) {
    const Szam x = Szam::legrovidebb(p.x);
    const Szam y = Szam::legrovidebb(p.y);
    if (darab <= 1 && !tobbetMond(x, p.x) && !tobbetMond(y, p.y)) {
        return false;
    }
    pontosAlakIr(ki, x, y);
    if (darab > 1) {
        ki += " \xC3\x97";  // U+00D7 MULTIPLICATION SIGN
        ki += std::to_string(darab);
    }
    return true;
}

template <class Ki>
bool korSora(Ki& ki, const Kor& k) {
    const Pont c = k.getkp();
    const Szam x = Szam::legrovidebb(c.x);
    const Szam y = Szam::legrovidebb(c.y);
    const Szam r = Szam::legrovidebb(k.getr());
    if (!tobbetMond(x, c.x) && !tobbetMond(y, c.y) && !tobbetMond(r, k.getr())) {
        return false;
    }
    ki += "kp=";
    pontosAlakIr(ki, x, y);
    ki += " r=";
    ki += r.szoveg();
    return true;
}

}  // namespace

std::string pontMasodikSor(const Pont& p, std::size_t darab) {
    std::string s;
    pontSora(s, p, darab);
    return s;
}

bool pontMasodikSorIr(std::string& ki, const Pont& p, std::size_t darab) {
    return pontSora(ki, p, darab);
}

bool pontMasodikSorIr(Hossz& ki, const Pont& p, std::size_t darab) {
    return pontSora(ki, p, darab);
}

std::string korMasodikSor(const Kor& k) {
    std::string s;
    korSora(s, k);
    return s;
}

bool korMasodikSorIr(std::string& ki, const Kor& k) {
    return korSora(ki, k);
}

bool korMasodikSorIr(Hossz& ki, const Kor& k) {
    return korSora(ki, k);
}

std::string ketSor(const std::string& elso, const std::string& masodik) {
    return masodik.empty() ? elso : elso + "\n" + masodik;
}
