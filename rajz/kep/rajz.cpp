// The picture: decided as a plan within the SVG's budget, then drawn as SVG.
#include "rajz.h"

#include "rajzolo.h"
#include "svgkoltseg.h"
#include "terv.h"

Eredmeny<std::string> rajz(const Feladvany& f) {
    return rajzol(tervez(f, SvgKoltseg{}));
}
