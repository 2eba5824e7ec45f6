// Unit tests of the needed radius as the picture writes it: fed back to the console
// program's loader as a circle's radius, the figure holds every point by the search's own
// test, and the next smaller figure at the same digits does not.
#include "szukseges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "befoglalo.h"
#include "burok.h"
#include "feltolt.h"
#include "kereses.h"
#include "seged.h"
#include "szamiras.h"
#include "szovegek.h"

namespace {

// The figure of a needed-radius line: what stands between "r=" and " sugarral".
std::string abra(const std::string& sor) {
    const std::size_t eleje = sor.find("r=") + 2;
    return sor.substr(eleje, sor.find(" sugarral") - eleje);
}

// The figure one less in its last digit, in the same digits: "5.38517" gives "538516e-5".
std::string eggyelKisebb(const std::string& szam) {
    const std::size_t e = szam.find('e');
    const std::string mantissza = szam.substr(0, e);
    long long kitevo = e == std::string::npos ? 0 : std::stoll(szam.substr(e + 1));
    std::string jegyek;
    for (std::size_t i = 0; i < mantissza.size(); ++i) {
        if (mantissza[i] == '.') {
            kitevo -= static_cast<long long>(mantissza.size() - i - 1);
        } else {
            jegyek += mantissza[i];
        }
    }
    // One less in the last digit, borrowing from the digits before it.
    std::size_t i = jegyek.size();
    while (i > 0 && jegyek[i - 1] == '0') {
        jegyek[--i] = '9';
    }
    // A radius's digits are never all zeros, so a digit above zero is left.
    // cppcheck-suppress containerOutOfBounds
    --jegyek[i - 1];
    return jegyek + "e" + std::to_string(kitevo);
}

// A coordinate as a file would hold it: a few decimal digits at a scale.
std::string koordinata(std::mt19937& g, double skala) {
    std::uniform_int_distribution<int> jegyek(-99999, 99999);
    char s[64];
    std::snprintf(s, sizeof s, "%.4fe%+d", jegyek(g) / 10000.0, static_cast<int>(skala));
    return s;
}

// The circles of the text read as the console program reads its circles file.
std::vector<Kor> korokBeolvas(const std::string& szoveg) {
    const IdeiglenesFajl fajl(szoveg);
    std::vector<Kor> korok;
    korokOlvas(korok, fajl.nev());
    return korok;
}

struct Eset {
    Pont kp;
    std::string sor;   // the needed-radius line
    bool sajatJegyek;  // written in its own digits, as the circle's radius read alike
    double pontos;     // the needed radius itself
};

TEST(SzuksegesSugarTest, FedBackTheFigureHoldsAndTheNextSmallerDoesNot) {
    std::mt19937 g(38);
    std::uniform_int_distribution<int> skalak(-20, 20);
    std::uniform_int_distribution<int> darabok(1, 40);
    std::uniform_real_distribution<double> arany(0.5, 1);
    for (int sorozat = 0; sorozat < 60; ++sorozat) {
        const int skala = skalak(g);
        std::string pontSzoveg;
        const int n = darabok(g);
        for (int i = 0; i < n; ++i) {
            pontSzoveg += koordinata(g, skala) + " " + koordinata(g, skala) + "\n";
        }
        std::vector<Pont> pontok;
        pontokOlvas(pontok, IdeiglenesFajl(pontSzoveg).nev());
        const std::vector<Pont> burok = konvexBurok(pontok);
        const SzuksegesSugar szukseges(pontok, burok);
        std::vector<Eset> esetek;
        std::string tarto;
        std::string kisebb;
        for (int k = 0; k < 50; ++k) {
            const Pont kp(std::stod(koordinata(g, skala)), std::stod(koordinata(g, skala)));
            const double r = szukseges(kp);
            ASSERT_TRUE(std::isfinite(r));
            // Circles a little or a rounding smaller than they need, whose figure may read
            // as their own radius.
            const double sajat = k % 2 == 0 ? r * arany(g) : std::nextafter(r, 0.0);
            const std::string sor = szuksegesSzoveg(0, r, sajat);
            std::string sajatSzam;
            szamIr(sajatSzam, sajat);
            esetek.push_back({kp, sor, abra(sor) != abra(szuksegesSzoveg(0, r, r)), r});
            // The centre's two numbers, each followed by a blank.
            std::string kozep;
            legrovidebbIr(kozep, kp.x);
            kozep += ' ';
            legrovidebbIr(kozep, kp.y);
            kozep += ' ';
            tarto.append(kozep).append(abra(sor)).append("\n");
            kisebb.append(kozep).append(eggyelKisebb(abra(sor))).append("\n");
        }
        const std::vector<Kor> tartok = korokBeolvas(tarto);
        const std::vector<Kor> kisebbek = korokBeolvas(kisebb);
        ASSERT_EQ(tartok.size(), esetek.size());
        ASSERT_EQ(kisebbek.size(), esetek.size());
        for (std::size_t i = 0; i < esetek.size(); ++i) {
            SCOPED_TRACE(esetek[i].sor + " of points\n" + pontSzoveg);
            EXPECT_EQ(elsoKulsoPont(tartok[i], pontok), pontok.size());
            if (esetek[i].sajatJegyek) {
                // The needed radius's own digits: the double itself, and the one below
                // it fails.
                EXPECT_EQ(tartok[i].getr(), esetek[i].pontos);
                const Kor alatta(esetek[i].kp, std::nextafter(esetek[i].pontos, 0.0));
                EXPECT_LT(elsoKulsoPont(alatta, pontok), pontok.size());
            } else {
                EXPECT_LT(elsoKulsoPont(kisebbek[i], pontok), pontok.size());
            }
        }
    }
}

// The case: six digits to the nearest, 5.38516, leave (-3,-2) outside circle 3.
TEST(SzuksegesSugarTest, TheWorkedCaseIsWrittenUp) {
    std::vector<Pont> pontok;
    pontokOlvas(pontok,
                IdeiglenesFajl("1 2\n3 1\n-2 0\n0 -3\n2 -2\n-1 3\n4 3\n-3 -2\n1 0\n0 4.5\n").nev());
    const std::vector<Pont> burok = konvexBurok(pontok);
    const double r = SzuksegesSugar(pontok, burok)(Pont(2, 0));
    EXPECT_EQ(r, std::sqrt(29.0));
    EXPECT_EQ(abra(szuksegesSzoveg(2, r, 5)), "5.38517");
    EXPECT_EQ(hatJegyFelfele(r), "5.38517");
    EXPECT_LT(elsoKulsoPont(korokBeolvas("2 0 5.38516\n")[0], pontok), pontok.size());
    EXPECT_EQ(elsoKulsoPont(korokBeolvas("2 0 5.38517\n")[0], pontok), pontok.size());
}

// Six digits rounded up, across a power of ten and in exponent form.
TEST(SzuksegesSugarTest, SixDigitsUpward) {
    EXPECT_EQ(hatJegyFelfele(5), "5");
    EXPECT_EQ(hatJegyFelfele(std::nextafter(9.99999, 10.0)), "10");
    EXPECT_EQ(hatJegyFelfele(std::nextafter(1e20, 2e20)), "1.00001e+20");
    EXPECT_EQ(hatJegyFelfele(std::nextafter(0.29, 1.0)), "0.290001");
    EXPECT_EQ(hatJegyFelfele(1.2345e-7), "1.2345e-07");
    EXPECT_EQ(hatJegyFelfele(std::nextafter(1.2345e-7, 1.0)), "1.23451e-07");
}

// A point that no radius holds, as one with a coordinate beyond the doubles: none is named.
TEST(SzuksegesSugarTest, NoRadiusHoldsAPointThatIsNotFinite) {
    const std::vector<Pont> pontok{Pont(1, 1), Pont(std::numeric_limits<double>::infinity(), 0)};
    const std::vector<Pont> burok = konvexBurok(pontok);
    EXPECT_EQ(SzuksegesSugar(pontok, burok)(Pont(0, 0)), std::numeric_limits<double>::infinity());
}

}  // namespace
