// The loaders' input: one stream buffer that owns its source (the C library's file by its
// name, or a source that a program opens itself), reads it in large pieces, knows the
// offset of what it holds and, for a reader that asks, where reading stopped. A stream's
// number reader and the picture's reader both read their numbers from its text at once.
#ifndef FAJLFORRAS_H
#define FAJLFORRAS_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>

#include "olvasasvege.h"

// What a ForrasPuffer reads: bytes from a file, a descriptor or anything else.
class Forras {
public:
    Forras() = default;
    virtual ~Forras() = default;
    Forras(const Forras&) = delete;
    Forras& operator=(const Forras&) = delete;

    // Reads at most n bytes into ide, and returns how many; 0 only at the end. A read that
    // fails raises std::ios_base::failure whose code is the system's reason (never empty,
    // of the generic category), which a stream whose exceptions include badbit passes on,
    // so that a failed read is no end of the data.
    virtual std::size_t olvas(char* ide, std::size_t n) = 0;
};

// Raises a source's failed read, with the system's reason ok; EIO when it gave none (the C
// library need not), so that the failure never reads as success.
[[noreturn]] void olvasasHiba(int ok);

// The C library's file, opened by its name for reading; it tells a failed read from the
// end of the file (std::ferror) with every standard library, where a file buffer of some
// libraries reports a failed read, such as of a folder, as the end of the data.
class FajlForras final : public Forras {
public:
    // nyitva() is false, with errno as the system set it, when the file cannot be opened.
    explicit FajlForras(const std::string& nev);
    ~FajlForras() override;

    bool nyitva() const { return fajl_ != nullptr; }
    std::size_t olvas(char* ide, std::size_t n) override;

private:
    std::FILE* fajl_;
};

// The one buffer between a source and its readers. It owns the source, reads it in
// pieces of darab bytes and shows its text to the number reader, which reads a number from
// there at once and steps over it. A number longer than the text held is read on in
// larger pieces, with what the buffer holds of it kept (tovabbOlvas). With kovet, it notes
// where each number begins and which one could not be read, counting lines on the way, so
// that the place is known without reading the source again.
class ForrasPuffer final : public std::streambuf {
public:
    static constexpr std::size_t alapDarab = 65536;

    // darab is small only in the tests, which put numbers across the pieces' ends.
    explicit ForrasPuffer(std::unique_ptr<Forras> forras, std::size_t darab = alapDarab);
    ForrasPuffer(const ForrasPuffer&) = delete;
    ForrasPuffer& operator=(const ForrasPuffer&) = delete;

    // The buffered text from the read position, and a step over the number read there.
    const char* olvasoHely() const { return gptr(); }
    const char* pufferVege() const { return egptr(); }
    void lep(std::size_t n) { setg(eback(), gptr() + n, egptr()); }
    // The source offset of the read position: the bytes read so far.
    std::size_t olvasott() const { return hely(); }

    // Reads on from the source, keeping the text from the read position, for a number
    // that runs to the end of what is held; the buffer grows when that number fills more
    // than half of it. False at the end of the source, when nothing was added.
    bool tovabbOlvas();

    // Steps over white space, as the extraction skips it in the classic locale; false
    // when the source ended first.
    bool feherAtlep();

    // From here on, the places of the numbers are noted.
    void kovet() { koveti_ = true; }
    // A number begins at the read position (noted with kovet, until one failed); the
    // number that began last could not be read.
    void szamKezdodik() {
        if (koveti_) {
            jelol();
        }
    }
    void szamSikertelen() { sikertelen_ = true; }

    // Where reading stopped, read on from the source as far as the word there goes; nothing
    // (maradt false) when no number failed, or the places were not noted.
    OlvasasVege megallas();

protected:
    int_type underflow() override;

private:
    void jelol();
    void jelHelye();
    // Reads the source into the buffer after the text from megtart on, which moves to the
    // front; false when the source gave nothing.
    bool tolt(const char* megtart);
    std::size_t hely() const;
    void sorokSzamol(const char* vege);
    void szoMegorzes(const char* vege);

    std::unique_ptr<Forras> forras_;
    // Left uninitialised: only what the source gives is touched, also of a buffer grown
    // for a long number.
    std::unique_ptr<char[]> puffer_;
    std::size_t meret_;
    std::size_t alap_ = 0;  // the source offset of the buffer's first byte

    bool koveti_ = false;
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
    bool jelHelyen_ = false;  // jelSor_ and jelOszlop_ are jel_'s
    bool volt_ = false;
    bool sikertelen_ = false;
};

// White space as the extraction skips it in the classic locale.
inline bool feherBajt(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

#endif  // FAJLFORRAS_H
