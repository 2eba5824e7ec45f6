// The early-stop warning and caption note.
#include "megallas.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "szamjegy.h"
#include "uzenet.h"

namespace {

const std::string bajtsorrendJel = "\xEF\xBB\xBF";
constexpr std::size_t mutatottHossz = 24;  // bytes of the word shown

bool kezdodik(const std::string& szoveg, const std::string& eleje) {
    return szoveg.compare(0, eleje.size(), eleje) == 0;
}

// A comma between two digits: a number written with a decimal comma.
bool tizedesVesszo(const std::string& szo) {
    for (std::size_t i = 1; i + 1 < szo.size(); ++i) {
        if (szo[i] == ',' && szamjegy(szo[i - 1]) && szamjegy(szo[i + 1])) {
            return true;
        }
    }
    return false;
}

// The word as shown: its first bytes, a leading byte-order mark spelt out.
std::string mutatottSzo(const OlvasasVege& vege) {
    std::string szo = vege.szoveg;
    std::string eleje;
    if (kezdodik(szo, bajtsorrendJel)) {
        eleje = "\\xef\\xbb\\xbf";
        szo.erase(0, bajtsorrendJel.size());
    }
    const bool csonka = vege.csonka || szo.size() > mutatottHossz;
    szo.resize(std::min(szo.size(), mutatottHossz));
    return "\"" + eleje + lathato(szo) + (csonka ? "...\"" : "\"");
}

// What of the word at the stop was read as numbers, as in 2,5, whose 2 was.
std::string beolvasottResz(const OlvasasVege& vege) {
    if (vege.beolvasott.empty()) {
        return "";
    }
    const std::string resz = vege.beolvasott.substr(0, mutatottHossz);
    return " (a \"" + lathato(resz) + (vege.beolvasott.size() > mutatottHossz ? "...\"" : "\"") +
           " meg beolvasva)";
}

std::string tanacs(const OlvasasVege& vege) {
    if (vege.sor == 1 && vege.oszlop == 1 && kezdodik(vege.szoveg, bajtsorrendJel)) {
        return "; a fajl UTF-8 bajtsorrend-jellel (BOM) kezdodik, mentse el anelkul";
    }
    if (tizedesVesszo(vege.beolvasott + vege.szoveg)) {
        return "; a tizedesjel pont, nem vesszo";
    }
    return "";
}

}  // namespace

std::string megallasUzenet(const std::string& fajl, const OlvasasVege& vege) {
    return lathato(fajl) + ":" + std::to_string(vege.sor) + ":" + std::to_string(vege.oszlop) +
           ": figyelmeztetes: itt megallt a beolvasas, a fajl tobbi resze kimaradt: " +
           mutatottSzo(vege) + beolvasottResz(vege) + tanacs(vege);
}

std::string megallasMegjegyzes(const OlvasasVege& vege) {
    if (!vege.maradt) {
        return "";
    }
    return ", a beolvasas megallt: " + std::to_string(vege.sor) + ". sor";
}
