// The loaders' source on std::FILE.
#include "fajlforras.h"

#include <cerrno>
#include <ios>
#include <system_error>

FajlForras::FajlForras(const std::string& nev) : fajl_(std::fopen(nev.c_str(), "r")) {
    // An empty get area makes the first single-character read go to underflow.
    setg(puffer_, puffer_, puffer_);
}

FajlForras::~FajlForras() {
    if (fajl_ != nullptr) {
        std::fclose(fajl_);
    }
}

std::streamsize FajlForras::xsgetn(char* ide, std::streamsize n) {
    std::streamsize osszes = 0;
    // A byte that underflow fetched but nobody consumed comes first, or it would be lost: with n =
    // 10, fread then gets 9 at ide + 1.
    if (gptr() < egptr() && n > 0) {
        *ide = *gptr();
        gbump(1);
        osszes = 1;
    }
    // Cleared so that a failure which sets no errno reports 0, not a stale cause.
    errno = 0;
    osszes += static_cast<std::streamsize>(
        std::fread(ide + osszes, 1, static_cast<std::size_t>(n - osszes), fajl_));
    if (std::ferror(fajl_)) {
        throw std::ios_base::failure("read", std::error_code(errno, std::system_category()));
    }
    return osszes;
}

FajlForras::int_type FajlForras::underflow() {
    if (gptr() == egptr()) {
        // The get area is empty here, so xsgetn goes straight to fread; at the end of the file
        // kapott is 0 and the area stays empty.
        const std::streamsize kapott = xsgetn(puffer_, 1);
        setg(puffer_, puffer_, puffer_ + kapott);
    }
    return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}
