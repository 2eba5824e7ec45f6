// The table that the pixel keys are looked up in: 64-bit keys, each with a position, in
// one flat array (open addressing, linear probing), since a million look-ups among a few
// thousand keys are most of the dots' cost and a node-based map's hashing and walking
// dominated them.
#ifndef KULCSTABLA_H
#define KULCSTABLA_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class KulcsTabla {
public:
    // The position stored at kulcs, and whether the key is new; a new one gets ertek,
    // which is less than SIZE_MAX.
    std::pair<std::size_t, bool> hely(std::uint64_t kulcs, std::size_t ertek);

private:
    // A slot; ertek is ures in an empty one, which no position is.
    struct Rekesz {
        std::uint64_t kulcs;
        std::size_t ertek;
    };
    static constexpr std::size_t ures = SIZE_MAX;

    std::size_t rekeszOf(std::uint64_t kulcs) const;
    void novel();

    std::vector<Rekesz> rekeszek_;
    std::size_t darab_ = 0;
    int eltolas_ = 64;  // the hash's top bits that choose a slot: 64 less their number
};

#endif  // KULCSTABLA_H
