// The ticks of one axis and their labels: round steps, plain decimals with one number of
// decimals along the axis, and an offset or a power of ten shown once beside the axis when
// the labels would otherwise be long. Pure functions, so that the choice can be tested.
#ifndef OSZTAS_H
#define OSZTAS_H

#include <cstddef>
#include <string>
#include <vector>

// A round step: 1, 2 or 5 times a power of ten.
struct Lepes {
    int szorzo = 1;  // 1, 2 or 5
    int kitevo = 0;

    double ertek() const;
    Lepes kovetkezo() const;  // the next larger round step
};

// A round step for about `darab` ticks over a span of 2 * felHossz.
Lepes szepLepes(double felHossz, int darab);

// The ticks of an axis. A tick's value is (its label's number) * 10^skala + eltolas.
struct TengelyOsztas {
    double eltolas = 0;
    int skala = 0;
    std::vector<double> helyek;  // tick value minus eltolas, in plane units
    std::vector<std::string> cimkek;
    std::string megjegyzes;  // the offset and scale, as shown beside the axis; or empty

    std::size_t leghosszabb() const;  // characters of the longest label
};

// Labels longer than this many characters take an offset or a scale.
constexpr std::size_t cimkeHossz = 7;

// The multiples of the step within [also, felso], labelled. None when the doubles cannot
// tell neighbouring ticks apart or there would be more than `legfeljebb` of them.
TengelyOsztas tengelyOsztas(double also, double felso, const Lepes& lepes, std::size_t legfeljebb);

// The number n * 10^kitevo written exactly with `tizedes` decimals (tizedes >= -kitevo).
std::string tizesSzam(long long n, int kitevo, int tizedes);

#endif  // OSZTAS_H
