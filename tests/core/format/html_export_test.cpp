/*
 * Tests HTML export of a persons tree and an objects tree: the document is a fixed head, each tree
 * rendered by TreeToHtml, and a fixed tail, with CRLF line ends. Rows per node, indentation by
 * level and escaping of node text are checked on single tree fragments, and ExportHtml is checked
 * for the extension it appends and the error it gives.
 */
#include "core/format/html_export.h"

#include <gtest/gtest.h>

#include "result_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::Tree;
using data::TreeKind;
using namespace data_test;

// Counts overlapping matches too, since each search restarts one byte after the last hit.
std::size_t Occurrences(const std::string &s, const std::string &part) {
    std::size_t count = 0;
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
        ++count;
    return count;
}

TEST(HtmlExport, HeadBothTablesAndTail) {
    Tree persons(TreeKind::Persons);
    Build(persons, "A(B)");
    persons.First()->Person().Name = Cp("Иванов");
    Tree objects(TreeKind::Objects);
    Build(objects, "O");
    const std::string html = data::HtmlExport(persons, objects);
    const std::string head =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<html>\r\n<head>\r\n"
        "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
        "  <title>Virtual Treeview HTML</title>\r\n</head>\r\n<body>\r\n";
    ASSERT_EQ(html.substr(0, head.size()), head);
    const std::string tail = "</body>\r\n</html>\r\n";
    ASSERT_EQ(html.substr(html.size() - tail.size()), tail);
    // The document is exactly head, the two fragments and tail, with nothing between them.
    EXPECT_EQ(html, head + data::TreeToHtml(persons) + data::TreeToHtml(objects) + tail);
    // Each tree fragment brings its own style block.
    EXPECT_EQ(Occurrences(html, "<style type=\"text/css\">"), 2u);
    EXPECT_NE(html.find("Иванов"), std::string::npos) << "texts are UTF-8";
    EXPECT_NE(html.find("ОТВЕТСТВЕННЫЕ ЛИЦА"), std::string::npos);
    EXPECT_NE(html.find("ОБЪЕКТЫ"), std::string::npos);
}

TEST(HtmlExport, OneRowPerNodeIndentedByLevel) {
    Tree persons(TreeKind::Persons);
    Build(persons, "A(B(C)),D");
    Find(persons, "C")->Person().Group = "IV";
    const std::string html = data::TreeToHtml(persons);
    // Five rows for four nodes: one header row plus one per node.
    EXPECT_EQ(Occurrences(html, "<tr>"), 5u);
    const std::size_t a = html.find(">A<"), b = html.find(">B<"), c = html.find(">C<"),
                      d = html.find(">D<");
    EXPECT_TRUE(a < b && b < c && c < d) << "tree order";
    EXPECT_NE(html.find("<tr><th colspan=\"3\">"), std::string::npos);
    // C, two levels down, gets two empty indent cells before its name and its Group in the centred
    // cell; D at the top level spans all three name columns instead.
    EXPECT_NE(html.find("<tr><td class=\"indent\"></td><td class=\"indent\"></td><td>C</td>"
                        "<td class=\"centred\">IV</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td colspan=\"3\">D</td><td class=\"centred\"></td></tr>"),
              std::string::npos);
}

TEST(HtmlExport, NodeTextsAreEscaped) {
    Tree objects(TreeKind::Objects);
    Build(objects, "x");
    objects.First()->Object().Name = "<script>\"a\"&b</script>";
    const std::string html = data::TreeToHtml(objects);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;&quot;a&quot;&amp;b&lt;/script&gt;"), std::string::npos);
}

TEST(HtmlExport, FileNameGetsItsExtension) {
    ScratchFolder folder;
    Tree persons(TreeKind::Persons), objects(TreeKind::Objects);
    // .html is appended even though the name already ends with it.
    ASSERT_EQ(support::ErrorOf(data::ExportHtml(persons, objects, "out.html")), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists("out.html.html"));
    const io::Status error = data::ExportHtml(persons, objects, "missing/out");
    ASSERT_FALSE(error.Ok());
    // The error message names the path with the extension added.
    EXPECT_EQ(error.Error().message.Bytes(), "Unable to create file \"missing/out.html\"");
}

}  // namespace
