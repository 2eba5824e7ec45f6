// The loaders' source when they open a file by its name: a stream buffer on the C
// library's file, which tells a failed read from the end of the file (std::ferror) with
// every standard library; a file buffer of some libraries reports a failed read, such as
// of a folder, as the end of the data.
#ifndef FAJLFORRAS_H
#define FAJLFORRAS_H

#include <cstdio>
#include <streambuf>
#include <string>

// Opens the file for reading; nyitva() is false, with errno as the system set it, when it
// cannot. A read that fails raises std::ios_base::failure with errno, which a stream whose
// exceptions include badbit passes on. Read by sgetn, in the pieces that the reader asks.
class FajlForras : public std::streambuf {
public:
    explicit FajlForras(const std::string& nev);
    ~FajlForras() override;
    FajlForras(const FajlForras&) = delete;
    FajlForras& operator=(const FajlForras&) = delete;

    bool nyitva() const { return fajl_ != nullptr; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* ide, std::streamsize n) override;

private:
    std::FILE* fajl_;
    char puffer_[1];
};

#endif  // FAJLFORRAS_H
