// The plan of a picture, decided before anything is drawn: the search's answer, the
// mapping from the plane to the page, and what every point and circle becomes (a dot
// merged per pixel with its count, a cell of the density, an outline, part of the haze,
// evidence on top), within the byte budget, whose costs and limits live here. The plan is
// plain data: the layers only draw it, and a test can read it without any SVG.
#ifndef TERV_H
#define TERV_H

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "befoglalo.h"
#include "cimkehely.h"
#include "feladvany.h"
#include "kereses.h"
#include "korraszter.h"
#include "suruseg.h"
#include "vaszon.h"

// The SVG's bound in bytes.
constexpr std::size_t kepKeret = 1000000;

// Above this many distinct dots (points merged per pixel) the points are drawn as a
// density: a titled <circle> each costs the browser about 0.1 ms to paint and the file
// some 80 bytes, so ten thousand of them is about 1 MB and a second.
constexpr std::size_t legtobbPontJel = 10000;

// Above this many circle outlines the rest go into the haze: a titled outline <circle>
// costs the browser about 0.1 ms to paint (8.8 s for 1e5 of them) and some 70 bytes.
constexpr std::size_t legtobbKorvonal = 2000;

// How the picture draws its heavy parts, from the counts of what it would draw one by
// one: distinct dots (counted up to legtobbPontJel + 1), distinct circle outlines (up to
// legtobbKorvonal + 1) and, for the circles that failed before the answer, distinct marks
// of a first point outside; and the bytes of the two file names, which the title and
// caption carry.
// Everything is chosen so that the SVG stays within kepKeret bytes.
struct RetegDontes {
    bool pontSuruseg = false;  // the points as a density raster, not dots
    bool korKod = false;       // the circles' outlines as the haze raster
    // With the haze: how many explained circles keep their outline and evidence in
    // vector, at most; the rest go into the haze.
    std::size_t vektorKor = 0;
};

// `hoverBajt` is what the hovers of dots and outlines take beyond a measured one: their
// second lines.
RetegDontes retegDontes(std::size_t pontJelek, std::size_t korvonalak, std::size_t kivulJelek,
                        std::size_t nevBajt, std::size_t hoverBajt = 0);

// Sizes of marks on the page, in pixels, that the plan places and the layers draw.
constexpr double pontSugar = 3;
constexpr double kisPontSugar = 1.5;  // points when there are many of them
constexpr double kiemeltSugar = 2.5;  // the few points kept above the density, opaque
// Points kept as dots above the density, at most, and what each may take: a titled dot
// with its second line measured 116 bytes on average over 705 of them from six-digit data,
// and is 155 at most with two shortest forms of 24 characters; so a thousand stay within
// 160,000 bytes, which the budget keeps for them beside the density's raster and cells.
constexpr std::size_t legtobbKiemeltPont = 1000;
constexpr std::size_t kiemeltPontBajt = 160;
// Above this many dots (points merged per pixel) the dots are small and a little
// transparent: 500 dots of radius 3 cover at most 2 per cent of the plot, while some
// thousands would bury the evidence drawn over them. Counted by the dots, not the points:
// a heap of copies on one pixel is one dot.
constexpr std::size_t sokPont = 500;
// A dot that stands for at least this many points has its count written beside it, the
// heaviest first, at most so many of them: a count read at a glance, not on hover.
constexpr std::size_t nehezJel = 10;
constexpr std::size_t legtobbDarabCimke = 20;
// The distinct points a merged dot's hover lists, at most; beyond, their count and ranges.
constexpr std::size_t legtobbKulonbozo = 8;
constexpr double korPontSugar = 1.5;  // a circle too small to see
constexpr double lathatoSugar = 1;    // below this a circle is drawn as a dot
// The cells of the density and of the haze: about 2 px, fine enough for cluster cores to
// show their grading, coarse enough that one point in a cell is seen.
constexpr double retegCella = 2;
// The arms of a centre's cross, from the gap in its middle.
constexpr double kpKar = 3;
// Circles in file order that carry their number: with five colours in turn, numbers tell
// apart circles of one colour, and twenty labels of some 25 by 14 pixels still find free
// places beside their outlines in the plot. The answer, and the circles that the picture
// explains, are numbered beyond it.
constexpr std::size_t szamozottKorok = 20;

// The distinct points of a merged dot: the first legtobbKulonbozo with their copies, and
// whether there are more; then the ranges of them all.
struct Kulonbozok {
    std::vector<std::pair<std::size_t, std::size_t>> pontok;  // the first's index, copies
    bool tobb = false;
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
};

// A dot: its page position, the first point on its pixel (whose listing is its hover),
// how many points it stands for, the distinct ones among them, and its radius, larger by
// that count.
struct PontJel {
    double x = 0;
    double y = 0;
    std::size_t pont = 0;
    std::size_t darab = 1;
    double r = pontSugar;
    Kulonbozok kulonbozok;
};

// The count written beside a heavy dot: "×200000" at its place.
struct DarabCimke {
    std::size_t darab = 0;
    CimkeHely hely;
};

// A dot that stands for several points is larger: its area grows with the logarithm of
// the count, up to two and a half times the radius (at a million and more), so that a
// heap of points is not one more dot, and no dot buries its neighbours.
double jelSugar(double alap, std::size_t darab);

// The later circles of a merged mark named by their numbers, at most: a hover of twenty
// lines is read, not scrolled, and the mark's count says how many more.
constexpr std::size_t legtobbTobbi = 20;

// A circle drawn in vector: its outline, or a dot when it is under a pixel.
struct KorJel {
    std::size_t kor = 0;  // the first circle in file order drawn here
    double x = 0;
    double y = 0;
    double r = 0;           // page pixels; a dot's own radius when pontkent
    bool pontkent = false;  // smaller than a pixel: drawn as a dot
    double kpRes = 2;       // the gap in the middle of the centre's cross, clear of a dot
    std::size_t szin = 0;   // of paletta::korok
    // For a circle that fails the console program's test: the radius it would need
    // around its own centre.
    std::optional<double> szukseges;
    // How many circles it stands for: it and the later ones on the same pixels, which are
    // not drawn. A count, and only the first of them listed, so that a hundred thousand
    // equal circles cost nothing.
    std::size_t darab = 1;
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones
};

// A failing circle's first point outside: a dashed line from the centre to it, in the
// colour of the outline that stands for the circle.
struct KivulJel {
    std::size_t kor = 0;
    std::size_t pont = 0;
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    std::size_t szin = 0;            // of paletta::korok
    std::size_t darab = 1;           // the circles whose line this is
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones of the same outline
    double szukseges = 0;            // the radius the first would need around its centre
};

// A ring on a first point outside, once a pixel, naming every circle that fails there; in
// the colour of the first one's line.
struct Gyuru {
    double x = 0;
    double y = 0;
    std::size_t pont = 0;
    std::size_t szin = 0;
    std::size_t darab = 0;           // the circles failing there
    std::vector<std::size_t> korok;  // the first legtobbTobbi + 1 of them
};

// A circle on the page, for the answer and the smallest circle.
struct KorHely {
    double x = 0;
    double y = 0;
    double r = 0;
    double kpRes = 2;  // the gap in the middle of the centre's cross, clear of a dot
};

// A circle's number: which circle, the place of its text, and for a failing circle the
// radius it would need, which its hover gives.
struct Cimke {
    std::size_t kor = 0;
    CimkeHely hely;
    std::optional<double> szukseges;
    std::size_t darab = 1;           // the circles drawn on the same outline, numbered too
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones
};

// The points as a density: counts per cell, their classes and the coarse hover cells.
struct SurusegTerv {
    Suruseg s;
    std::vector<SurusegOsztaly> osztalyok;
    DurvaRacs durva;
};

// The circles' haze: its levels per cell, and how many outlines and lines went into it
// that touch the plot.
struct KodTerv {
    Racs racs;
    IndexKep kep;
    std::size_t korok = 0;
    std::size_t szakaszok = 0;
};

// What the picture left out, merged or aggregated, for the caption.
struct Szamlalok {
    std::size_t osszevontPont = 0;
    std::size_t osszevontKor = 0;
    std::size_t pontkentKor = 0;
    std::size_t kimaradtPont = 0;
    std::size_t kimaradtKor = 0;
    std::size_t surusegPont = 0;
    std::size_t kodKor = 0;
    std::size_t kodSzakasz = 0;
    // The failing circles whose first point outside is drawn: a line in vector, or in the
    // haze.
    std::size_t vektorMagyarazott = 0;
    std::size_t kodMagyarazott = 0;
    // Outlines drawn without their number, beyond the first ones numbered or with no free
    // place for it: the first of them, and how many.
    std::vector<std::size_t> szamozatlan;
    std::size_t szamozatlanDarab = 0;
};

// Circles without their number named in the caption, at most.
constexpr std::size_t legtobbSzamozatlan = 12;

// The kinds of marks the key explains, in its order.
enum class Jelfajta { valasz, kor, pontkor, kod, pont, suruseg, kivul, legkisebb, szukseges };

struct Terv {
    // What the rest is decided from: the search's answer, the hull and the smallest
    // circle, and the canvas.
    Terv(const Feladvany& feladvany, Valasz v, std::vector<Pont> b, const BefoglaloKor& k,
         const Vaszon& vv)
        : f(feladvany), valasz(std::move(v)), burok(std::move(b)), legkisebb(k), vaszon(vv) {}

    const Feladvany& f;
    Valasz valasz;
    std::vector<Pont> burok;
    BefoglaloKor legkisebb;
    Vaszon vaszon;
    RetegDontes dontes;
    bool sokPont = false;  // the dots small and a little transparent; not above a density
    // An answer under a pixel is a ring just around the dot it holds.
    bool valaszPontkent = false;
    // The smallest circle lies under the answer's thick line: not drawn.
    bool legkisebbAValaszAlatt = false;

    std::vector<PontJel> pontok;         // the dots, unless the points are a density
    std::optional<SurusegTerv> suruseg;  // the density, if the points are one
    // Above the density: the points that carry the argument (the first points outside
    // the explained circles, the corners that fix the smallest circle, the hull's corners)
    // and the isolated ones, as dots.
    std::vector<Pont> kiemelt;
    std::optional<KodTerv> kod;           // the haze, if circles go into one
    std::vector<KorJel> korok;            // outlines in vector, in file order, not the answer
    std::vector<KivulJel> kivul;          // evidence in vector, of the circles that failed
    std::vector<Gyuru> gyuruk;            // the evidence's rings
    std::optional<KorHely> valaszKor;     // the answer, if it can be drawn
    std::optional<KorHely> legkisebbKor;  // the smallest circle, if it shows
    std::optional<Cimke> valaszCimke;
    std::vector<Cimke> szamok;            // numbers of the outlines
    std::vector<DarabCimke> pontDarabok;  // counts beside the heavy dots
    Szamlalok szamlalok;

    // The kinds of marks drawn, which the key explains.
    std::vector<Jelfajta> jelfajtak() const;
};

// A dot's hover below the first point's listing: what tells the point apart, the points
// the dot stands for, each distinct one with its copies, or beyond legtobbKulonbozo their
// count and ranges; empty when the listing says it all.
std::string pontHoverSor(const std::vector<Pont>& pontok, const PontJel& j);

// A heavy dot's count as written beside it: "×200000".
std::string darabSzoveg(std::size_t darab);

// A circle's number as it is written: "2.".
std::string szamCimke(std::size_t kor);

// The numbers of `darab` circles drawn as one, the first and the later ones listed:
// "1., 2., 3."; beyond four, the first three and how many more ("1., 2., 3. +997"), so
// that a label stays a label.
std::string szamCimke(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab);

// The plan of the picture of f.
Terv tervez(const Feladvany& f);

#endif  // TERV_H
