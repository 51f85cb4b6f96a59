#pragma once

// The placeholders "#R", "#P", "#D", "#N" and "#S" of the special
// instructions and the first brigade member's description behind "#S".

#include <string>
#include <string_view>
#include <vector>

#include "core/generator/permit_entries.h"
#include "core/model/settings.h"

namespace generator {

// Every CR and every LF becomes a space; the length stays the same.
std::string ReplaceLineBreaks(std::string text);

// Every occurrence of `from`, left to right; inserted text is not searched
// again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Info1 of the first record whose Name is `name`, byte for byte; empty when
// none matches.
std::string FindFirstMemberInfo(const std::vector<PersonRecord> &persons, std::string_view name);

// "#S" rebuilt from the first brigade row: the member's description, a space
// and the name, with the group when groups are printed in every table.
// Keeps `current` when groups are printed and row 1 has no name.
std::string RebuildFirstMemberText(const PermitEntries &entries, const data::Settings &live,
                                   std::string_view groupPrefix, std::string_view firstMemberInfo,
                                   const std::string &current);

struct PlaceholderValues {
    std::string R, P, D, N, S;
};

PlaceholderValues MakePlaceholderValues(const PermitEntries &entries, const data::Settings &live,
                                        std::string_view groupPrefix, std::string firstMemberText);

// Memo1 with "#R", "#P", "#D", "#N" and "#S" replaced in this order, then
// with its line breaks turned into spaces.
std::string ExpandMemoPlaceholders(std::string_view memo, const PlaceholderValues &values);

}  // namespace generator
