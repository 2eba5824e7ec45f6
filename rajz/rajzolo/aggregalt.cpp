// The aggregate layers: the circles' haze, the points' density, and the coarse cells
// whose hover counts the points in them.
#include <utility>

#include "png.h"
#include "rajzolo.h"
#include "retegek.h"

namespace {

// The haze is drawn where outlines or lines went into it, the density where points did.
bool vanKod(const Terv& t) {
    return t.kod && t.kod->korok + t.kod->szakaszok > 0;
}

bool vanSuruseg(const Terv& t) {
    return t.suruseg && t.suruseg->s.pontDarab > 0;
}

}  // namespace

Eredmeny<Raszterek> raszterek(const Terv& t) {
    Raszterek r;
    if (vanKod(t)) {
        Eredmeny<std::string> uri = pngAdatUri(t.kod->kep, t.kod->paletta);
        if (!uri) {
            return uri.hiba();
        }
        r.kod = *std::move(uri);
    }
    if (vanSuruseg(t)) {
        Eredmeny<std::string> uri = pngAdatUri(t.suruseg->kep, t.suruseg->paletta);
        if (!uri) {
            return uri.hiba();
        }
        r.suruseg = *std::move(uri);
    }
    return r;
}

void kodRajz(Lap& lap, const std::string& uri, const Terv& t) {
    if (vanKod(t)) {
        raszterReteg(lap.svg, "korkod", t.kod->racs, uri);
    }
}

void surusegRajz(Lap& lap, const std::string& uri, const Terv& t) {
    if (vanSuruseg(t)) {
        raszterReteg(lap.svg, "suruseg", t.suruseg->s.racs, uri);
    }
}

void durvaCellakRajz(Lap& lap, const Terv& t) {
    if (t.suruseg) {
        durvaRacsReteg(lap.svg, "racscellak", t.suruseg->cellak);
    }
}
