// The plan of a picture as data: the search's answer, the mapping from the plane to the
// page, and what every point and circle becomes (a dot merged per pixel with its count, a
// cell of the density, an outline, part of the haze, evidence on top), each mark with its
// page position, its colour and its texts decided once. The layers only draw it, and a
// test can read it without any SVG; it holds nothing of the input it was made from.
#ifndef TERVADAT_H
#define TERVADAT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "indexkep.h"
#include "kereses.h"
#include "racs.h"
#include "vaszon.h"

// A circle that may be a single place: radius zero is allowed here.
struct BefoglaloKor {
    Pont kp;
    double r = 0;
};

// Counts of points per cell, row by row from the top.
struct Suruseg {
    Racs racs;
    std::vector<std::uint32_t> darab;
    std::uint32_t legtobb = 0;     // the largest count of a cell
    std::size_t pontDarab = 0;     // points counted
    std::size_t kimaradt = 0;      // points that cannot be placed (not finite)
    std::size_t foglaltCella = 0;  // cells that hold a point
};

// One class of the density key: the counts from `also` to `felso`, both included, and
// their colour.
struct SurusegOsztaly {
    std::uint32_t also;
    std::uint32_t felso;
    PalettaSzin szin;
};

// A label's place: the start of its text and its baseline; and when it stands away from
// its outline, the leader line from the outline to it.
struct CimkeHely {
    double x = 0;
    double y = 0;
    bool vezeto = false;
    double vx0 = 0;
    double vy0 = 0;
    double vx1 = 0;
    double vy1 = 0;
};

// How the picture draws its heavy parts: the points as dots or as a density, the circles'
// outlines in vector or in the haze (dontes.h decides it within the byte budget).
struct RetegDontes {
    bool pontSuruseg = false;  // the points as a density raster, not dots
    bool korKod = false;       // the circles' outlines as the haze raster
    // With the haze: how many explained circles keep their outline and evidence in
    // vector, at most; the rest go into the haze.
    std::size_t vektorKor = 0;
};

// Sizes of marks on the page, in pixels, that the plan places and the layers draw.
constexpr double pontSugar = 3;
constexpr double kisPontSugar = 1.5;  // points when there are many of them
constexpr double kiemeltSugar = 2.5;  // the few points kept above the density, opaque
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
// A dot's white edge, and half the answer's thick line.
constexpr double pontSzegely = 1.5;
constexpr double valaszFelVonal = 1.5;
constexpr double korPontSugar = 1.5;          // a circle too small to see
constexpr double lathatoSugar = 1;            // below this a circle is drawn as a dot
constexpr double gyuruSugar = 2 * pontSugar;  // the ring on a first point outside
// The arm of the cross at a circle's centre, which the numbers keep clear of too, and the
// gap in its middle; a cross on a dot opens wider, its arms as long.
constexpr double kpKar = 5;
constexpr double kpRes = 2;
// Circles in file order that carry their number: with five colours in turn, numbers tell
// apart circles of one colour, and twenty labels of some 25 by 14 pixels still find free
// places beside their outlines in the plot. The answer, and the circles that the picture
// explains, are numbered beyond it.
constexpr std::size_t szamozottKorok = 20;

// The circles take their colours in turn, in file order, from this many (the palette's).
constexpr std::size_t korSzinDarab = 5;

// The colour of circle i in file order: an index of the palette's circle colours.
constexpr std::size_t korSzin(std::size_t kor) {
    return kor % korSzinDarab;
}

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

// A dot: its page position, the first point on its pixel, how many points it stands for,
// the distinct ones among them, its radius, larger by that count, and its hover: the
// point's listing, and what tells it apart and the points the dot stands for, where that
// says more.
struct PontJel {
    double x = 0;
    double y = 0;
    std::size_t pont = 0;
    std::size_t darab = 1;
    double r = pontSugar;
    std::string hover;
    Kulonbozok kulonbozok;
    // Where a dot drawn after it meets the pixel-sized square about its centre, in which
    // the pointer takes the topmost mark: the radius of its own hit area, drawn above every
    // dot about its centre, clear of every other dot's square; else 0.
    double talalat = 0;
};

// The count written beside a heavy dot: "×200000" at its place.
struct DarabCimke {
    CimkeHely hely;
    std::string szoveg;
};

// The later circles of a merged mark named by their numbers, at most: a hover of twenty
// lines is read, not scrolled, and the mark's count says how many more.
constexpr std::size_t legtobbTobbi = 20;

// The radius each circle whose needed radius the picture writes would need around its own
// centre, by circle: the smallest double with which the console program's test holds every
// point (szukseges.h).
using SzuksegesSugarak = std::unordered_map<std::size_t, double>;

// A circle drawn in vector: its outline, or a dot when it is under a pixel.
struct KorJel {
    std::size_t kor = 0;  // the first circle in file order drawn here
    double x = 0;
    double y = 0;
    double r = 0;            // page pixels; a dot's own radius when pontkent
    bool pontkent = false;   // smaller than a pixel: drawn as a dot
    double kpRes = ::kpRes;  // the gap in the middle of the centre's cross, clear of a dot
    std::size_t szin = 0;    // of the circles' colours
    // For a circle that fails the console program's test: the radius it would need
    // around its own centre.
    std::optional<double> szukseges;
    // How many circles it stands for: it and the later ones on the same pixels, which are
    // not drawn. A count, and only the first of them listed, so that a hundred thousand
    // equal circles cost nothing.
    std::size_t darab = 1;
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones
    // The listing's line of each circle listed, with its second line where that says more,
    // each failing one's needed radius, and how many more.
    std::string hover;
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
    std::size_t szin = 0;            // of the circles' colours
    std::size_t darab = 1;           // the circles whose line this is
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones of the same outline
    std::string hover;               // the circles, the point, and the radius each would need
    bool gyuruvel = true;            // the point lies in the view: its ring is drawn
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
    std::string hover;
};

// A circle on the page, for the answer and the smallest circle, with its hover.
struct KorHely {
    double x = 0;
    double y = 0;
    double r = 0;
    std::string hover;
    double kpRes = ::kpRes;  // the gap in the middle of the centre's cross, clear of a dot
};

// A circle's number: which circle, its text and colour, the place of its text, and for a
// failing circle the radius it would need, which its hover gives.
struct Cimke {
    std::size_t kor = 0;
    CimkeHely hely;
    std::optional<double> szukseges;
    std::size_t darab = 1;           // the circles drawn on the same outline, numbered too
    std::vector<std::size_t> tobbi;  // the first legtobbTobbi later ones
    std::string szoveg;
    std::size_t szin = 0;  // of the circles' colours
    std::string hover;     // empty when there is none
};

// A coarse cell of the density on the page, and its hover: how many points it holds,
// and where.
struct DurvaCella {
    double x = 0;
    double y = 0;
    double szelesseg = 0;
    double magassag = 0;
    std::string hover;
};

// The points as a density: counts per cell, their classes with their count ranges as the
// key writes them, the raster of classes and its palette, and the coarse hover cells.
struct SurusegTerv {
    Suruseg s;
    std::vector<SurusegOsztaly> osztalyok;
    std::vector<std::string> tartomanyok;
    IndexKep kep;
    std::vector<PalettaSzin> paletta;
    std::vector<DurvaCella> cellak;
};

// The circles' haze: its levels per cell and their palette, and how many outlines and
// lines went into it that touch the plot.
struct KodTerv {
    Racs racs;
    IndexKep kep;
    std::vector<PalettaSzin> paletta;
    std::size_t korok = 0;
    std::size_t szakaszok = 0;
    double fedes = 0;  // the opacity of its most covered cells, which the key's swatch has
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
    // The drawable points and circles that lie outside the view, not drawn.
    std::size_t nezetenKivulPont = 0;
    std::size_t nezetenKivulKor = 0;
};

// Circles without their number named in the caption, at most.
constexpr std::size_t legtobbSzamozatlan = 12;

// A caption line and its hover text, if it has one; and the rows it is broken into, each
// within the caption's width.
struct Sor {
    std::string szoveg;
    std::string hover;
    std::vector<std::string> sorok;
};

// Whether circle i fails the console program's test: examined, and not the answer.
inline bool bukott(const Valasz& v, std::size_t i) {
    return i < v.elsoKulso.size() && i != v.kor;
}

// The kinds of marks the key explains, in its order.
enum class Jelfajta { valasz, kor, pontkor, kod, pont, suruseg, kivul, legkisebb, szukseges };

// A row of the key: the kind of mark it explains, and its sentence; for the density, what
// its classes' ranges count.
struct KulcsSor {
    Jelfajta fajta;
    std::string szoveg;
};

struct Terv {
    // What the rest is decided from: the search's answer, the hull and the smallest
    // circle, and the canvas.
    Terv(Valasz v, std::vector<Pont> b, const BefoglaloKor& k, const Vaszon& vv)
        : valasz(std::move(v)), burok(std::move(b)), legkisebb(k), vaszon(vv) {}

    std::string cim;  // the document's title: the program and the two files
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
    // and the isolated ones, as dots of kiemeltSugar.
    std::vector<PontJel> kiemelt;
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
    std::vector<KulcsSor> kulcs;   // the key's rows, a kind of mark drawn each
    std::vector<Sor> felirat;      // the caption's lines
    SzuksegesSugarak szuksegesek;  // of the failing circles the hovers name

    // The kinds of marks the key explains, in its order.
    std::vector<Jelfajta> jelfajtak() const {
        std::vector<Jelfajta> fajtak;
        for (const KulcsSor& sor : kulcs) {
            fajtak.push_back(sor.fajta);
        }
        return fajtak;
    }
};

#endif  // TERVADAT_H
