// The answer's sentences.
#include "valaszmondat.h"

// Picks the answer's sentence by whether the search found a circle.
const char* const nincsKorMondat = "Nincs olyan kor, amelyik az osszes pontot tartalmazza";

std::string tartalmazoMondat(std::size_t kor) {
    return std::to_string(kor + 1) + ". kor tartalmazza valamennyi pontot.";
}

std::string valaszSzoveg(const Valasz& v) {
    // Tests presence, not value, so position 0 still counts as found.
    return v.kor ? tartalmazoMondat(*v.kor) : nincsKorMondat;
}
