#pragma once

// Hand-made tree-file bytes for the tests, written independently of the
// program's own writer.

#include <cstdint>
#include <string>
#include <string_view>

namespace data_test {

std::string Le32(std::uint32_t value);
// Text value with tag 12 hex from a UTF-8 literal.
std::string WideText(std::string_view utf8);
std::string Header(std::int32_t type, std::int32_t size);
// A block: header and content.
std::string Block(std::int32_t type, const std::string &content);
// A version-2 structure body.
std::string Body(std::uint32_t children, std::uint32_t states);
std::string Signature(std::uint16_t version = 2);
// Signature, count and the node blocks.
std::string File(std::uint32_t count, const std::string &nodes);
// A persons payload with the given name and kind, other texts empty.
std::string PersonPayload(std::string_view nameUtf8, int kind);

}  // namespace data_test
