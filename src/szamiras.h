// The number writer: a double in the text a stream in its default state gives it, composed
// in the caller's buffer without the stream's cost per number.
#ifndef SZAMIRAS_H
#define SZAMIRAS_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "tizhatvany.h"

// Room for any text of szamIr; the longest form, such as -2.22507e-308, takes 13.
constexpr std::size_t szamHossz = 32;

// The exact path for the common magnitudes is defined in this header, so that it is
// compiled into each caller: a listing line writes three numbers, and a call to another
// unit would cost a measurable share of each. Only the general path has a source file.
namespace szamiras {

// A value rounded to six significant digits: jegyek, from 100000 to 999999, times
// 10^(kitevo - 5), so that kitevo is its exponent in the sense of %e.
struct HatJegy {
    long jegyek;
    int kitevo;
};

// The rounding step, for 1e-5 <= a < 1e6, where %.6g has no more than five leading or
// trailing zeros: a is scaled by an exact power of ten so that six digits stand before
// the point, and rounded once. Rounding to the nearest double keeps the order of the
// scaled value and every integer plus one half, so the rounding to an integer is the
// exact one unless the scaled value is such a half itself; that case, and every other
// magnitude, gives nothing, for the general path to decide.
inline std::optional<HatJegy> hatJegyreKerekit(double a) {
    if (!(a >= 1e-5 && a < 1e6)) {
        return std::nullopt;  // NaN too
    }
    int k = 0;
    double skala = a;
    while (skala < 1e5) {
        skala = a * tizHatvanyai[++k];
    }
    long n = static_cast<long>(skala);
    const double tort = skala - static_cast<double>(n);  // exact: n <= skala < n + 1
    if (tort == 0.5) {
        return std::nullopt;
    }
    n += tort > 0.5;
    if (n == 1000000) {  // the rounding carried into a seventh digit
        return HatJegy{100000, 6 - k};
    }
    return HatJegy{n, 5 - k};
}

// The six digits of a rounded value; the ones after utolso are its trailing zeros, which
// are not written.
struct Jegyek {
    char jegy[6];
    int utolso;
};

// The pairs of digits from 00 to 99, for writing two digits a step.
inline constexpr char ketJegy[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Filled in place, two digits a step: a copy of the digits, stored one by one, read back
// as one word would wait for every store.
inline void jegyekre(Jegyek& j, long n) {
    for (int i = 4; i >= 0; i -= 2) {
        const long par = 2 * (n % 100);
        n /= 100;
        j.jegy[i] = ketJegy[par];
        j.jegy[i + 1] = ketJegy[par + 1];
    }
    j.utolso = 5;
    while (j.jegy[j.utolso] == '0') {
        --j.utolso;
    }
}

// Writes the digits from position tol to ig, both included.
inline char* jegyekIr(char* ki, const Jegyek& j, int tol, int ig) {
    for (int i = tol; i <= ig; ++i) {
        *ki++ = j.jegy[i];
    }
    return ki;
}

// "1.23457e+06", for an exponent below -4 or from 6 up; here it has one digit.
inline char* kitevosAlak(char* ki, const Jegyek& j, int kitevo) {
    *ki++ = j.jegy[0];
    if (j.utolso > 0) {
        *ki++ = '.';
        ki = jegyekIr(ki, j, 1, j.utolso);
    }
    *ki++ = 'e';
    *ki++ = kitevo < 0 ? '-' : '+';
    *ki++ = '0';
    *ki++ = static_cast<char>('0' + (kitevo < 0 ? -kitevo : kitevo));
    return ki;
}

// "0.000123456", for an exponent from -4 to -1.
inline char* egeszNelkuliAlak(char* ki, const Jegyek& j, int kitevo) {
    *ki++ = '0';
    *ki++ = '.';
    for (int i = -1; i > kitevo; --i) {
        *ki++ = '0';
    }
    return jegyekIr(ki, j, 0, j.utolso);
}

// "123.456", for an exponent from 0 to 5.
inline char* tizedesAlak(char* ki, const Jegyek& j, int kitevo) {
    ki = jegyekIr(ki, j, 0, kitevo);
    if (j.utolso > kitevo) {
        *ki++ = '.';
        ki = jegyekIr(ki, j, kitevo + 1, j.utolso);
    }
    return ki;
}

// The layout step: the text of %.6g for a value of the given sign and rounded digits.
inline char* elrendez(char* ki, bool negativ, const HatJegy& h) {
    Jegyek j;
    jegyekre(j, h.jegyek);
    if (negativ) {
        *ki++ = '-';
    }
    if (h.kitevo < -4 || h.kitevo >= 6) {
        return kitevosAlak(ki, j, h.kitevo);
    }
    if (h.kitevo < 0) {
        return egeszNelkuliAlak(ki, j, h.kitevo);
    }
    return tizedesAlak(ki, j, h.kitevo);
}

// Every other value, by std::to_chars or what serves for it. Writes at most szamHossz
// characters.
char* altalanosAlak(char* ki, double v);

}  // namespace szamiras

// The text of v as a stream in its default state writes a double: at most six
// significant digits, trailing zeros dropped, exponent notation only for extreme
// magnitudes. That is the text of %.6g; the common magnitudes take a short exact path,
// and the rest std::to_chars in general format with precision 6, which the standard
// defines as that text. Writes at most szamHossz characters at ki and returns the end.
inline char* szamIr(char* ki, double v) {
    const bool negativ = v < 0;
    const std::optional<szamiras::HatJegy> kerekitett =
        szamiras::hatJegyreKerekit(negativ ? -v : v);
    if (kerekitett) {
        return szamiras::elrendez(ki, negativ, *kerekitett);
    }
    return szamiras::altalanosAlak(ki, v);
}

// Appends the same text to ki.
inline void szamIr(std::string& ki, double v) {
    char szoveg[szamHossz];
    ki.append(szoveg, static_cast<std::size_t>(szamIr(szoveg, v) - szoveg));
}

// The shortest decimal text that reads back as the same double: the digits that tell apart
// two values which szamIr's six digits write alike ("1000000000.5" beside "1e+09"). Plain
// or exponent notation, whichever is shorter, as std::to_chars chooses without a
// precision; at most szamHossz characters at ki, and returns the end.
char* legrovidebbIr(char* ki, double v);

// Appends the same text to ki.
inline void legrovidebbIr(std::string& ki, double v) {
    char szoveg[szamHossz];
    const char* const vege = legrovidebbIr(szoveg, v);
    ki.append(szoveg, static_cast<std::size_t>(vege - szoveg));
}

// Writes v as szamIr does. Every number the console program writes, and every number of
// the picture's hover texts, goes through here or szamIr; the streams' format state is
// never changed.
inline void szamKiir(std::ostream& out, double v) {
    char szoveg[szamHossz];
    const char* const vege = szamIr(szoveg, v);
    out.write(szoveg, vege - szoveg);
}

#endif  // SZAMIRAS_H
