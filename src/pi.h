// The circle constant, for the area of a circle and the picture's angles: C++17 has no
// std::numbers::pi.
#ifndef PI_H
#define PI_H

inline constexpr double pi = 3.141592653589793238462643383279502884;

#endif  // PI_H
