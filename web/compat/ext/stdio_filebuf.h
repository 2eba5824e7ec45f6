// The picture program reads each input through a stream buffer over the descriptor that it
// opened itself, which GNU's standard library offers as __gnu_cxx::stdio_filebuf. The web
// build's library (LLVM's) has none, so this is that buffer for reading, as GNU's behaves:
// it owns the descriptor and closes it, and a failed read raises std::ios_base::failure
// with the system's error code, so that the loaders report the system's reason.
#ifndef KOROK_WEB_STDIO_FILEBUF_H
#define KOROK_WEB_STDIO_FILEBUF_H

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <system_error>
#include <vector>

namespace __gnu_cxx {

template <class CharT, class Traits = std::char_traits<CharT>>
class stdio_filebuf : public std::basic_streambuf<CharT, Traits> {
    static_assert(sizeof(CharT) == 1, "reads bytes");

public:
    using int_type = typename Traits::int_type;

    stdio_filebuf(int fd, std::ios_base::openmode, std::size_t meret = 64 * 1024)
        : fd_(fd), puffer_(meret) {}
    ~stdio_filebuf() override {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    stdio_filebuf(const stdio_filebuf&) = delete;
    stdio_filebuf& operator=(const stdio_filebuf&) = delete;

    int fd() const { return fd_; }

protected:
    int_type underflow() override {
        if (this->gptr() < this->egptr()) {
            return Traits::to_int_type(*this->gptr());
        }
        ssize_t n = 0;
        do {
            n = read(fd_, puffer_.data(), puffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            throw std::ios_base::failure("stdio_filebuf::underflow error reading the file",
                                         std::error_code(errno, std::system_category()));
        }
        if (n == 0) {
            return Traits::eof();
        }
        CharT* eleje = puffer_.data();
        this->setg(eleje, eleje, eleje + n);
        return Traits::to_int_type(*eleje);
    }

private:
    int fd_;
    std::vector<CharT> puffer_;
};

}  // namespace __gnu_cxx

#endif  // KOROK_WEB_STDIO_FILEBUF_H
