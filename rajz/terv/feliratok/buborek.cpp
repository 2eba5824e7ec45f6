// Hover texts' exact lines, beside the console program's own forms.
#include "buborek.h"

#include "szamiras.h"

namespace {

std::string pontosAlak(const Pont& p) {
    std::string s = "(";
    legrovidebbIr(s, p.x);
    s += ",";
    legrovidebbIr(s, p.y);
    return s + ")";
}

std::string listaAlak(const Pont& p) {
    std::string s;
    pontIr(s, p);
    return s;
}

}  // namespace

std::string pontMasodikSor(const Pont& p, std::size_t darab) {
    std::string s = pontosAlak(p);
    if (darab > 1) {
        return s + " \xC3\x97" + std::to_string(darab);  // U+00D7 MULTIPLICATION SIGN
    }
    return s == listaAlak(p) ? "" : s;
}

std::string korMasodikSor(const Kor& k) {
    const Pont c = k.getkp();
    std::string pontos = pontosAlak(c) + " r=";
    legrovidebbIr(pontos, k.getr());
    std::string lista = listaAlak(c) + " r=";
    szamIr(lista, k.getr());
    return pontos == lista ? "" : "kp=" + pontos;
}

std::string ketSor(const std::string& elso, const std::string& masodik) {
    return masodik.empty() ? elso : elso + "\n" + masodik;
}
