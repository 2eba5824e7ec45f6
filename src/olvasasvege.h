// Where reading an input stopped, a plain record that the source buffer fills and the
// picture's messages and caption show.
#ifndef OLVASASVEGE_H
#define OLVASASVEGE_H

#include <cstddef>
#include <string>

// For a reader that wants to say so: whether a number
// could not be read there (maradt), and if so its line and its column in bytes, both
// counted from 1, the text from there up to white space or the end (szoveg), and the part
// of the same word before it, which was read as numbers (beolvasott: the 2 of 2,5). Of
// each, the first olvasasVegeHossz bytes are kept, and csonka is set when the text went
// on. The place is noted while reading, so the file is read once, and a FIFO serves.
struct OlvasasVege {
    static constexpr std::size_t olvasasVegeHossz = 64;
    bool maradt = false;
    std::size_t sor = 0;
    std::size_t oszlop = 0;
    std::string szoveg;
    std::string beolvasott;
    bool csonka = false;
};

#endif  // OLVASASVEGE_H
