// The early-stop warning and caption note.
#include "megallas.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

const std::string bajtsorrendJel = "\xEF\xBB\xBF";
constexpr std::size_t mutatottHossz = 24;  // bytes of the word shown

// The bytes as a message can show them: control bytes, DEL, the backslash and the quote
// escaped, everything else as it is.
std::string lathatoBajtok(const std::string& szoveg) {
    static const char jegyek[] = "0123456789ABCDEF";
    std::string ki;
    for (const char c : szoveg) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            ki += "\\x";
            ki += jegyek[b >> 4];
            ki += jegyek[b & 0xF];
        } else if (c == '\\' || c == '"') {
            ki += '\\';
            ki += c;
        } else {
            ki += c;
        }
    }
    return ki;
}

bool kezdodik(const std::string& szoveg, const std::string& eleje) {
    return szoveg.compare(0, eleje.size(), eleje) == 0;
}

bool szamjegy(char c) {
    return c >= '0' && c <= '9';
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
        eleje = "\\xEF\\xBB\\xBF";
        szo.erase(0, bajtsorrendJel.size());
    }
    const bool csonka = vege.csonka || szo.size() > mutatottHossz;
    szo.resize(std::min(szo.size(), mutatottHossz));
    return "\"" + eleje + lathatoBajtok(szo) + (csonka ? "...\"" : "\"");
}

std::string tanacs(const OlvasasVege& vege) {
    if (vege.sor == 1 && vege.oszlop == 1 && kezdodik(vege.szoveg, bajtsorrendJel)) {
        return "; a fajl UTF-8 bajtsorrend-jellel (BOM) kezdodik, mentse el anelkul";
    }
    if (tizedesVesszo(vege.szoveg)) {
        return "; a tizedesjel pont, nem vesszo";
    }
    return "";
}

}  // namespace

std::string megallasUzenet(const std::string& fajl, const OlvasasVege& vege) {
    return lathatoBajtok(fajl) + ":" + std::to_string(vege.sor) + ":" +
           std::to_string(vege.oszlop) +
           ": figyelmeztetes: itt megallt a beolvasas, a fajl tobbi resze kimaradt: " +
           mutatottSzo(vege) + tanacs(vege);
}

std::string megallasMegjegyzes(const OlvasasVege& vege) {
    if (!vege.maradt) {
        return "";
    }
    return ", a beolvasas megallt: " + std::to_string(vege.sor) + ". sor";
}
