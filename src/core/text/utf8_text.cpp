/*
 * Streams a Utf8Text's bytes as they are, without conversion.
 */
#include "core/text/utf8_text.h"

#include <ostream>

namespace text {

std::ostream &operator<<(std::ostream &out, const Utf8Text &text) {
    return out << text.Bytes();
}

}  // namespace text
