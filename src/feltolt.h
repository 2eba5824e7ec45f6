// Loaders that fill a list of points or circles from a text file and list what they read,
// on top of a reading core that every program of the project shares.
#ifndef FELTOLT_H
#define FELTOLT_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"

// Thrown as a bare value when an input file cannot be opened or read.
enum feltoltHiba : int { hibasFajlnev = 0 };

// Where reading a file stopped, for a reader that wants to say so: whether a number
// could not be read there (maradt), and if so its line and its column in bytes, both
// counted from 1, the text from there up to white space or the end (szoveg), and the part
// of the same word before it, which was read as numbers (beolvasott: the 2 of 2,5). Of
// each, the first olvasasVegeHossz bytes are kept, and csonka is set when the text went
// on. The place is noted while reading, so the file is read once, and a FIFO serves. When
// the load fails with feltoltHiba, ok is the system's errno of why the file could not be
// opened or read, or 0 when the system did not say; the other fields are then left as
// they were.
struct OlvasasVege {
    static constexpr std::size_t olvasasVegeHossz = 64;
    bool maradt = false;
    std::size_t sor = 0;
    std::size_t oszlop = 0;
    std::string szoveg;
    std::string beolvasott;
    bool csonka = false;
    int ok = 0;
};

// Reads coordinate pairs up to the first number that cannot be read and replaces the
// contents of p with them, printing nothing. With vege, also tells where reading stopped,
// or why the file failed; without it, nothing more is read. May throw: feltoltHiba only; p
// is then left as it was.
void pontokOlvas(std::vector<Pont>& p, const std::string& fname, OlvasasVege* vege = nullptr);

// As pontokOlvas, from a file stream that the caller opened (the picture program opens
// each input once, on a descriptor that it compares with its output). The stream gets the
// loaders' locale here.
void pontokOlvas(std::vector<Pont>& p, std::ifstream& inp, OlvasasVege& vege);

// Reads circle records up to the first one that cannot be read in full and replaces the
// contents of k with them, printing nothing; vege as for pontokOlvas. May throw:
// Kor::KorHiba and feltoltHiba only. On Kor::KorHiba k holds the records before the faulty
// one and vege is left as it was; on feltoltHiba k is left as it was.
void korokOlvas(std::vector<Kor>& k, const std::string& fname, OlvasasVege* vege = nullptr);

// As korokOlvas, from a file stream that the caller opened, as pontokOlvas reads one.
void korokOlvas(std::vector<Kor>& k, std::ifstream& inp, OlvasasVege& vege);

// The one-line reports of the two error kinds, without the line break: a file that
// cannot be opened or read, and a circle whose radius is not positive.
std::string megnyitasiHiba(const std::string& fname);
std::string sugarHiba(const std::string& fname);

// Appends the listing's line of a circle, such as "2. kor adatai: kp=(0,0) r=5", without
// the line break; sorszam counts from 1. The picture's hover texts are these lines too.
void korListaSor(std::string& ki, std::size_t sorszam, const Kor& k);

// As pontokOlvas, then lists the points. May throw: feltoltHiba only.
void feltoltPont(std::vector<Pont>& p, const std::string& fname);

// As korokOlvas, then lists the circles; nothing is listed after an error. May throw:
// Kor::KorHiba and feltoltHiba only.
void feltoltKor(std::vector<Kor>& k, const std::string& fname);

#endif  // FELTOLT_H
