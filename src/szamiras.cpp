// The number writer's general path, for the values that the exact path in the header
// leaves: zero, NaN, infinities, extreme magnitudes and exact ties; and the shortest
// round-trip form.
#include "szamiras.h"

#include <charconv>

char* szamiras::altalanosAlak(char* ki, double v) {
    return std::to_chars(ki, ki + szamHossz, v, std::chars_format::general, 6).ptr;
}

char* legrovidebbIr(char* ki, double v) {
    return std::to_chars(ki, ki + szamHossz, v).ptr;
}
