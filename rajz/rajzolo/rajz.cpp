// The picture: decided as a plan, then drawn.
#include "rajz.h"

#include "rajzolo.h"
#include "terv.h"

std::string rajz(const Feladvany& f) {
    return rajzol(tervez(f));
}
