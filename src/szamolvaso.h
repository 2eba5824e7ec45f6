// A number reader for the loaders' file streams. It reads a double exactly as libstdc++'s
// standard extraction does, character for character, with every library, and from the
// buffered text at once where the stream reads through a buffer of its own.
#ifndef SZAMOLVASO_H
#define SZAMOLVASO_H

#include <cstddef>
#include <ios>
#include <istream>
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

// A buffer that reads its source in large pieces and shows the number reader the text it
// holds, so that a number is read from there at once instead of one character at a time.
// A stream reads through it while a SzamPufferrel lives.
class SzamPuffer : public std::streambuf {
public:
    static constexpr std::size_t alapDarab = 65536;

    // darab, the size of the pieces, is small only in the tests, which put numbers across
    // the pieces' ends.
    explicit SzamPuffer(std::streambuf& forras, std::size_t darab = alapDarab);

    // The buffered text from the read position, and a step over the number read there.
    const char* olvasoHely() const { return gptr(); }
    const char* pufferVege() const { return egptr(); }
    void lep(std::size_t n) { gbump(static_cast<int>(n)); }

    // A number begins at the read position; the number that began last could not be
    // read. Only HelyKoveto notes them.
    virtual void szamKezdodik() {}
    virtual void szamSikertelen() {}

protected:
    int_type underflow() override;
    // Called before the buffer is read over: what it holds is still there.
    virtual void elhagyas() {}
    // The file offset of the buffer's first byte.
    std::size_t alap() const { return alap_; }

private:
    std::streambuf& forras_;
    std::vector<char> puffer_;
    std::size_t alap_ = 0;
};

// While it lives, the stream reads through the buffer, and SzamOlvaso, which finds the
// buffer in the stream's own storage for facets (pword), reads its numbers from there.
class SzamPufferrel {
public:
    SzamPufferrel(std::istream& folyam, SzamPuffer& puffer);
    ~SzamPufferrel();
    SzamPufferrel(const SzamPufferrel&) = delete;
    SzamPufferrel& operator=(const SzamPufferrel&) = delete;

private:
    std::istream& folyam_;
    std::streambuf* const forras_;
};

// A SzamPuffer that notes, as SzamOlvaso tells it, where each number begins and which one
// could not be read, counting lines on the way. The place is known without reading the
// source again, so a FIFO serves as a file does.
class HelyKoveto : public SzamPuffer {
public:
    explicit HelyKoveto(std::streambuf& forras, std::size_t darab = alapDarab);

    // A number begins at the buffer's position; once one failed, nothing more is noted.
    void szamKezdodik() override;
    // The number that began last could not be read.
    void szamSikertelen() override { sikertelen_ = true; }

    // Where reading stopped, the word there cut to hossz bytes, read on from the source
    // as far as the word goes. Nothing is left (van is false) when no number failed.
    MegallasiHely megallas(std::size_t hossz);

protected:
    void elhagyas() override;

private:
    std::size_t hely() const;
    void sorokSzamol(const char* vege);

    std::size_t szamolt_ = 0;  // lines are counted up to this offset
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

// Reads a double by the rules of libstdc++'s standard extraction, whatever library it is
// built with, character for character: which characters make a number, where it stops,
// and what value it has (correctly rounded; overflow the largest double of its sign and a
// failure; underflow its tiny or zero value and none). A stream that reads through a
// SzamPuffer gets its numbers from the buffered text at once; any other stream, and a
// number that runs to the end of the buffered text, is read through the iterators.
class SzamOlvaso : public std::num_get<char> {
public:
    explicit SzamOlvaso(std::size_t hivatkozasok = 0) : std::num_get<char>(hivatkozasok) {}

protected:
    using std::num_get<char>::do_get;

    iter_type do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                     std::ios_base::iostate& allapot, double& ertek) const override;
};

// The classic locale with SzamOlvaso for doubles, for the loaders to imbue.
const std::locale& olvasoLocale();

#endif  // SZAMOLVASO_H
