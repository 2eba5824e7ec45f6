// The standard descriptors that were closed when the program started, which it holds on
// /dev/null so that nothing opened later takes their numbers. A name that reaches one of
// them stands for a closed descriptor, which nothing can be written to.
#ifndef KIIRAS_SZABVANYOS_H
#define KIIRAS_SZABVANYOS_H

// Whether the descriptor is one that the program holds in place of a closed one.
bool helyettesLeiro(int fd);

#endif  // KIIRAS_SZABVANYOS_H
