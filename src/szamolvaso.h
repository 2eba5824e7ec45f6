// A number reader for the loaders' file streams. It reads a double exactly as a stream's
// standard extraction does, character for character, but from the stream buffer's get
// area at once instead of one character at a time through iterators.
#ifndef SZAMOLVASO_H
#define SZAMOLVASO_H

#include <cstddef>
#include <ios>
#include <iterator>
#include <locale>
#include <streambuf>
#include <string>
#include <vector>

// Where reading a file stopped, as a reader that asks learns it: the line and the byte
// column of the first number that could not be read (both from 1), the word there from
// that place (its first hossz bytes, csonka when there was more), and the part of the same
// word before it, which was read as numbers, such as the 2 of 2,5.
struct MegallasiHely {
    bool van = false;
    std::size_t sor = 0;
    std::size_t oszlop = 0;
    std::string szoveg;
    std::string beolvasott;
    bool csonka = false;
};

// A buffer that reads its source in large pieces and notes, as SzamOlvaso tells it, where
// each number begins and which one could not be read, counting lines on the way. The
// place is known without reading the source again, so a FIFO serves as a file does.
class HelyKoveto : public std::streambuf {
public:
    explicit HelyKoveto(std::streambuf& forras);

    // A number begins at the buffer's position; once one failed, nothing more is noted.
    void szamKezdodik();
    // The number that began last could not be read.
    void szamSikertelen() { sikertelen_ = true; }

    // Where reading stopped, the word there cut to hossz bytes, read on from the source
    // as far as the word goes. Nothing is left (van is false) when no number failed.
    MegallasiHely megallas(std::size_t hossz);

protected:
    int_type underflow() override;

private:
    std::size_t hely() const;
    void sorokSzamol(const char* vege);

    std::streambuf& forras_;
    std::vector<char> puffer_;
    std::size_t alap_ = 0;           // the file offset of the buffer's first byte
    const char* szamolt_ = nullptr;  // lines are counted up to here
    std::size_t sor_ = 1;
    std::size_t sorEleje_ = 0;  // the offset of the line's first byte
    char elozo_ = '\n';         // the byte before the buffer, white space at the start
    std::size_t szoEleje_ = 0;  // the offset of the word of the last number
    std::string szoMult_;       // that word's bytes that left the buffer
    bool gyujt_ = true;
    std::size_t jel_ = 0;  // the offset where the last number began
    std::size_t jelSor_ = 0;
    std::size_t jelOszlop_ = 0;
    bool volt_ = false;
    bool sikertelen_ = false;
};

class SzamOlvaso : public std::num_get<char> {
public:
    explicit SzamOlvaso(std::size_t hivatkozasok = 0) : std::num_get<char>(hivatkozasok) {}

protected:
    using std::num_get<char>::do_get;

    // The fast path serves a std::ifstream whose number ends inside the buffered text. A
    // number that runs to the end of what is buffered, any other stream, or a stream with
    // no buffered text goes to the standard extraction untouched, which then makes every
    // call of the buffer that it always makes.
    // A HelyKoveto buffer is told where each number begins and whether it failed.
    iter_type do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                     std::ios_base::iostate& allapot, double& ertek) const override;

private:
    iter_type gyorsOlvas(iter_type eleje, iter_type vege, std::ios_base& io,
                         std::ios_base::iostate& allapot, double& ertek, std::streambuf& sb) const;
};

// The classic locale with SzamOlvaso for doubles, for the loaders to imbue.
const std::locale& olvasoLocale();

#endif  // SZAMOLVASO_H
