// The process's own descriptors, which a link of /proc (/proc/self/fd/N, /dev/stdout,
// /dev/fd/N) stands for.
#ifndef KIIRAS_SAJAT_H
#define KIIRAS_SAJAT_H

#include <sys/stat.h>

// Whether the descriptor is open for writing on the file of that state: never one that
// the program holds in place of a closed standard descriptor.
bool irhatoLeiro(int fd, const struct stat& fajl);

#endif  // KIIRAS_SAJAT_H
