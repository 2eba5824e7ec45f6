// The picture's texts.
#include "szovegek.h"

std::string megallasMegjegyzes(const OlvasasVege& vege) {
    if (!vege.maradt) {
        return "";
    }
    return ", a beolvasas megallt: " + std::to_string(vege.sor) + ". sor";
}
