/*
 * Renders a tree as an HTML table and wraps the persons and objects tables in one UTF-8 document.
 * RowsOf flattens the tree into depth-first rows with their levels. TreeToHtml finds the deepest
 * level to size the first column's span, then writes each header and data cell through AppendCell
 * and AppendEscaped. ExportHtml saves the result under the chosen name.
 */
#include "core/format/html_export.h"

#include <algorithm>

#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "core/model/tree_columns.h"
#include "core/text/cp1251.h"

namespace data {
namespace {

constexpr std::string_view kHtmlHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
    "  <title>Virtual Treeview HTML</title>\r\n"
    "</head>\r\n"
    "<body>\r\n";

constexpr std::string_view kHtmlTail = "</body>\r\n</html>\r\n";

constexpr std::string_view kStyle =
    "<style type=\"text/css\">\r\n"
    ".tree { border-collapse: collapse; font-family: sans-serif; font-size: 10pt; }\r\n"
    ".tree th { background-color: #E0E0E0; border: 1px solid #A0A0A0; text-align: left; }\r\n"
    ".tree td { border: none; padding: 1px 4px; }\r\n"
    ".tree td.indent { width: 16px; }\r\n"
    ".tree .centred { text-align: center; }\r\n"
    "</style>\r\n";

// Escapes byte by byte; UTF-8 multibyte sequences pass unchanged because none of their bytes
// equals one of these four ASCII characters.
void AppendEscaped(std::string &out, std::string_view utf8) {
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void AppendCell(std::string &out, std::string_view tag, const Column &column, int span,
                std::string_view utf8) {
    out += '<';
    out += tag;
    if (span > 1)
        out += " colspan=\"" + std::to_string(span) + "\"";
    if (column.centred)
        out += " class=\"centred\"";
    out += '>';
    AppendEscaped(out, utf8);
    out += "</";
    out += tag;
    out += '>';
}

struct Row {
    const Node *node;
    int level;
};

// The nodes in tree order with their levels, without walking up for each.
std::vector<Row> RowsOf(const Tree &tree) {
    std::vector<Row> rows;
    rows.reserve(tree.Count());
    std::vector<Row> pending;
    // Children are pushed last to first so the stack pops them in order, giving pre-order; the
    // root itself yields no row, and its children are level 0.
    for (std::size_t i = tree.Root().ChildCount(); i-- > 0;)
        pending.push_back({tree.Root().Child(i), 0});
    while (!pending.empty()) {
        const Row row = pending.back();
        pending.pop_back();
        rows.push_back(row);
        for (std::size_t i = row.node->ChildCount(); i-- > 0;)
            pending.push_back({row.node->Child(i), row.level + 1});
    }
    return rows;
}

}  // namespace

std::string TreeToHtml(const Tree &tree) {
    const std::vector<Column> columns = ColumnsOf(tree.Kind());
    const std::vector<Row> rows = RowsOf(tree);
    int deepest = 0;
    for (const Row &row : rows)
        deepest = std::max(deepest, row.level);

    // Each tree's part carries its own style element, so the full document from HtmlExport
    // contains two of them.
    std::string out(kStyle);
    out += "<table class=\"tree\">\r\n<tr>";
    for (std::size_t c = 0; c < columns.size(); ++c)
        AppendCell(out, "th", columns[c], c == 0 ? deepest + 1 : 1, columns[c].caption);
    out += "</tr>\r\n";
    for (const Row &row : rows) {
        out += "<tr>";
        for (int i = 0; i < row.level; ++i)
            out += "<td class=\"indent\"></td>";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The indent cells plus this span keep every row the same width: with deepest 2, a
            // level-1 node gets one indent cell and a first cell spanning 2.
            AppendCell(out, "td", columns[c], c == 0 ? deepest - row.level + 1 : 1,
                       text::Cp1251ToUtf8(tree.Text(*row.node, static_cast<int>(c))));
        }
        out += "</tr>\r\n";
    }
    out += "</table>\r\n";
    return out;
}

std::string HtmlExport(const Tree &persons, const Tree &objects) {
    return std::string(kHtmlHead) + TreeToHtml(persons) + TreeToHtml(objects) +
           std::string(kHtmlTail);
}

io::Status ExportHtml(const Tree &persons, const Tree &objects,
                      const std::filesystem::path &chosen) {
    std::filesystem::path file = chosen;
    // The extension is appended, never substituted, so a chosen name already ending in .html gets
    // a second one.
    file += ".html";
    // On failure the message names the target file and carries the writer's own error text.
    if (io::Status saved = io::WriteFileAtomically(file, HtmlExport(persons, objects)); !saved.Ok())
        return io::FailureOf(WithFileName(kUnableToCreateFile, file), file, saved.Error().Text());
    return {};
}

}  // namespace data
