// The flags of a file that chattr sets (no access time, no dump, synchronous...) and its
// project id, which a replacing file keeps as it keeps the attributes.
#ifndef KIIRAS_JELZOK_H
#define KIIRAS_JELZOK_H

// Gives the new file (fd) the flags of the old one, which the handle holds, that can be
// seen without opening it, and its project id: by file_getattr where the kernel has it,
// else the flags that statx shows. False when the old file has one that the new file could
// not be given.
bool jelzokAtad(int fd, int regi);

#endif  // KIIRAS_JELZOK_H
