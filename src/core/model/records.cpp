#include "core/model/records.h"

#include <array>

#include "core/text/cp1251.h"

namespace data {
namespace {

const std::string &NoGroup() {
    static const std::string text = text::Utf8ToCp1251("Нет");
    return text;
}

bool IsFolder(const TPersonNodeData &record) {
    return !record.FolderName.empty();
}

}  // namespace

bool IsGroupText(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kGroups = {"I",    "II", "III",
                                                                "IIII", "IV", "V"};
    for (std::string_view group : kGroups) {
        if (text == group)
            return true;
    }
    return false;
}

std::string VTGetText(const TPersonNodeData &record, int column) {
    if (column == 0)
        return IsFolder(record) ? record.FolderName : record.Name;
    if (column == 1)
        return IsFolder(record) || record.Kind == nkBrigade ? std::string()
                                                            : std::string(record.Group);
    return {};
}

std::string VT1GetText(const TObjectNodeData &record, int column) {
    if (column == 0)
        return record.FolderName.empty() ? record.Name : record.FolderName;
    return {};
}

std::string VT4GetText(const TStateRecord &record, int column) {
    if (column == 0)
        return record.Subdivision.empty() ? record.Spare0 : record.Subdivision;
    return {};
}

void VTNewText(TPersonNodeData &record, int column, std::string_view text) {
    if (text.empty())
        return;
    // A caption read back from a tree file is mostly the text the record
    // has already: it stays where the file's payload put it (the tree's arena).
    if (IsFolder(record)) {
        if (column == 0 && record.FolderName != text)
            record.FolderName = text;
        else if (column == 1)
            record.Group.clear();
        return;
    }
    if (column == 0) {
        if (record.Name != text)
            record.Name = text;
    } else if (column == 1 && record.Kind != nkBrigade) {
        // A saved brigade keeps its members in Group and shows nothing in
        // this column: an edit there must not replace them.
        record.Group = IsGroupText(text) ? text : std::string_view(NoGroup());
    }
}

void VT1NewText(TObjectNodeData &record, int column, std::string_view text) {
    if (text.empty() || column != 0)
        return;
    if (record.FolderName.empty())
        record.Name = text;
    else
        record.FolderName = text;
}

namespace {

// The image list holds icons 0 to 10; a kind outside them (only from a
// foreign file) shows none.
int IconOf(std::int32_t kind) {
    return kind >= 0 && kind <= nkBrigade ? kind : -1;
}

}  // namespace

int VTGetImageIndex(const TPersonNodeData &record, int column, bool expanded) {
    if (column > 0)
        return -1;
    if (expanded && record.Kind == nkFolder)
        return nkFolderOpen;
    return IconOf(record.Kind);
}

int VT1GetImageIndex(const TObjectNodeData &record, int column, bool expanded) {
    if (column != 0)
        return -1;
    if (expanded && record.Kind == nkFolder)
        return nkFolderOpen;
    if (expanded && record.Kind == nkPathFolder)
        return nkPathFolderOpen;
    return IconOf(record.Kind);
}

bool IsObjectFolderKind(std::int32_t kind) {
    return kind == nkFolder || kind == nkFolderOpen || kind == nkPathFolder ||
           kind == nkPathFolderOpen;
}

bool IsPathFolderKind(std::int32_t kind) {
    return kind == nkPathFolder || kind == nkPathFolderOpen;
}

}  // namespace data
