// The console program's standard output: one buffer over std::cout's own that keeps the
// first write error and reports it once, when the program is done.
#ifndef KIMENET_H
#define KIMENET_H

#include <optional>
#include <streambuf>
#include <string>

// While it lives, what std::cout gets gathers here, and each flush (every end of line, and
// every read of standard input, through the tie) hands it to the buffer that std::cout had
// before in one piece, which writes it at once. The first write that fails is remembered
// with its cause, since later calls, such as opening a file that is missing, overwrite
// errno. The destructor hands on what is left and gives std::cout its buffer back.
class Kimenet : public std::streambuf {
public:
    Kimenet();
    ~Kimenet() override;
    Kimenet(const Kimenet&) = delete;
    Kimenet& operator=(const Kimenet&) = delete;

    // Flushes std::cout; the system's words for the first write that failed, if one did.
    std::optional<std::string> kiurit();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool atad();
    int hibaJegyez();

    std::streambuf* cel_;
    char puffer_[8192];
    bool hibas_ = false;
    int hibaSzam_ = 0;
};

#endif  // KIMENET_H
