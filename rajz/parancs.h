// The picture program's command line: the two files, the output, the view, --help and
// --version, read by getopt_long.
#ifndef PARANCS_H
#define PARANCS_H

#include <optional>
#include <string>
#include <vector>

#include "hiba.h"
#include "nezet.h"

struct Parancs {
    std::vector<std::string> fajlok;
    std::string kimenet = "-";
    std::optional<Nezet> nezet;  // --view XMIN,YMIN,XMAX,YMAX
    bool sugo = false;
    bool valtozat = false;
};

// The command line, where its arguments make sense; else the error of a bad argument
// with the reason they do not, in the program's words.
Eredmeny<Parancs> parancsErtelmez(int argc, char** argv);

#endif  // PARANCS_H
