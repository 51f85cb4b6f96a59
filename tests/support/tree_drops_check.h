#pragma once

// What must hold for any text dropped onto one of the trees; shared by the
// fuzz target and the regression test of the inputs it found.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/format/tree_drops.h"
#include "core/format/tree_file.h"
#include "core/text/cp1251.h"

namespace fuzz_check {

// The fields of a dropped text: the runs between TAB, CR and LF, up to its
// first zero character; empty runs make no field.
inline std::vector<std::u16string_view> DroppedFields(std::u16string_view text) {
    text = text.substr(0, text.find(u'\0'));
    std::vector<std::u16string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n') {
            if (i > start)
                fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

// The first byte chooses the tree, the place and the mode; the rest is the
// text, two bytes a UTF-16 unit. Returns what went wrong, or an empty text.
inline std::string CheckTreeDrop(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    const std::uint8_t choice = data[0];
    std::u16string text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));

    const bool persons = (choice & 1) != 0;
    data::Tree tree(persons ? data::TreeKind::Persons : data::TreeKind::Objects);
    data::Node &folder = tree.Add();
    tree.Add(&folder);
    tree.Add();
    constexpr data::AttachMode kModes[] = {
        data::AttachMode::NoWhere, data::AttachMode::InsertBefore, data::AttachMode::InsertAfter,
        data::AttachMode::AddChildFirst, data::AttachMode::AddChildLast};
    const data::AttachMode mode = kModes[(choice >> 1) % 5];
    data::Node *const anchors[] = {nullptr, &folder, folder.FirstChild()};
    data::Node *anchor = anchors[(choice >> 4) % 3];
    const std::size_t before = tree.Count();

    const std::size_t added = data::AddUnicodeText(tree, anchor, mode, text);
    const std::vector<std::u16string_view> fields = DroppedFields(text);
    if (mode == data::AttachMode::NoWhere)
        return added == 0 && tree.Count() == before ? "" : "a drop to nowhere added nodes";
    if (added != fields.size() || tree.Count() != before + added)
        return "not one node per field";

    // Every field is the name of a node of its own (in the order the mode
    // gives them), and a group taken after it is one of the group characters.
    std::vector<std::string> names;
    for (std::u16string_view field : fields)
        names.push_back(text::Utf16ToCp1251(field));
    std::vector<std::string> named;
    for (const data::Node *node = tree.First(); node != nullptr; node = data::Tree::Next(*node)) {
        const std::string_view name =
            persons ? std::string_view(node->Person().Name) : std::string_view(node->Object().Name);
        if (name.empty())
            continue;
        named.emplace_back(name);
        if (name.find_first_of("\t\r\n") != std::string::npos)
            return "a name holds a field end";
        const std::string_view group = persons ? std::string_view(node->Person().Group) : "";
        if (!group.empty() &&
            (group.size() != 1 || std::string_view("12345IV").find(group) == std::string::npos))
            return "a group that is no group character";
    }
    std::sort(names.begin(), names.end());
    std::sort(named.begin(), named.end());
    if (named != names)
        return "the nodes are not named after the fields";

    // The tree with the dropped nodes saves and loads back as it was.
    const std::string saved = data::SaveTree(tree);
    data::Tree loaded(tree.Kind());
    if (!data::LoadTree(loaded, saved).Ok() || data::SaveTree(loaded) != saved)
        return "the tree does not load back as it was saved";
    return {};
}

}  // namespace fuzz_check
