// The picture's texts.
#include "szovegek.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string_view>

#include "buborek.h"
#include "hossz.h"
#include "raszter.h"
#include "szamiras.h"
#include "szamolvaso.h"

namespace {

// The significant digits of szamIr's numbers.
constexpr std::size_t hatJegy = 6;

// A number's text read as the console program reads a circle's radius from its file.
double visszaolvas(const std::string& szoveg) {
    // The locale goes in before the extraction because it governs how the text is parsed; the
    // comparisons in hatJegyFelfele and szuksegesSzoveg rest on this value.
    std::istringstream be(szoveg);
    be.imbue(olvasoLocale());
    double v = 0;
    be >> v;
    return v;
}

}  // namespace

std::string pontSzoveg(const Pont& p) {
    std::string s;
    pontIr(s, p);
    return s;
}

std::string korSzoveg(const Kor& k, std::size_t i) {
    // The index counts from zero and the listing from one, so circle 0 is listed as 1.
    std::string s;
    korListaSor(s, i + 1, k);
    return s;
}

namespace {

// A number's shortest form that reads back, and a point as the console program lists it,
// appended to a text or to its length.
template <class Ki>
void legrovidebbHozza(Ki& ki, double v) {
    // The writer returns the end of what it wrote, and the difference gives the length, so the
    // view needs no closing zero. Ki is either a string or a Hossz, which adds up lengths only.
    char szoveg[szamHossz];
    ki += std::string_view(szoveg, static_cast<std::size_t>(legrovidebbIr(szoveg, v) - szoveg));
}

template <class Ki>
void pontHozza(Ki& ki, const Pont& p) {
    char szoveg[pontHossz];
    ki += std::string_view(szoveg, static_cast<std::size_t>(pontIr(szoveg, p) - szoveg));
}

// Written for both kinds of output, so that teglalapIr and the dot's hover give the same form, and
// its length can be counted without building the text.
template <class Ki>
void teglalapHozza(Ki& s, double x0, double x1, double y0, double y1) {
    s += "x: ";
    legrovidebbHozza(s, x0);
    s += " .. ";
    legrovidebbHozza(s, x1);
    s += ", y: ";
    legrovidebbHozza(s, y0);
    s += " .. ";
    legrovidebbHozza(s, y1);
}

// Has three outcomes. A dot of one distinct point gets only that point's second line, which may
// add nothing. Past the limit of distinct points it gets the count and the ranges. Otherwise it
// gets the count and a line for each distinct point, so three points at two places give "3 pont
// egy jelben:" and two lines.
template <class Ki>
void pontHoverSora(Ki& s, const std::vector<Pont>& pontok, const PontJel& j) {
    const Kulonbozok& k = j.kulonbozok;
    if (!k.tobb && k.pontok.size() <= 1) {
        pontMasodikSorIr(s, pontok[j.pont], j.darab);
        return;
    }
    s += std::to_string(j.darab);
    s += " pont egy jelben";
    if (k.tobb) {
        // " .. " as the density's cells write a range.
        s += ", ";
        teglalapHozza(s, k.x0, k.x1, k.y0, k.y1);
        return;
    }
    s += ":";
    for (const auto& [i, masolat] : k.pontok) {
        s += "\n";
        // False means the second line had nothing to say and nothing was appended. The point's
        // plain listing then takes its place, since the newline is already written and would leave
        // an empty line.
        if (!pontMasodikSorIr(s, pontok[i], masolat)) {
            pontHozza(s, pontok[i]);
        }
    }
}

}  // namespace

void teglalapIr(std::string& s, double x0, double x1, double y0, double y1) {
    teglalapHozza(s, x0, x1, y0, y1);
}

std::string pontHoverSor(const std::vector<Pont>& pontok, const PontJel& j) {
    std::string s;
    pontHoverSora(s, pontok, j);
    return s;
}

std::size_t pontHoverSorHossz(const std::vector<Pont>& pontok, const PontJel& j) {
    // Runs the same template as pontHoverSor, so a change of wording there changes the counted
    // length with it.
    Hossz h;
    pontHoverSora(h, pontok, j);
    return h.size();
}

std::string pontHover(const std::vector<Pont>& pontok, const PontJel& j) {
    std::string s = pontSzoveg(pontok[j.pont]);
    // The newline is added before it is known whether anything follows. If the text grew by that
    // one character alone, it is cut back to the listing.
    const std::size_t elso = s.size();
    s += "\n";
    pontHoverSora(s, pontok, j);
    if (s.size() == elso + 1) {
        s.resize(elso);
    }
    return s;
}

std::size_t pontHoverHossz(const std::vector<Pont>& pontok, const PontJel& j) {
    Hossz elso;
    pontHozza(elso, pontok[j.pont]);
    const std::size_t masodik = pontHoverSorHossz(pontok, j);
    // Mirrors pontHover, where the newline counts only if a second part exists: a listing of 5 and
    // a second part of 12 give 18, an empty second part gives 5. A change to how pontHover joins
    // its parts must be made here too.
    return elso.size() + (masodik > 0 ? 1 + masodik : 0);
}

std::string darabSzoveg(std::size_t darab) {
    // The sign takes two bytes in UTF-8, so the string's size is one more than its characters. The
    // digits are joined at run time; in the same literal they would be read as part of the hex
    // escape.
    return "\xC3\x97" + std::to_string(darab);  // U+00D7 MULTIPLICATION SIGN
}

std::string korSor(const Kor& k, std::size_t i) {
    return ketSor(korSzoveg(k, i), korMasodikSor(k));
}

std::string hatJegyFelfele(double r) {
    // Ordinary rounding may already have gone up: 1.2345678 gives 1.23457, which is returned at
    // once. 1.2345612 gives 1.23456, which is too small, and goes on to the step below. Expects a
    // finite radius, not negative, as the digit loop handles no sign.
    std::string hat;
    szamIr(hat, r);
    if (visszaolvas(hat) >= r) {
        return hat;
    }
    // The six digits as a whole number and a power of ten, one more in the last digit.
    const std::size_t e = hat.find('e');
    const std::string mantissza = hat.substr(0, e);
    long long kitevo = e == std::string::npos ? 0 : std::stoll(hat.substr(e + 1));
    std::string jegyek;
    for (std::size_t i = 0; i < mantissza.size(); ++i) {
        if (mantissza[i] == '.') {
            // Each digit after the point lowers the exponent by one: 1.23456 becomes 123456 and
            // -5.
            kitevo -= static_cast<long long>(mantissza.size() - i - 1);
        } else {
            jegyek += mantissza[i];
        }
    }
    // Leading zeros are not significant: 0.00123456 leaves 123456 with exponent -8, so the padding
    // below counts true digits only.
    jegyek.erase(0, std::min(jegyek.find_first_not_of('0'), jegyek.size()));
    // Trailing zeros missing from the text are put back, so that the one is added in the sixth
    // digit. For 2.0000001 the text is "2", which becomes 200000 with exponent -5 and then
    // 2.00001; without the padding it would jump to 3.
    while (jegyek.size() < hatJegy) {
        jegyek += '0';
        --kitevo;
    }
    const std::string felfele =
        std::to_string(std::stoll(jegyek) + 1) + "e" + std::to_string(kitevo);
    // Written again through szamIr to get the usual form, 1.23457 and not 123457e-5. A carry from
    // 999999 to 1000000 needs no special case.
    std::string ki;
    szamIr(ki, visszaolvas(felfele));
    return ki;
}

std::string szuksegesSzoveg(std::size_t kor, double sugar, double korSugar) {
    std::string s = std::to_string(kor + 1) + ". kor: a kozeppontja korul ";
    // Must come before hatJegyFelfele, whose digit handling needs a finite number.
    if (!std::isfinite(sugar)) {
        return s +
               "a doublek tartomanyan tuli sugarral tartalmazna minden pontot (a rajz "
               "szamitasa)";
    }
    s += "r=";
    const std::string hat = hatJegyFelfele(sugar);
    // With an own radius of 1.2345678 and a needed one of 1.2345679 both come out as 1.23457, and
    // the hover would seem to say that the circle already suffices; the text then gives 1.2345679.
    std::string sajat;
    szamIr(sajat, korSugar);
    // Six digits that would name the circle's own radius, or a figure beyond the doubles,
    // give way to the needed radius's own digits.
    if ((hat == sajat && sugar != korSugar) || !std::isfinite(visszaolvas(hat))) {
        legrovidebbIr(s, sugar);
    } else {
        s += hat;
    }
    return s + " sugarral tartalmazna minden pontot (a rajz szamitasa)";
}

// In the shortest forms that read back as the same doubles: the drawing's own figure,
// which six digits would round to a circle that leaves points outside.
std::string legkisebbSzoveg(const BefoglaloKor& legkisebb) {
    if (tulNagy(legkisebb)) {
        return "Legkisebb kor, amelyik minden pontot tartalmaz: a sugara a doublek "
               "tartomanyan tul van (nagyobb, mint 1.7976931348623157e+308), nem rajzolhato";
    }
    std::string s = "Legkisebb kor, amelyik minden pontot tartalmaz: kp=(";
    legrovidebbIr(s, legkisebb.kp.x);
    s += ",";
    legrovidebbIr(s, legkisebb.kp.y);
    s += ") r=";
    legrovidebbIr(s, legkisebb.r);
    return s;
}

std::string legkisebbHover(const BefoglaloKor& legkisebb) {
    return legkisebbSzoveg(legkisebb) + " (a rajz szamitasa)";
}

std::string szamCimke(std::size_t kor) {
    return std::to_string(kor + 1) + ".";
}

std::string szamCimke(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab) {
    std::string s = szamCimke(kor);
    // The count includes the first circle. Four give "1., 2., 3., 4.", while five give "1., 2., 3.
    // +2". The number written is also capped by the list, and whatever it lacks goes into the
    // remainder.
    const std::size_t irt = std::min(darab > 4 ? 2 : darab - 1, tobbi.size());
    for (std::size_t n = 0; n < irt; ++n) {
        s += ", " + szamCimke(tobbi[n]);
    }
    if (1 + irt < darab) {
        s += " +" + std::to_string(darab - 1 - irt);
    }
    return s;
}

std::string korHover(const KorJel& k, const std::vector<Kor>& korok,
                     const SzuksegesSugarak& szuksegesek) {
    std::string s;
    const std::size_t listazott = 1 + k.tobbi.size();
    for (std::size_t n = 0; n < listazott; ++n) {
        // The mark's first circle is kept apart from the later ones, so position 0 is k.kor and
        // position n is tobbi[n - 1].
        const std::size_t i = n == 0 ? k.kor : k.tobbi[n - 1];
        s += n > 0 ? "\n" : "";
        korListaSor(s, i + 1, korok[i]);
        const std::size_t elso = s.size();
        s += "\n";
        // The newline is taken back when there is no second line, as in pontHover.
        if (!korMasodikSorIr(s, korok[i])) {
            s.resize(elso);
        }
        if (k.szukseges) {
            s += "\n" + szuksegesSzoveg(i, szuksegesek.at(i), korok[i].getr());
        }
    }
    // Only circles not listed are counted here: a mark of 1000 circles that lists 3 reports 997
    // more.
    if (k.darab > listazott) {
        s += "\n... es meg " + std::to_string(k.darab - listazott) + " kor ezen a korvonalon";
    }
    return s;
}

std::string szuksegesHover(std::size_t kor, const std::vector<std::size_t>& tobbi,
                           const SzuksegesSugarak& szuksegesek, const std::vector<Kor>& korok) {
    std::string hover = szuksegesSzoveg(kor, szuksegesek.at(kor), korok[kor].getr());
    for (const std::size_t i : tobbi) {
        hover += "\n" + szuksegesSzoveg(i, szuksegesek.at(i), korok[i].getr());
    }
    return hover;
}

std::string kivulHover(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab,
                       const Pont& p) {
    return szamCimke(kor, tobbi, darab) + " kor: kivul esik " + pontSzoveg(p);
}

std::string tartomanySzoveg(const SurusegOsztaly& o) {
    // A class of a single count is written "1", not "1-1".
    if (o.also == o.felso) {
        return std::to_string(o.also);
    }
    return std::to_string(o.also) + "-" + std::to_string(o.felso);
}

std::string durvaCellaSzoveg(std::uint64_t darab, double szel, double mag, double x0, double x1,
                             double y0, double y1) {
    // " .. " and not " - ": beside a negative bound a dash reads as a minus.
    // The cells are whole density cells, of whole pixels.
    std::string s = std::to_string(darab) + " pont a " + std::to_string(std::lround(szel)) + " x " +
                    std::to_string(std::lround(mag)) + " keppontos cellaban: x: ";
    // These bounds go through szamIr and may be rounded, unlike teglalapHozza's, which read back
    // exactly; the two writers are not interchangeable.
    szamIr(s, x0);
    s += " .. ";
    szamIr(s, x1);
    s += ", y: ";
    szamIr(s, y0);
    s += " .. ";
    szamIr(s, y1);
    return s;
}

std::string jelmagyarazatSzoveg(const Terv& t, Jelfajta fajta) {
    // The density's cells are whole pixels, written as the page writes a length.
    static_assert(retegCella == static_cast<double>(static_cast<int>(retegCella)),
                  "a density cell of whole pixels");
    const std::string cella = std::to_string(static_cast<int>(retegCella));
    // Some sentences depend on what t already holds: how the answer is drawn, the circles without
    // a number and the dots' counts. These must be decided before the key is written.
    switch (fajta) {
        case Jelfajta::valasz:
            return t.valaszPontkent
                       ? "valasz: az elso kor, amelyik minden pontot tartalmaz (vastag vonal; "
                         "egy keppontnal kisebb, gyuru a pontja korul)"
                       : "valasz: az elso kor, amelyik minden pontot tartalmaz (vastag vonal)";
        case Jelfajta::kor:
            return t.szamlalok.szamozatlanDarab > 0
                       ? "kor, mellette a sorszama (a felirat irja, melyiknek nincs); "
                         "kereszt: a kozeppontja"
                       : "kor, mellette a sorszama; kereszt: a kozeppontja";
        case Jelfajta::pontkor:
            return "kis korong: egy keppontnal kisebb kor, mellette a sorszama";
        case Jelfajta::kod:
            return "szurke reteg: a korok vonalai (a sotetebb helyeken tobb fut)";
        case Jelfajta::pont:
            return t.pontDarabok.empty()
                       ? "pont"
                       : "pont; a nagyobb jel tobb pontot jelol, mellette a szamuk";
        case Jelfajta::suruseg:
            return "pont egy " + cella + " x " + cella + " keppontos cellaban";
        case Jelfajta::kivul:
            return "vonal a kor kozeppontjatol az elso pontig (karika), amelyik kivul esik rajta";
        case Jelfajta::legkisebb:
            return "a legkisebb kor, amelyik minden pontot tartalmaz";
        case Jelfajta::szukseges:
            return "a sorszamra mutatva: a sugar, amellyel a kor minden pontot tartalmazna";
    }
    return "";
}

std::string megallasMegjegyzes(const OlvasasVege& vege) {
    if (!vege.maradt) {
        return "";
    }
    // Starts with a comma because it continues the caption's count.
    return ", a beolvasas megallt: " + std::to_string(vege.sor) + ". sor";
}
