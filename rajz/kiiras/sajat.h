// The process's own descriptors, which a link of /proc (/proc/self/fd/N, /dev/stdout,
// /dev/fd/N) stands for.
#ifndef KIIRAS_SAJAT_H
#define KIIRAS_SAJAT_H

#include <sys/stat.h>

#include <string>

// Whether the name, which reached the file of that state, stands for a standard descriptor
// that was closed when the program started (/dev/stdout, /proc/self/fd/1 of a closed
// output): the /dev/null that the program holds there.
bool zartLeiroNeve(const struct stat& fajl, const std::string& nev);

// The process's own descriptor, open for writing, whose file is the one of that state,
// which the name nev reached through a link of /proc: the descriptor whose number the name
// ends in when it is that file, else the only one that is. -1 when there is none.
// None of those held in place of a closed standard descriptor is taken.
int sajatLeiro(const struct stat& fajl, const std::string& nev);

#endif  // KIIRAS_SAJAT_H
