/*
 * Reads person records for the persons tree's commands. The three tests look only at FolderName,
 * Kind and the start of Info1, and ClassifyPersonLoad builds on two of them.
 */
#include "core/model/person_record.h"

#include <array>

#include "core/model/tree.h"
#include "core/text/cp1251.h"

namespace data {

bool IsPersonFolder(const TPersonNodeData &record) {
    return !record.FolderName.empty();
}

bool IsPersonEntry(const TPersonNodeData &record) {
    return record.FolderName.empty() && record.Kind != nkBrigade;
}

bool HasBrigadeMarker(const TPersonNodeData &record) {
    return record.Info1.starts_with(kBrigadeMarker);
}

std::string PersonGroup(std::string_view text) {
    static constexpr std::array<std::string_view, 10> kGroups = {"1", "2",  "3",   "4",  "5",
                                                                 "I", "II", "III", "IV", "V"};
    for (std::string_view group : kGroups) {
        if (text == group)
            return std::string(text);
    }
    // Any other text, an empty one included, gives the Windows-1251 bytes of "Нет", converted
    // again on each call.
    return text::Utf8ToCp1251("Нет");
}

std::string PersonDescription(const TPersonNodeData &record) {
    return record.Info1 + " " + record.Name;
}

Node *FindPersonByName(const Tree &tree, std::string_view name) {
    // Tree::Next ignores expansion, so the walk covers every node. With duplicate names, the
    // earliest node in that order wins.
    for (Node *node = tree.First(); node != nullptr; node = Tree::Next(*node)) {
        if (node->HasRecord() && node->Person().Name == name && node->Person().Kind != nkBrigade)
            return node;
    }
    return nullptr;
}

PersonLoad ClassifyPersonLoad(const TPersonNodeData &record, bool folderAllowed,
                              bool brigadeAllowed) {
    if (IsPersonFolder(record) && folderAllowed)
        return PersonLoad::Folder;
    if (HasBrigadeMarker(record))
        return brigadeAllowed ? PersonLoad::Brigade : PersonLoad::Nothing;
    return PersonLoad::Person;
}

}  // namespace data
