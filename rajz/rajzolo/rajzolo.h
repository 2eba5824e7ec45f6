// The layers that draw a plan, bottom up: the grid and ticks, the white discs beneath the
// crosses of centres on an axis, the haze, the density, the smallest circle, the
// density's hover cells, the outlines' casings over the density, the circles, the answer,
// the evidence, the dots, the evidence again without its pointer, the heavy dots' counts,
// the numbers; then the key and the caption. Each draws its part of the plan and nothing
// else.
#ifndef RAJZOLO_H
#define RAJZOLO_H

#include <string>
#include <vector>

#include "hiba.h"
#include "svg.h"
#include "tervadat.h"

// The height of a row of the key and of the caption.
constexpr double sorMagassag = 18;

// The page's layout around the plot, in pixels. A row's 12 px text stands this far below
// its middle, so that it is centred on its swatch or its tick.
constexpr double alapvonalLe = 4;
// The key starts this far below the band of the x axis's labels, the caption this far
// below the key: apart enough to read as three parts.
constexpr double kulcsTavolsag = 8;
constexpr double feliratTavolsag = 6;
// The page reaches this far beyond its widest text, so that no text touches its edge.
constexpr double jobbSzegely = 10;

// The page being written, and how far right its texts reach, which sizes the canvas.
struct Lap {
    SvgIro svg{1, 1};
    double jobbSzel = 0;

    // Text at x, and how far right it reaches.
    void szoveg(double x, double y, const std::string& s);
};

// The whole SVG document of the plan, or why its rasters could not be encoded.
Eredmeny<std::string> rajzol(const Terv& t);

// A label's leader line, where its place is away from its outline.
void vezetoRajz(SvgIro& svg, const CimkeHely& h);

// A cross open in the middle at a circle's centre, so that a point there stays visible.
void kpRajz(SvgIro& svg, double x, double y, double kpRes);

// Beneath everything of the plane but above the axes: a white disc at each centre on an
// axis line, so that its cross stands out above the axis instead of running into it,
// and covers nothing else.
void tengelyKozepekRajz(Lap& lap, const Terv& t);

// Whether a centre at (x, y) lies on the pixels of an axis line (keret.cpp).
bool tengelyen(const Vaszon& v, double x, double y);

// The frame (keret.cpp): the clip of the plot area, the grid and the tick labels.
void vagasRajz(Lap& lap, const Vaszon& v);
void racsRajz(Lap& lap, const Vaszon& v);
void osztasRajz(Lap& lap, const Vaszon& v);

// The embedded rasters of the haze and the density as data: URIs, empty where none is
// drawn; encoded before the page is written, so that one that cannot be leaves no page
// half written.
struct Raszterek {
    std::string kod;
    std::string suruseg;
};
Eredmeny<Raszterek> raszterek(const Terv& t);

// The aggregates (aggregalt.cpp): the haze, the density and its coarse hover cells.
void kodRajz(Lap& lap, const std::string& uri, const Terv& t);
void surusegRajz(Lap& lap, const std::string& uri, const Terv& t);
void durvaCellakRajz(Lap& lap, const Terv& t);

// The marks drawn one by one (egyenkent.cpp).
void pontokRajz(Lap& lap, const Terv& t);
void legkisebbRajz(Lap& lap, const Terv& t);
void korokRajz(Lap& lap, const Terv& t);
void kivulRajz(Lap& lap, const Terv& t);
void kivulFelulRajz(Lap& lap, const Terv& t);
void pontDarabokRajz(Lap& lap, const Terv& t);
// White casings beneath the outlines and the answer, which lie over the density.
void tokRajz(Lap& lap, const Terv& t);
void valaszRajz(Lap& lap, const Terv& t);

// The circles' numbers (szamok.cpp).
void szamokRajz(Lap& lap, const Terv& t);

// The key (jelmagyarazat.cpp) and the caption (felirat.cpp) below the plot, from y on;
// each gives where it ends.
double jelmagyarazatRajz(Lap& lap, const Terv& t, double y);
double feliratRajz(Lap& lap, const Terv& t, double y);

#endif  // RAJZOLO_H
