// The number reader: a double read exactly as libstdc++'s standard extraction reads it,
// character for character, with every library; from a ForrasPuffer's text at once, for a
// stream that reads through one and for the picture's reader, which reads without a
// stream.
#ifndef SZAMOLVASO_H
#define SZAMOLVASO_H

#include <cstddef>
#include <ios>
#include <locale>

#include "fajlforras.h"

// Reads the number at the buffer's read position, which is not white space, by the rules
// of libstdc++'s standard extraction: which characters make a number, where it stops, and
// what value it has (correctly rounded; overflow the largest double of its sign and a
// failure; underflow its tiny or zero value and none; text that is no number 0 and a
// failure). Steps over it and returns the state that the extraction would add: failbit
// for a failure, eofbit when the source ended in the number. The buffer notes where it
// began, and whether it failed.
std::ios_base::iostate szamBeolvas(ForrasPuffer& puffer, double& ertek);

// The same rules as a stream's facet. A stream that reads through the facet's buffer gets
// its numbers by szamBeolvas; any other stream, character by character through the
// iterators.
class SzamOlvaso : public std::num_get<char> {
public:
    explicit SzamOlvaso(ForrasPuffer* puffer = nullptr, std::size_t hivatkozasok = 0)
        : std::num_get<char>(hivatkozasok), puffer_(puffer) {}

protected:
    using std::num_get<char>::do_get;

    iter_type do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                     std::ios_base::iostate& allapot, double& ertek) const override;

private:
    ForrasPuffer* const puffer_;
};

// The classic locale with SzamOlvaso for doubles, for any stream.
const std::locale& olvasoLocale();

// The same for a stream that reads through puffer (its rdbuf), whose numbers are read
// from its text at once.
std::locale olvasoLocale(ForrasPuffer& puffer);

#endif  // SZAMOLVASO_H
