// The picture program's command line: the two files, the output, --help and --version,
// read by getopt_long.
#ifndef PARANCS_H
#define PARANCS_H

#include <string>
#include <vector>

struct Parancs {
    std::vector<std::string> fajlok;
    std::string kimenet = "-";
    bool sugo = false;
    bool valtozat = false;
};

// Returns an empty text when the arguments make sense, else the reason they do not.
std::string parancsErtelmez(int argc, char** argv, Parancs& p);

#endif  // PARANCS_H
