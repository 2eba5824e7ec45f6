// The floor for the console program's output: writes the given file's bytes to standard output
// line by line, one write(2) a line, as a stream that flushes at every end of line must.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    std::ifstream be(argv[1], std::ios::binary);
    const std::string szoveg((std::istreambuf_iterator<char>(be)),
                             std::istreambuf_iterator<char>());
    std::size_t eleje = 0;
    while (eleje < szoveg.size()) {
        std::size_t vege = szoveg.find('\n', eleje);
        vege = vege == std::string::npos ? szoveg.size() : vege + 1;
        if (write(STDOUT_FILENO, szoveg.data() + eleje, vege - eleje) < 0) {
            return 1;
        }
        eleje = vege;
    }
    return 0;
}
