// A stream buffer that reads a file descriptor that the program opened, for a std::istream
// to read: the picture opens each input once and compares it, by its descriptor, with its
// output before reading it.
#ifndef LEIROPUFFER_H
#define LEIROPUFFER_H

#include <streambuf>

// Owns the descriptor from its construction and closes it when it is destroyed. A read
// that fails raises std::ios_base::failure with the system's error, which a stream whose
// exceptions include badbit passes on, so that a failed read is no end of the data. Reads
// are retried when a signal interrupts them.
class LeiroPuffer : public std::streambuf {
public:
    explicit LeiroPuffer(int leiro);
    ~LeiroPuffer() override;
    LeiroPuffer(const LeiroPuffer&) = delete;
    LeiroPuffer& operator=(const LeiroPuffer&) = delete;

protected:
    int_type underflow() override;
    // Reads into the caller's buffer at once, until n bytes or the end of the file.
    std::streamsize xsgetn(char* ide, std::streamsize n) override;

private:
    std::streamsize olvas(char* ide, std::streamsize n);

    int leiro_;
    char puffer_[4096];
};

#endif  // LEIROPUFFER_H
