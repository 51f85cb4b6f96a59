#pragma once

// What must hold for any bytes imported as an older-format file; shared by
// the fuzz target and the regression test of the inputs it found.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/format/legacy_import.h"

namespace fuzz_check {

// The first byte chooses the format; the rest is the file. Returns what went
// wrong, or an empty text.
inline std::string CheckImport(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    const std::string_view file(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        data::Tree objects(data::TreeKind::Objects);
        data::Node &root = data::AddObjectsImportRoot(objects);
        const std::size_t skipped = data::ImportObjects(objects, root, file);
        std::size_t placed = 0;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            placed += root.Child(i)->ChildCount();
        if (placed > data::kMaxImportedObjects)
            return "more objects than the limit";
        if (skipped > 0 && placed != data::kMaxImportedObjects)
            return "records skipped below the limit";
    } else {
        data::Tree persons(data::TreeKind::Persons);
        data::Node &root = data::AddPersonsImportRoot(persons);
        data::ImportPersons(persons, root, file);
        if (root.ChildCount() != data::kImportedPersons)
            return "not 150 persons";
    }
    return {};
}

}  // namespace fuzz_check
