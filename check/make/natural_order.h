// The order people expect of names: "Brief 2" before "Brief 10", letter case aside.
#pragma once

#include <string_view>

namespace make {

/// Compares two names (UTF-8): runs of digits by their value, the rest without regard to
/// letter case; names that are equal so are ordered by their bytes, so the order is total.
/// Negative, zero or positive.
int naturalCompare(std::string_view a, std::string_view b);

inline bool naturalLess(std::string_view a, std::string_view b) {
    return naturalCompare(a, b) < 0;
}

} // namespace make
