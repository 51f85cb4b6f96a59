#pragma once

// Import of the older program's text files (Windows-1251, read line by
// line): objects from a file ending in "Element.svg", persons from one
// ending in "Persons.svg".

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/format/database.h"
#include "core/io/result.h"
#include "core/text/utf8_text.h"

namespace data {

// Objects past this many records are left out of an import.
inline constexpr std::size_t kMaxImportedObjects = 1000;
inline constexpr std::size_t kImportedPersons = 150;

// What an import did.
struct Imported {
    std::size_t skipped = 0;  // object records left out past the limit
    text::Utf8Text notice;    // what to tell the user about them, or empty
};

// Adds the file's contents to VT1 or VT under a new folder, by the end of
// the chosen name (case-sensitive); any other name does nothing. When the
// file cannot be read the new folder stays, empty.
io::Result<Imported> ImportFile(Databases &databases, const std::filesystem::path &chosen);

// The same from the file's bytes: objects under a new last folder
// "Object 1.0.0.1" grouped by their key in order of first occurrence;
// returns how many records were left out.
std::size_t ImportObjects(Tree &objects, Node &root, std::string_view file);
// 150 persons under root; lines past the end of the file read as empty.
void ImportPersons(Tree &persons, Node &root, std::string_view file);

// The import root folders.
Node &AddObjectsImportRoot(Tree &objects);
Node &AddPersonsImportRoot(Tree &persons);

// A list whose items begin with "@" with each such "@" replaced by prefix;
// "@#" stands for a literal "@".
std::string ExpandList(std::string_view list, std::string_view prefix);

}  // namespace data
