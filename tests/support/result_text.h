#pragma once

// What the tests read of an io::Result: the failure's text or the bytes read,
// as optionals that compare with plain texts and print in a failed check.

#include <optional>
#include <string>
#include <utility>

#include "core/io/result.h"

namespace support {

// The failure's text; nothing on success.
template <class T>
std::optional<std::string> ErrorOf(const io::Result<T> &result) {
    if (result.Ok())
        return std::nullopt;
    return result.Error().Text().Bytes();
}

// The bytes read; nothing when the read failed.
inline std::optional<std::string> BytesOf(io::Result<std::string> read) {
    if (!read.Ok())
        return std::nullopt;
    return std::move(*read);
}

}  // namespace support
