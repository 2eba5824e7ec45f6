// Long loops in pieces, for WebAssembly engines, which move a function to optimised code
// only between its calls: a loop over a million points in a function called once would
// run in the baseline code to its end. Its pieces are each a call of a function that under
// emscripten stays a call: not inlined by the compiler, and exported, which keeps the
// module's optimiser from inlining it into its one caller. Natively the macro is empty, and
// a piece costs one call in thousands of items, or none where the compiler inlines it.
#ifndef RESZLET_H
#define RESZLET_H

#include <algorithm>
#include <cstddef>
#include <vector>

#ifdef __EMSCRIPTEN__
#define KOROK_RESZLET(nev) __attribute__((noinline, used, export_name(nev)))
#else
#define KOROK_RESZLET(nev)
#endif

// The items of a piece: enough that a call costs nothing beside them, few enough that the
// engine has its optimised code while most pieces are still to come.
constexpr std::size_t reszletHossz = 4096;

// Calls resz(eleje, vege) on the pieces of v, in order.
template <class T, class Resz>
void reszenkent(const std::vector<T>& v, Resz resz) {
    for (std::size_t i = 0; i < v.size(); i += reszletHossz) {
        resz(v.data() + i, v.data() + std::min(v.size(), i + reszletHossz));
    }
}

#endif  // RESZLET_H
