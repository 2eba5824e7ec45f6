// The source of an input that the picture opened itself, on its file descriptor: the
// picture opens each input once and compares it, by its descriptor, with its output
// before reading it.
#ifndef LEIROFORRAS_H
#define LEIROFORRAS_H

#include <cstddef>

#include "fajlforras.h"

// Owns the descriptor from its construction and closes it when it is destroyed. A read
// that fails raises the source's failure (olvasasHiba) with the system's reason, so that a
// failed read is no end of the data. Reads are retried when a signal interrupts them.
class LeiroForras final : public Forras {
public:
    explicit LeiroForras(int leiro);
    ~LeiroForras() override;

    std::size_t olvas(char* ide, std::size_t n) override;

private:
    int leiro_;
};

#endif  // LEIROFORRAS_H
