// Number conversions on the C library alone, for standard libraries without floating-point
// std::to_chars or std::from_chars: each gives what its charconv counterpart gives, byte
// for byte and bit for bit, on the texts and values that the reader and the writer hand it.
// They are always compiled, so that the tests compare them with charconv where it exists;
// charconv.h says which of the two the reader and the writer use.
#ifndef SZAMTARTALEK_H
#define SZAMTARTALEK_H

namespace szamtartalek {

// std::to_chars(ki, ki + 32, v, std::chars_format::general, 6): the text of %.6g, which
// the standard defines it as. Writes at most 32 characters and returns the end.
char* hatJegyIr(char* ki, double v);

// std::to_chars(ki, ki + 32, v): the fewest significant digits that read back as v, the
// nearest to v of those, in plain or exponent notation, whichever is shorter (plain on a
// tie). Writes at most 32 characters and returns the end.
char* legrovidebbIr(char* ki, double v);

// The value of the text [eleje, vege) that the number reader found (a sign, digits with at
// most one point, an exponent), by the rules of the standard extraction, as the reader
// applies them to what from_chars gives: the whole text must be a number, correctly
// rounded; overflow gives the largest finite double of its sign, and both are failures;
// underflow keeps the tiny or zero result and is none; any other failure stores 0.
bool ertekel(const char* eleje, const char* vege, double& ertek);

}  // namespace szamtartalek

#endif  // SZAMTARTALEK_H
