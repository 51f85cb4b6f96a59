#pragma once

// Both trees written into one HTML document (UTF-8).

#include <filesystem>
#include <string>

#include "core/io/result.h"
#include "core/model/tree.h"

namespace data {

// The head, the persons tree's table, the objects tree's table and the tail.
std::string HtmlExport(const Tree &persons, const Tree &objects);
// One tree's part: a style element and a table with a header row and one
// row per node in tree order, indented by empty cells by the node's level.
// Node texts are escaped.
std::string TreeToHtml(const Tree &tree);

// Writes the document to the chosen name + ".html".
io::Status ExportHtml(const Tree &persons, const Tree &objects,
                      const std::filesystem::path &chosen);

}  // namespace data
