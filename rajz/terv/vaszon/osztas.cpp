// Tick steps and tick labels of one axis.
#include "osztas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "tizhatvany.h"
#include "veges.h"

namespace {

// 10^p, exact wherever the double can hold it exactly.
double tizHatvany(int p) {
    if (p >= 0 && p < static_cast<int>(std::size(tizHatvanyai))) {
        return tizHatvanyai[p];
    }
    return std::pow(10.0, p);
}

// m * 10^p rounded once: a division where 10^-p is exact, so that 0.1 is the double 0.1.
double tizesErtek(double m, int p) {
    if (p < 0 && -p < static_cast<int>(std::size(tizHatvanyai))) {
        return m / tizHatvany(-p);
    }
    return korlatoz(m * tizHatvany(p));
}

// An offset is shown when the axis's centre lies this many spans away from zero, so that
// it saves at least three digits of every label.
constexpr double eltolasArany = 1000;
// The offset's multiple of a power of ten must be an exact integer of the doubles.
constexpr double legnagyobbEgesz = 9007199254740992.0;  // 2^53
// A number beside the axis longer than this is written with an exponent.
constexpr std::size_t megjegyzesHossz = 12;

// The positions k of the ticks k * lepes + eltolas within [also, felso], or none.
std::vector<double> tobbszorosok(double also, double felso, double eltolas, double lepes,
                                 std::size_t legfeljebb) {
    std::vector<double> k;
    const double elso = std::ceil((also - eltolas) / lepes);
    const double utolso = std::floor((felso - eltolas) / lepes);
    // Beyond 2^53 neighbouring multiples are no longer distinct doubles.
    if (!(utolso >= elso) || utolso - elso + 1 > static_cast<double>(legfeljebb) ||
        elso + 1 == elso || utolso - 1 == utolso) {
        return k;
    }
    // Whole numbers below 2^53, so each step is exact.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double i = elso; i <= utolso; i += 1) {
        k.push_back(i);
    }
    return k;
}

// Labels of the ticks k * lepes with the given scale: the number k * szorzo * 10^kitevo
// over 10^skala, with the decimals that the step needs.
TengelyOsztas cimkezes(const std::vector<double>& k, const Lepes& lepes, double eltolas,
                       int skala) {
    TengelyOsztas t;
    t.eltolas = eltolas;
    t.skala = skala;
    const int kitevo = lepes.kitevo - skala;
    const int tizedes = std::max(0, -kitevo);
    for (const double i : k) {
        t.helyek.push_back(i * lepes.ertek() + 0.0);  // + 0.0: no tick reads -0
        t.cimkek.push_back(tizesSzam(static_cast<long long>(i) * lepes.szorzo, kitevo, tizedes));
    }
    return t;
}

// m * 10^p as the reader would write it: digits and zeros, or an exponent when long.
std::string kerekSzam(long long m, int p) {
    while (m != 0 && m % 10 == 0) {
        m /= 10;
        ++p;
    }
    const std::string jegyek = std::to_string(m);
    if (p >= 0 && jegyek.size() + static_cast<std::size_t>(p) <= megjegyzesHossz) {
        return jegyek + std::string(static_cast<std::size_t>(p), '0');
    }
    if (p < 0) {
        std::string tort = tizesSzam(m, p, -p);
        if (tort.size() <= megjegyzesHossz) {
            return tort;
        }
    }
    const std::size_t n = jegyek.size();
    const std::string mantissza = n > 1 ? jegyek.substr(0, 1) + "." + jegyek.substr(1) : jegyek;
    return mantissza + "e" + std::to_string(p + static_cast<int>(n) - 1);
}

std::string megjegyzesSzoveg(double eltolas, long long eltolasSzorzo, int eltolasKitevo,
                             int skala) {
    std::string m;
    if (skala != 0) {
        m = "\xC3\x97"
            "1e" +
            std::to_string(skala);  // U+00D7 MULTIPLICATION SIGN
    }
    if (eltolas != 0) {
        if (!m.empty()) {
            m += ' ';
        }
        m += eltolas > 0 ? '+' : '-';
        m += kerekSzam(eltolasSzorzo < 0 ? -eltolasSzorzo : eltolasSzorzo, eltolasKitevo);
    }
    return m;
}

}  // namespace

double Lepes::ertek() const {
    return tizesErtek(szorzo, kitevo);
}

Lepes Lepes::kovetkezo() const {
    if (szorzo == 1) {
        return {2, kitevo};
    }
    if (szorzo == 2) {
        return {5, kitevo};
    }
    return {1, kitevo + 1};
}

Lepes szepLepes(double felHossz, int darab) {
    const double nyers = 2 * (felHossz / darab);
    const int kitevo = static_cast<int>(std::floor(std::log10(nyers)));
    const double tort = nyers / tizHatvany(kitevo);
    if (tort < 1.5) {
        return {1, kitevo};
    }
    if (tort < 3) {
        return {2, kitevo};
    }
    if (tort < 7) {
        return {5, kitevo};
    }
    return {1, kitevo + 1};
}

std::size_t TengelyOsztas::leghosszabb() const {
    std::size_t n = 0;
    for (const std::string& c : cimkek) {
        n = std::max(n, c.size());
    }
    return n;
}

TengelyOsztas tengelyOsztas(double also, double felso, const Lepes& lepes, std::size_t legfeljebb) {
    const double lepesErtek = lepes.ertek();
    TengelyOsztas t = cimkezes(tobbszorosok(also, felso, 0, lepesErtek, legfeljebb), lepes, 0, 0);
    if (!t.helyek.empty() && t.leghosszabb() <= cimkeHossz) {
        return t;
    }

    // Labels that share their leading digits are given relative to a round number near
    // the centre: a multiple of the power of ten just above the span.
    const double felHossz = felso / 2 - also / 2;
    const double kozep = also / 2 + felso / 2;
    double eltolas = 0;
    long long eltolasSzorzo = 0;
    int eltolasKitevo = 0;
    if (felHossz > 0 && std::fabs(kozep) / eltolasArany >= 2 * felHossz) {
        eltolasKitevo = static_cast<int>(std::floor(std::log10(2 * felHossz))) + 1;
        const double szorzo = std::round(kozep / tizHatvany(eltolasKitevo));
        if (std::fabs(szorzo) <= legnagyobbEgesz) {
            eltolasSzorzo = static_cast<long long>(szorzo);
            eltolas = tizesErtek(szorzo, eltolasKitevo);
            t = cimkezes(tobbszorosok(also, felso, eltolas, lepesErtek, legfeljebb), lepes, eltolas,
                         0);
        }
    }

    // Labels still long are of a magnitude far from one: a power of ten brings them to it.
    if (t.leghosszabb() > cimkeHossz) {
        double legnagyobb = 0;
        for (const double h : t.helyek) {
            legnagyobb = std::max(legnagyobb, std::fabs(h));
        }
        if (legnagyobb > 0) {
            const int skala = static_cast<int>(std::floor(std::log10(legnagyobb)));
            t = cimkezes(tobbszorosok(also, felso, eltolas, lepesErtek, legfeljebb), lepes, eltolas,
                         skala);
        }
    }
    t.megjegyzes = megjegyzesSzoveg(t.eltolas, eltolasSzorzo, eltolasKitevo, t.skala);
    return t;
}

std::string tizesSzam(long long n, int kitevo, int tizedes) {
    const bool negativ = n < 0;
    std::string jegyek = std::to_string(negativ ? -n : n);
    std::string egesz;
    std::string tort;
    if (kitevo >= 0) {
        egesz = n == 0 ? "0" : jegyek + std::string(static_cast<std::size_t>(kitevo), '0');
    } else {
        const std::size_t hely = static_cast<std::size_t>(-kitevo);
        if (jegyek.size() <= hely) {
            jegyek.insert(0, hely + 1 - jegyek.size(), '0');
        }
        egesz = jegyek.substr(0, jegyek.size() - hely);
        tort = jegyek.substr(jegyek.size() - hely);
    }
    if (static_cast<int>(tort.size()) < tizedes) {
        tort.append(static_cast<std::size_t>(tizedes) - tort.size(), '0');
    }
    std::string ki = (negativ ? "-" : "") + egesz;
    if (!tort.empty()) {
        ki += "." + tort;
    }
    return ki;
}
