// The attributes that a write removes from a file.
#include "jogvesztes.h"

bool irasTorli(const std::string& jellemzo) {
    return jellemzo == "security.capability";
}
