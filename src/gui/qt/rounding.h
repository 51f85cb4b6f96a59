#pragma once

#include <cmath>

// Rounds to the nearest integer, halves to the even neighbour.
inline int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    int result = static_cast<int>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}
