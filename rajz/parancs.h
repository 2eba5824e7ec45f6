// The picture program's command line: the two files, the output, the view, --help and
// --version, read by getopt_long.
#ifndef PARANCS_H
#define PARANCS_H

#include <optional>
#include <string>
#include <vector>

#include "nezet.h"

struct Parancs {
    std::vector<std::string> fajlok;
    std::string kimenet = "-";
    std::optional<Nezet> nezet;  // --view XMIN,YMIN,XMAX,YMAX
    bool sugo = false;
    bool valtozat = false;
};

// Returns an empty text when the arguments make sense, else the reason they do not.
std::string parancsErtelmez(int argc, char** argv, Parancs& p);

#endif  // PARANCS_H
