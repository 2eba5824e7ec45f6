// Which of the floating-point conversions of <charconv> the number reader and writer use:
// KOROK_FROM_CHARS and KOROK_TO_CHARS are 1 where the standard library has them for
// double, else 0, and the conversions of szamtartalek.h serve instead. The build decides
// by compiling a test (src/CMakeLists.txt), and KOROK_SZAMOK_TARTALEK turns both off;
// without the build's word, the library's feature-test macro decides.
#ifndef KOROK_CHARCONV_H
#define KOROK_CHARCONV_H

#include <charconv>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define KOROK_CHARCONV_VAN 1
#else
#define KOROK_CHARCONV_VAN 0
#endif
#ifndef KOROK_FROM_CHARS
#define KOROK_FROM_CHARS KOROK_CHARCONV_VAN
#endif
#ifndef KOROK_TO_CHARS
#define KOROK_TO_CHARS KOROK_CHARCONV_VAN
#endif

#endif  // KOROK_CHARCONV_H
