// The picture program's reading of its inputs: the points and circles of a file read from
// the source buffer itself, in one loop over its text, by the console program's loaders'
// rules number for number (the standard extraction's, which szamBeolvas applies), and
// where reading stopped, for the picture to say so. No stream and no extraction's sentry
// is paid per number.
#ifndef BEOLVASAS_H
#define BEOLVASAS_H

#include <cstddef>
#include <system_error>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "fajlforras.h"

// Reads coordinate pairs up to the first number that cannot be read and replaces the
// contents of p with them, as pontokOlvas by a file's name does; vege tells where reading
// stopped. meret, the bytes that the source holds where that is known (else 0), only
// makes room for the list at once. Returns the system's reason when the source could not
// be read, with p and vege left as they were, and an empty code otherwise.
[[nodiscard]] std::error_code pontokOlvas(std::vector<Pont>& p, ForrasPuffer& puffer,
                                          OlvasasVege& vege, std::size_t meret = 0);

// Reads circle records as korokOlvas by a file's name does, with vege, meret and the
// returned reason as for pontokOlvas. May throw: Kor::KorHiba, with k holding the records
// before the faulty one and vege left as it was.
[[nodiscard]] std::error_code korokOlvas(std::vector<Kor>& k, ForrasPuffer& puffer,
                                         OlvasasVege& vege, std::size_t meret = 0);

#endif  // BEOLVASAS_H
