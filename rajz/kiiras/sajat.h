// The process's own descriptors, which a link of /proc (/proc/self/fd/N, /dev/stdout,
// /dev/fd/N) stands for.
#ifndef KIIRAS_SAJAT_H
#define KIIRAS_SAJAT_H

#include <sys/stat.h>

#include <string>

// The process's own descriptor, open for writing, whose file is the one of that state,
// which the name nev reached through a link of /proc: the descriptor whose number the name
// ends in when it is that file, else the only one that is. -1 when there is none.
int sajatLeiro(const struct stat& fajl, const std::string& nev);

#endif  // KIIRAS_SAJAT_H
