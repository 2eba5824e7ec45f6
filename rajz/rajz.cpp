// The picture: decided as a plan, then drawn.
#include "rajz.h"

#include "rajzolo/rajzolo.h"
#include "terv.h"

std::string valaszSzoveg(const Valasz& v) {
    if (!v.kor) {
        return "Nincs olyan kor, amelyik az osszes pontot tartalmazza";
    }
    return std::to_string(*v.kor + 1) + ". kor tartalmazza valamennyi pontot.";
}

std::string rajz(const Feladvany& f) {
    return rajzol(tervez(f));
}
