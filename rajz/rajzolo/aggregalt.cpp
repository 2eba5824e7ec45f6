// The aggregate layers: the circles' haze, the points' density, and the coarse cells
// whose hover counts the points in them.
#include "rajzolo.h"
#include "retegek.h"

void kodRajz(Lap& lap, const Terv& t) {
    if (t.kod && t.kod->korok + t.kod->szakaszok > 0) {
        raszterReteg(lap.svg, "korkod", t.kod->racs, t.kod->kep, t.kod->paletta);
    }
}

// The points as counts per cell in logarithmic classes.
void surusegRajz(Lap& lap, const Terv& t) {
    const SurusegTerv& s = *t.suruseg;
    if (s.s.pontDarab > 0) {
        raszterReteg(lap.svg, "suruseg", s.s.racs, s.kep, s.paletta);
    }
}

void durvaCellakRajz(Lap& lap, const Terv& t) {
    if (t.suruseg) {
        durvaRacsReteg(lap.svg, "racscellak", t.suruseg->cellak);
    }
}
