// The loaders' lines that both programs write.
#include "feltoltsorok.h"

#include <charconv>

// The number, its 20 digits at most, and ". ", then the circle's line.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k) {
    char eleje[22];
    char* vege = std::to_chars(eleje, eleje + 20, sorszam).ptr;
    *vege++ = '.';
    *vege++ = ' ';
    ki.append(eleje, static_cast<std::size_t>(vege - eleje));
    korIr(ki, k);
}

std::string megnyitasiHiba(const std::string& fname) {
    return "Nem sikerult " + fname + " bemeneti fajl megnyitasa!";
}

// The text says negative also for a zero radius.
std::string sugarHiba(const std::string& fname) {
    return fname + " fajlban negativ sugaru kort talaltam!";
}
