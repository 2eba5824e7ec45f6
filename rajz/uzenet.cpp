// The picture program's messages, with names shown safely (lathato.h).
#include "uzenet.h"

#include <algorithm>
#include <cstddef>
#include <iostream>

#include "feltoltsorok.h"
#include "lathato.h"
#include "szamjegy.h"

namespace {

// Shared by sugoKiir and hasznalatiHiba, so the help and the usage errors show the same syntax. It
// carries no line break, because the error goes on after it on the same line.
const char* const hasznalat =
    "Hasznalat: korok-rajz [-o FAJL] [--view XMIN,YMIN,XMAX,YMAX] PONTFAJL KORFAJL";

}  // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be visible in this source file only.
const char* const programNev = "korok-rajz";

// Goes to standard output, while the messages below go to standard error. The exit statuses in the
// last line are written out by hand, so they must change together with the constants in uzenet.h.
void sugoKiir() {
    std::cout << hasznalat << "\n"
              << "\n"
              << "A PONTFAJL pontjait es a KORFAJL koreit SVG kepen rajzolja meg, kiemelve az\n"
                 "elso kort, amelyik valamennyi pontot tartalmazza. Ha nincs ilyen kor, minden\n"
                 "korhoz megjeloli az elso pontot, amelyik kivul esik rajta. A fajlokat ugyanugy\n"
                 "olvassa, mint a korok program.\n"
              << "\n"
              << "  -o FAJL, -oFAJL, --output FAJL, --output=FAJL\n"
                 "              a kepet a FAJL fajlba irja; enelkul, vagy ha a FAJL \"-\", a\n"
                 "              szabvanyos kimenetre. Uj fajlt egeszben vagy sehogy ir: a kesz\n"
                 "              kepet nevezi at a helyere; egyetlen nevu fajlt igy cserel le, a\n"
                 "              jogait megtartva, vagy ha ez nem lehet, helyben ir; tobb nevu\n"
                 "              fajlt, eszkozt es csovet helyben ir; a szimbolikus link altal\n"
                 "              mutatott fajlba ir; bemeneti fajlt nem ir felul\n"
              << "  --view XMIN,YMIN,XMAX,YMAX, --view=XMIN,YMIN,XMAX,YMAX\n"
                 "              a sik ezen teglalapjat rajzolja (XMIN < XMAX, YMIN < YMAX, veges\n"
                 "              szamok, ahogy a fajlokban): kerek osztasokkal, a benne levo\n"
                 "              pontokat es korvonalakat; a valasz es a korok kulso pontjai\n"
                 "              ugyanazok, minden pontra es korre. A tizednel laposabb\n"
                 "              teglalapot a kozepe korul szelesiti\n"
              << "  -h, --help  ez a leiras\n"
              << "  --version   a program valtozata\n"
              << "  --          a kapcsolok vege, utana minden szo fajlnev\n"
              << "\n"
              << "Kilepesi kod: 0 siker, 1 bemeneti vagy kimeneti hiba, 2 hibas hasznalat.\n";
}

// Like the other reasons below, only a fragment without a closing full stop: hasznalatiHiba puts
// the program's name before it and the stop and the usage line after it.
std::string nevKellUtana(const std::string& kapcsolo) {
    return "a " + kapcsolo + " utan a kimeneti fajl neve kell";
}

std::string nezetKellUtana(const std::string& kapcsolo) {
    return "a " + kapcsolo + " utan a nezet kell: XMIN,YMIN,XMAX,YMAX";
}

std::string rosszNezet(const std::string& nezet) {
    return "a nezet negy veges szam vesszovel elvalasztva, XMIN,YMIN,XMAX,YMAX, nem: " + nezet;
}

std::string uresNezet(const std::string& nezet) {
    return "a nezet teglalapja ures, XMIN < XMAX es YMIN < YMAX kell: " + nezet;
}

std::string nemVarErteket(const std::string& kapcsolo) {
    return "nem var erteket: " + kapcsolo;
}

std::string ismeretlenKapcsolo(const std::string& kapcsolo) {
    return "ismeretlen kapcsolo: " + kapcsolo;
}

const char* const uresKimenetiNev = "a kimeneti fajl neve ures";
const char* const ketFajlKell = "ket fajlnev kell, a pontoke es a koroke";

// Returns the exit status so that a caller can report and return in one statement.
int hasznalatiHiba(const std::string& ok) {
    std::cerr << programNev << ": " << ok << ". " << hasznalat << " (reszletek: --help)\n";
    return hasznalatiHibaKod;
}

void hibaKiir(const std::string& uzenet) {
    std::cerr << programNev << ": " << uzenet << "\n";
}

// An error code of value zero converts to false and has no useful message, so the text for an
// unknown reason stands in for it.
void bemenetiHiba(const std::string& fajl, const std::error_code& ok) {
    hibaKiir(megnyitasiHiba(lathato(fajl)) + " (" + (ok ? ok.message() : "ismeretlen ok") + ")");
}

namespace {

const std::string bajtsorrendJel = "\xEF\xBB\xBF";
// Counted before lathato escapes anything, so the text on the terminal can be longer.
constexpr std::size_t mutatottHossz = 24;  // bytes of the word shown

bool kezdodik(const std::string& szoveg, const std::string& eleje) {
    // compare clamps the length to the text's size, so a text shorter than the prefix, even an
    // empty one, simply compares unequal.
    return szoveg.compare(0, eleje.size(), eleje) == 0;
}

// A comma between two digits: a number written with a decimal comma.
bool tizedesVesszo(const std::string& szo) {
    // Written as i + 1 < size because size - 1 would wrap around for an empty word. A comma at
    // either end has only one neighbour and is never tested.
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
        // Added after lathato has run, so these backslashes are shown as they stand, and the mark
        // takes nothing from the 24 bytes.
        eleje = "\\xef\\xbb\\xbf";
        szo.erase(0, bajtsorrendJel.size());
    }
    // Must be decided before the resize below, which loses the real length. A word of 30 bytes
    // shows 24 and the dots.
    const bool csonka = vege.csonka || szo.size() > mutatottHossz;
    // Without the min, resize would pad a shorter word with null bytes.
    szo.resize(std::min(szo.size(), mutatottHossz));
    return "\"" + eleje + lathato(szo) + (csonka ? "...\"" : "\"");
}

// What of the word at the stop was read as numbers, as in 2,5, whose 2 was.
std::string beolvasottResz(const OlvasasVege& vege) {
    // Nothing of the word was read as a number, so the message gets no parenthesis.
    if (vege.beolvasott.empty()) {
        return "";
    }
    const std::string resz = vege.beolvasott.substr(0, mutatottHossz);
    return " (a \"" + lathato(resz) + (vege.beolvasott.size() > mutatottHossz ? "...\"" : "\"") +
           " meg beolvasva)";
}

std::string tanacs(const OlvasasVege& vege) {
    // Only at the very start of the file are these bytes a byte-order mark. This hint is tested
    // first, and at most one is given.
    if (vege.sor == 1 && vege.oszlop == 1 && kezdodik(vege.szoveg, bajtsorrendJel)) {
        return "; a fajl UTF-8 bajtsorrend-jellel (BOM) kezdodik, mentse el anelkul";
    }
    // Reading 2,5 stops at the comma, leaving "2" in one part and ",5" in the other. Only the two
    // joined have the comma between digits.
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

void megallasJelzes(const std::string& fajl, const OlvasasVege& vege) {
    // Prints nothing when no text was left behind, so it can be called after any reading.
    if (vege.maradt) {
        hibaKiir(megallasUzenet(fajl, vege));
    }
}

int kimenetHiba(const std::string& nev, const Hiba& hiba) {
    // The name "-" stands for standard output and is not shown as a file's name.
    const std::string mit = nev == "-" ? "a kimenet" : "a(z) " + lathato(nev) + " fajl";
    hibaKiir("Nem sikerult " + mit + " irasa: " + hiba.kod.message() +
             (hiba.mi.empty() ? "" : " (" + hiba.mi + ")"));
    return sikertelenKod;
}

int kepHiba(const Hiba& hiba) {
    hibaKiir("Nem sikerult a kepet elkesziteni: " + hiba.kod.message() + " (" + hiba.mi + ")");
    return sikertelenKod;
}

void celJelzes(const std::string& nev, const std::string& mit) {
    hibaKiir("a(z) " + lathato(nev) + " fajl: " + mit);
}

// Only reports the refusal; unlike kimenetHiba and kepHiba it returns no exit status, so that is
// left to the caller.
void ugyanazAFajl(const std::string& kimenet, const std::string& bemenet) {
    const std::string mi = kimenet == "-" ? "A" : "A(z) " + lathato(kimenet);
    hibaKiir(mi + " kimenet ugyanaz a fajl, mint a(z) " + lathato(bemenet) +
             " bemenet; nem irom felul");
}
