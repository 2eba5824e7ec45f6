// Runs each input file, or each file of each folder, given on the command line through
// the fuzz target once, so that the seed corpus is checked by builds without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

namespace {

std::vector<std::filesystem::path> bemenetek(int argc, char** argv) {
    std::vector<std::filesystem::path> fajlok;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path ut(argv[i]);
        if (std::filesystem::is_directory(ut)) {
            for (const auto& bejegyzes : std::filesystem::directory_iterator(ut)) {
                fajlok.push_back(bejegyzes.path());
            }
        } else {
            fajlok.push_back(ut);
        }
    }
    std::sort(fajlok.begin(), fajlok.end());
    return fajlok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> fajlok = bemenetek(argc, argv);
    for (const auto& fajl : fajlok) {
        std::ifstream be(fajl, std::ios::binary);
        const std::string bajtok((std::istreambuf_iterator<char>(be)),
                                 std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajtok.data()), bajtok.size());
    }
    std::printf("replayed %zu inputs\n", fajlok.size());
    return fajlok.empty() ? 1 : 0;
}
