// The descriptor's source, on read(2).
#include "leiroforras.h"

#include <unistd.h>

#include <cerrno>

// Hands each request straight to read(2), keeping no buffer of its own.
LeiroForras::LeiroForras(int leiro) : leiro_(leiro) {}

LeiroForras::~LeiroForras() {
    close(leiro_);
}

std::size_t LeiroForras::olvas(char* ide, std::size_t n) {
    for (;;) {
        const ssize_t kapott = read(leiro_, ide, n);
        // A count below n is returned as it is; for nonzero n, zero marks the end.
        if (kapott >= 0) {
            return static_cast<std::size_t>(kapott);
        }
        if (errno != EINTR) {
            olvasasHiba(errno);
        }
    }
}
