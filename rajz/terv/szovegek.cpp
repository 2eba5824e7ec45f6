// The picture's texts.
#include "szovegek.h"

#include <algorithm>
#include <cmath>

#include "buborek.h"
#include "szamiras.h"

std::string pontSzoveg(const Pont& p) {
    std::string s;
    pontIr(s, p);
    return s;
}

// The index counts from zero and the list from one, so circle 0 is written as 1.
std::string korSzoveg(const Kor& k, std::size_t i) {
    std::string s;
    korListaSor(s, i + 1, k);
    return s;
}

std::string pontHoverSor(const Pont& p, std::size_t darab) {
    return pontMasodikSor(p, darab);
}

std::string korSor(const Kor& k, std::size_t i) {
    return ketSor(korSzoveg(k, i), korMasodikSor(k));
}

// Takes a zero-based index and writes it from one. An infinite or NaN radius gets a sentence of
// its own, so that no "r=inf" reaches the page.
std::string szuksegesSzoveg(std::size_t kor, double sugar) {
    std::string s = std::to_string(kor + 1) + ". kor: a kozeppontja korul ";
    if (!std::isfinite(sugar)) {
        return s +
               "a doublek tartomanyan tuli sugarral tartalmazna minden pontot (a rajz "
               "szamitasa)";
    }
    s += "r=";
    szamIr(s, sugar);
    return s + " sugarral tartalmazna minden pontot (a rajz szamitasa)";
}

// In the shortest forms that read back as the same doubles: the drawing's own figure,
// which six digits would round to a circle that leaves points outside.
std::string legkisebbSzoveg(const BefoglaloKor& legkisebb) {
    // Tested before any number is written, since a radius beyond the doubles has no digits to
    // show.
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

// `darab` counts `kor` itself, and `tobbi` lists the others, perhaps not all of them. Up to four
// circles are named in full, from five on just three, and the rest become a count. With kor 0 and
// tobbi 2, 5, 7, a darab of 4 gives "1., 3., 6., 8."; with one more circle, darab 5 gives "1., 3.,
// 6. +2".
std::string szamCimke(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab) {
    std::string s = szamCimke(kor);
    // A darab of 1 names no others. The bound by tobbi's size keeps the loop inside a list shorter
    // than the count, and what it lacks goes into the "+" part.
    const std::size_t irt = std::min(darab > 4 ? 2 : darab - 1, tobbi.size());
    for (std::size_t n = 0; n < irt; ++n) {
        s += ", " + szamCimke(tobbi[n]);
    }
    if (1 + irt < darab) {
        s += " +" + std::to_string(darab - 1 - irt);
    }
    return s;
}

std::string korHover(const KorJel& k) {
    std::string s;
    for (std::size_t n = 0; n < k.sorok.size(); ++n) {
        s += (n > 0 ? "\n" : "") + k.sorok[n];
        if (k.szukseges) {
            s += "\n" + szuksegesSzoveg(n == 0 ? k.kor : k.tobbi[n - 1], *k.szukseges);
        }
    }
    // Circles merged into the outline but without a line here are counted: darab 10 with 8 lines
    // ends in "es meg 2 kor".
    if (k.darab > k.sorok.size()) {
        s += "\n... es meg " + std::to_string(k.darab - k.sorok.size()) + " kor ezen a korvonalon";
    }
    return s;
}

// One sentence for each circle listed, all with the same radius. Unlike korHover, it takes no
// total, so merged circles missing from `tobbi` go unmentioned.
std::string szuksegesHover(std::size_t kor, const std::vector<std::size_t>& tobbi, double sugar) {
    std::string hover = szuksegesSzoveg(kor, sugar);
    for (const std::size_t i : tobbi) {
        hover += "\n" + szuksegesSzoveg(i, sugar);
    }
    return hover;
}

// Reuses the number's label, so the hover names a merged group just as the plot does, "+" part
// included.
std::string kivulHover(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab,
                       const Pont& p) {
    return szamCimke(kor, tobbi, darab) + " kor: kivul esik " + pontSzoveg(p);
}

// Both bounds belong to the class: 4 and 9 give "4-9", while 3 and 3 give a plain "3".
std::string tartomanySzoveg(const SurusegOsztaly& o) {
    if (o.also == o.felso) {
        return std::to_string(o.also);
    }
    return std::to_string(o.also) + "-" + std::to_string(o.felso);
}

std::string durvaCellaSzoveg(std::uint64_t darab, double x0, double x1, double y0, double y1) {
    // " .. " and not " - ": beside a negative bound a dash reads as a minus.
    std::string s = std::to_string(darab) + " pont: x: ";
    szamIr(s, x0);
    s += " .. ";
    szamIr(s, x1);
    s += ", y: ";
    szamIr(s, y0);
    s += " .. ";
    szamIr(s, y1);
    return s;
}

// The length is turned into an int first because to_string of a double would add six decimals; the
// assertion ensures that nothing is cut off by this.
std::string jelmagyarazatSzoveg(Jelfajta fajta) {
    // The density's cells are whole pixels, written as the page writes a length.
    static_assert(retegCella == static_cast<double>(static_cast<int>(retegCella)),
                  "a density cell of whole pixels");
    const std::string cella = std::to_string(static_cast<int>(retegCella));
    switch (fajta) {
        case Jelfajta::valasz:
            return "valasz: az elso kor, amelyik minden pontot tartalmaz (vastag vonal)";
        case Jelfajta::kor:
            return "kor, mellette a sorszama; kereszt: a kozeppontja";
        case Jelfajta::pontkor:
            return "kis korong: egy keppontnal kisebb kor, mellette a sorszama";
        case Jelfajta::kod:
            return "szurke reteg: a korok vonalai (a sotetebb helyeken tobb fut)";
        case Jelfajta::pont:
            return "pont";
        case Jelfajta::suruseg:
            return "pont egy " + cella + " x " + cella + " keppontos cellaban";
        case Jelfajta::kivul:
            return "vonal a kor kozeppontjatol az elso pontig (karika), amelyik kivul esik rajta";
        case Jelfajta::legkisebb:
            return "a legkisebb kor, amelyik minden pontot tartalmaz";
        case Jelfajta::szukseges:
            return "a sorszamra mutatva: a sugar, amellyel a kor minden pontot tartalmazna";
    }
    // Reached when `fajta` matches no case, as the switch has no default; a new kind without a
    // case here would get an empty text.
    return "";
}

// The note opens with a comma because it is joined straight onto the text before it, and the empty
// result leaves that text unchanged.
std::string megallasMegjegyzes(const OlvasasVege& vege) {
    if (!vege.maradt) {
        return "";
    }
    return ", a beolvasas megallt: " + std::to_string(vege.sor) + ". sor";
}
