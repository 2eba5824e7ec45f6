// The number conversions on the C library: std::snprintf writes correctly rounded digits
// and std::strtod reads correctly rounded values, both in the C locale, which the programs
// never change.
#include "szamtartalek.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tizhatvany.h"

namespace {

// A positive value's n significant digits: the value is jegyek times 10^(kitevo - n + 1),
// so that kitevo is its exponent in the sense of %e.
struct Jegyek {
    std::uint64_t jegyek;
    int n;
    int kitevo;
};

std::uint64_t tizen(int n) {
    std::uint64_t t = 1;
    while (n-- > 0) {
        t *= 10;
    }
    return t;
}

// The nearest n-digit decimal to a, as %.*e rounds it.
Jegyek kerekit(double a, int n) {
    char szoveg[48];
    std::snprintf(szoveg, sizeof szoveg, "%.*e", n - 1, a);
    Jegyek j{0, n, 0};
    const char* p = szoveg;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            j.jegyek = j.jegyek * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    j.kitevo = std::atoi(p + 1);
    return j;
}

// The n-digit decimal next to j, above or below it; across a power of ten the step
// changes with the exponent.
Jegyek szomszed(Jegyek j, bool felfele) {
    if (felfele) {
        if (++j.jegyek == tizen(j.n)) {
            j.jegyek = tizen(j.n - 1);
            ++j.kitevo;
        }
    } else if (j.jegyek-- == tizen(j.n - 1)) {
        j.jegyek = tizen(j.n) - 1;
        --j.kitevo;
    }
    return j;
}

// The double that the decimal reads as.
double visszaolvas(const Jegyek& j) {
    char szoveg[48];
    std::snprintf(szoveg, sizeof szoveg, "%llue%d", static_cast<unsigned long long>(j.jegyek),
                  j.kitevo - j.n + 1);
    return std::strtod(szoveg, nullptr);
}

// The nearest n-digit decimal that reads back as a, if there is one. When the nearest of
// all does not, every decimal beyond it on its side of a lies outside the values that read
// as a, so the only candidate is its neighbour on the other side.
bool visszaolvashato(double a, int n, Jegyek& talalt) {
    talalt = kerekit(a, n);
    const double kozeli = visszaolvas(talalt);
    if (kozeli == a) {
        return true;
    }
    talalt = szomszed(talalt, kozeli < a);
    return visszaolvas(talalt) == a;
}

// The fewest digits that read back as a by exact arithmetic, where it suffices. A decimal
// m / 10^s with m < 2^53 and |s| <= 22 reads back as one division or multiplication of two
// doubles, each exact, rounded once, as strtod rounds it. Scaled by 10^s, a's rounding
// interval is narrower than half a unit while the scaled value stays below 2^51 (a normal),
// so at most one integer of that scale reads back as a, the one nearest its scaled value:
// the first scale at which one does gives the fewest digits, and its nearest decimal of that
// length, as the halving finds them. The scaled value, rounded itself, lies within a unit
// of the exact one. False where the scaled value reaches 2^51 before one reads back.
bool pontosJegyek(double a, Jegyek& talalt) {
    if (!(a >= DBL_MIN)) {
        return false;
    }
    // Below this scale a's scaled value is under a half, so no integer but zero lies near it.
    const int kezdet =
        std::max(-22, static_cast<int>(std::floor(-(std::ilogb(a) + 1) * 0.30103)) - 1);
    for (int s = kezdet; s <= 22; ++s) {
        const double t = s < 0 ? a / tizHatvanyai[-s] : a * tizHatvanyai[s];
        if (t >= 0x1p51) {
            return false;
        }
        const double kozeli = std::floor(t + 0.5);
        // Three whole numbers below 2^52: each step is exact.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (double m = std::max(1.0, kozeli - 1); m <= kozeli + 1; ++m) {
            if ((s < 0 ? m * tizHatvanyai[-s] : m / tizHatvanyai[s]) != a) {
                continue;
            }
            auto jegyek = static_cast<std::uint64_t>(m);
            int tizedesek = s;
            while (jegyek % 10 == 0) {
                jegyek /= 10;
                --tizedesek;
            }
            int n = 1;
            while (jegyek >= tizen(n)) {
                ++n;
            }
            talalt = Jegyek{jegyek, n, n - 1 - tizedesek};
            return true;
        }
    }
    return false;
}

// The fewest digits that read back as a, positive and finite: a decimal of n digits that
// reads back has one of n + 1 digits too, so the count is found by halving.
Jegyek legrovidebbJegyek(double a) {
    Jegyek pontos{};
    if (pontosJegyek(a, pontos)) {
        return pontos;
    }
    int also = 1;
    int felso = 17;  // 17 significant digits always read back
    Jegyek j{};
    while (also < felso) {
        const int kozep = (also + felso) / 2;
        if (visszaolvashato(a, kozep, j)) {
            felso = kozep;
        } else {
            also = kozep + 1;
        }
    }
    visszaolvashato(a, also, j);
    while (j.n > 1 && j.jegyek % 10 == 0) {
        j.jegyek /= 10;
        --j.n;
    }
    return j;
}

// The decimal digits of v, ended by a zero character.
void egeszJegyei(char* ide, std::uint64_t v) {
    char forditva[24];
    int n = 0;
    do {
        forditva[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0) {
        *ide++ = forditva[--n];
    }
    *ide = '\0';
}

// Copies szoveg without its terminator: the caller writes on after it and ends the text.
char* masol(char* ki, const char* szoveg) {
    const std::size_t hossz = std::strlen(szoveg);
    std::memcpy(ki, szoveg, hossz);  // NOLINT(bugprone-not-null-terminated-result)
    return ki + hossz;
}

// "1.2345e-07": the digits with a point after the first, and at least two exponent digits.
char* kitevosAlak(char* ki, const char* jegyek, int n, int kitevo) {
    *ki++ = jegyek[0];
    if (n > 1) {
        *ki++ = '.';
        ki = masol(ki, jegyek + 1);
    }
    *ki++ = 'e';
    *ki++ = kitevo < 0 ? '-' : '+';
    const int abszolut = kitevo < 0 ? -kitevo : kitevo;
    if (abszolut < 10) {
        *ki++ = '0';
    }
    char jegyei[24];
    egeszJegyei(jegyei, static_cast<std::uint64_t>(abszolut));
    return masol(ki, jegyei);
}

// "0.00012345" or "123.45"; an integer in plain notation is written with its exact digits,
// as %.0f writes it, which are the shortest ones followed by zeros only below 2^53.
char* tizedesAlak(char* ki, const char* jegyek, int n, int kitevo, double a) {
    if (kitevo >= n - 1) {
        char egesz[32];
        // Below 2^53 the decimal integer that reads back as a is a itself.
        if (a < 0x1p53) {
            egeszJegyei(egesz, static_cast<std::uint64_t>(a));
        } else {
            std::snprintf(egesz, sizeof egesz, "%.0f", a);
        }
        return masol(ki, egesz);
    }
    if (kitevo < 0) {
        *ki++ = '0';
        *ki++ = '.';
        for (int i = -1; i > kitevo; --i) {
            *ki++ = '0';
        }
        return masol(ki, jegyek);
    }
    std::memcpy(ki, jegyek, static_cast<std::size_t>(kitevo) + 1);
    ki += kitevo + 1;
    *ki++ = '.';
    return masol(ki, jegyek + kitevo + 1);
}

}  // namespace

char* szamtartalek::hatJegyIr(char* ki, double v) {
    char szoveg[48];
    std::snprintf(szoveg, sizeof szoveg, "%.6g", v);
    return masol(ki, szoveg);
}

char* szamtartalek::legrovidebbIr(char* ki, double v) {
    if (std::signbit(v)) {
        *ki++ = '-';
    }
    const double a = std::fabs(v);
    if (std::isnan(a)) {
        return masol(ki, "nan");
    }
    if (std::isinf(a)) {
        return masol(ki, "inf");
    }
    if (a == 0) {
        *ki++ = '0';
        return ki;
    }
    const Jegyek j = legrovidebbJegyek(a);
    char jegyek[24];
    egeszJegyei(jegyek, j.jegyek);
    const int kitevoHossz = j.kitevo <= -100 || j.kitevo >= 100 ? 3 : 2;
    const int kitevosHossz = j.n + (j.n > 1 ? 1 : 0) + 2 + kitevoHossz;
    const int tizedesHossz = j.kitevo < 0          ? 1 - j.kitevo + j.n
                             : j.kitevo >= j.n - 1 ? j.kitevo + 1
                                                   : j.n + 1;
    if (tizedesHossz <= kitevosHossz) {
        return tizedesAlak(ki, jegyek, j.n, j.kitevo, a);
    }
    return kitevosAlak(ki, jegyek, j.n, j.kitevo);
}

bool szamtartalek::ertekel(const char* eleje, const char* vege, double& ertek) {
    // Only the characters of the reader's grammar reach strtod, which would also take hex
    // digits, infinities and NaNs, which the standard extraction does not.
    const std::string szoveg(eleje, vege);
    const auto nyelvtani = [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    };
    char* hol = nullptr;
    const double v = std::all_of(szoveg.begin(), szoveg.end(), nyelvtani)
                         ? std::strtod(szoveg.c_str(), &hol)
                         : 0.0;
    if (szoveg.empty() || hol != szoveg.c_str() + szoveg.size()) {
        ertek = 0.0;
        return false;
    }
    if (std::isinf(v)) {
        ertek = v > 0 ? DBL_MAX : -DBL_MAX;
        return false;
    }
    ertek = v;
    return true;
}
