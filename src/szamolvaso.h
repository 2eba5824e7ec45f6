// A number reader for the loaders' file streams. It reads a double exactly as a stream's
// standard extraction does, character for character, but from the stream buffer's get
// area at once instead of one character at a time through iterators.
#ifndef SZAMOLVASO_H
#define SZAMOLVASO_H

#include <ios>
#include <iterator>
#include <locale>

class SzamOlvaso : public std::num_get<char> {
public:
    explicit SzamOlvaso(std::size_t hivatkozasok = 0) : std::num_get<char>(hivatkozasok) {}

protected:
    using std::num_get<char>::do_get;

    // The fast path serves a std::ifstream whose number ends inside the buffered text. A
    // number that runs to the end of what is buffered, any other stream, or a stream with
    // no buffered text goes to the standard extraction untouched, which then makes every
    // call of the buffer that it always makes.
    iter_type do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                     std::ios_base::iostate& allapot, double& ertek) const override;
};

// The classic locale with SzamOlvaso for doubles, for the loaders to imbue.
const std::locale& olvasoLocale();

#endif  // SZAMOLVASO_H
