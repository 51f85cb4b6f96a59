#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// The 1-based position of the first sub in s, comparing bytes; 0 when sub is
// empty, longer than s or absent.
inline std::size_t SubPos(std::string_view s, std::string_view sub) {
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace text
