#pragma once

// What must hold for any bytes loaded as a tree file; shared by the fuzz
// target and the regression test of the inputs it found.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/measures_text.h"
#include "data/object_path.h"
#include "data/tree_file.h"

namespace fuzz_check {

inline bool IsStreamMessage(const std::string &message) {
    constexpr std::array<std::string_view, 7> kMessages = {
        data::kNotEnoughData,  data::kWrongFormat,  data::kUnknownVersion, data::kAnchorMissing,
        data::kUnexpectedData, data::kInvalidValue, data::kStreamReadError};
    for (std::string_view m : kMessages) {
        if (message == m)
            return true;
    }
    return false;
}

// The first byte chooses the tree; the rest is the file. Returns what went
// wrong, or an empty text.
inline std::string CheckTreeFile(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    constexpr data::TreeKind kKinds[] = {data::TreeKind::Persons, data::TreeKind::Objects,
                                         data::TreeKind::ObjectsWork, data::TreeKind::PersonsWork,
                                         data::TreeKind::State};
    const data::TreeKind kind = kKinds[data[0] % 5];
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);

    data::Tree tree(kind);
    tree.SetSavesRecords(true);
    const std::optional<std::string> error = data::LoadTree(tree, bytes);
    if (error && !IsStreamMessage(*error))
        return "unknown message: " + *error;

    // Whatever was read saves, and loads back to the same bytes.
    const std::string saved = data::SaveTree(tree);
    data::Tree again(kind);
    again.SetSavesRecords(true);
    if (std::optional<std::string> reload = data::LoadTree(again, saved))
        return "saved tree does not load: " + *reload;
    if (again.Count() != tree.Count())
        return "node count changed";
    if (data::SaveTree(again) != saved)
        return "second save differs";

    // The texts that the window parses from the records.
    std::vector<data::MeasuresRow> rows(data::kMeasuresRows);
    for (data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n)) {
        if (n->Type() == data::RecordType::Object) {
            data::ShowMeasuresText(n->Object().Measures, rows);
            (void)data::BuildObjectPath(n);
        }
    }
    tree.DeselectAndCollapse();
    return {};
}

}  // namespace fuzz_check
