// The descriptor's stream buffer, on read(2).
#include "leiropuffer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <system_error>

LeiroPuffer::LeiroPuffer(int leiro) : leiro_(leiro) {
    // The get area starts empty, so the first character asked for goes through underflow to a
    // read.
    setg(puffer_, puffer_, puffer_);
}

LeiroPuffer::~LeiroPuffer() {
    close(leiro_);
}

// One read of at most n bytes; 0 at the end of the file.
std::streamsize LeiroPuffer::olvas(char* ide, std::streamsize n) {
    for (;;) {
        const ssize_t kapott = read(leiro_, ide, static_cast<std::size_t>(n));
        if (kapott >= 0) {
            return static_cast<std::streamsize>(kapott);
        }
        if (errno != EINTR) {
            throw std::ios_base::failure("read", std::error_code(errno, std::system_category()));
        }
    }
}

LeiroPuffer::int_type LeiroPuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    const std::streamsize kapott = olvas(puffer_, sizeof puffer_);
    // The area holds just the bytes that came, perhaps fewer than 4096; at the end of the file it
    // is left empty, so a later call asks the descriptor again.
    setg(puffer_, puffer_, puffer_ + kapott);
    return kapott > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

std::streamsize LeiroPuffer::xsgetn(char* ide, std::streamsize n) {
    // What is buffered first, then straight from the descriptor.
    const std::streamsize pufferbol = std::min<std::streamsize>(n, egptr() - gptr());
    std::memcpy(ide, gptr(), static_cast<std::size_t>(pufferbol));
    // The cast to int cannot overflow, as the buffer holds at most 4096 bytes.
    gbump(static_cast<int>(pufferbol));
    std::streamsize osszes = pufferbol;
    // A short read is not the end: with n 10000 and 100 buffered, 9900 are asked for, and if 4000
    // come, 5900 next.
    while (osszes < n) {
        const std::streamsize kapott = olvas(ide + osszes, n - osszes);
        if (kapott == 0) {
            break;
        }
        osszes += kapott;
    }
    return osszes;
}
