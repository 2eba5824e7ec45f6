// The number writer's general path, for the values that the exact path in the header
// leaves: zero, NaN, infinities, extreme magnitudes and exact ties; and the shortest
// round-trip form. Both by std::to_chars where the library has it for double, else by
// the C library's conversions, which give the same text.
#include "szamiras.h"

#include "charconv.h"
#include "szamtartalek.h"

char* szamiras::altalanosAlak(char* ki, double v) {
#if KOROK_TO_CHARS
    return std::to_chars(ki, ki + szamHossz, v, std::chars_format::general, 6).ptr;
#else
    return szamtartalek::hatJegyIr(ki, v);
#endif
}

char* legrovidebbIr(char* ki, double v) {
#if KOROK_TO_CHARS
    return std::to_chars(ki, ki + szamHossz, v).ptr;
#else
    return szamtartalek::legrovidebbIr(ki, v);
#endif
}
