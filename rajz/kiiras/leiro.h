// A file descriptor that the writer owns: closed once, when its owner ends, moved but never
// copied.
#ifndef KIIRAS_LEIRO_H
#define KIIRAS_LEIRO_H

#include <unistd.h>

#include <utility>

class Leiro {
public:
    Leiro() = default;
    explicit Leiro(int fd) : fd_(fd) {}
    ~Leiro() { lezar(); }
    Leiro(Leiro&& masik) noexcept : fd_(std::exchange(masik.fd_, -1)) {}
    Leiro& operator=(Leiro&& masik) noexcept {
        if (this != &masik) {
            lezar();
            fd_ = std::exchange(masik.fd_, -1);
        }
        return *this;
    }
    Leiro(const Leiro&) = delete;
    Leiro& operator=(const Leiro&) = delete;

    int fd() const { return fd_; }
    bool nyitva() const { return fd_ >= 0; }
    // Gives the descriptor to the caller, who closes it.
    int elenged() { return std::exchange(fd_, -1); }
    void lezar() {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

#endif  // KIIRAS_LEIRO_H
