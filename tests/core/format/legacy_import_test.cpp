/*
 * Tests importing older-format text files: object records of seven lines grouped by key into
 * folders under a new import root, person records padded to a fixed count, list expansion into
 * Measures, and ImportFile, which picks the importer by how the file name ends. ObjectRecord
 * builds one object record and Groups renders an import root as key(names), so grouping and order
 * compare as one string.
 */
#include "core/format/legacy_import.h"

#include <gtest/gtest.h>

#include "case_text.h"
#include "result_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace {

using data::Node;
using data::Tree;
using data::TreeKind;
using namespace data_test;

std::string ObjectRecord(const std::string &name, const std::string &key,
                         const std::string &off = "", const std::string &on = "",
                         const std::string &earth = "", const std::string &instructions = "") {
    // Seven lines per record, each ended by CRLF: name, key, the three lists, instructions and a
    // filler line.
    return name + "\r\n" + key + "\r\n" + off + "\r\n" + on + "\r\n" + earth + "\r\n" +
           instructions + "\r\nignored\r\n";
}

// Folder names and their objects' names, as "key(name,name),key(...)".
std::string Groups(const Node &root) {
    std::string out;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const Node &folder = *root.Child(i);
        out += (i > 0 ? "," : "") + folder.Object().FolderName + "(";
        for (std::size_t k = 0; k < folder.ChildCount(); ++k)
            out += (k > 0 ? "," : "") + folder.Child(k)->Object().Name;
        out += ")";
    }
    return out;
}

TEST(ObjectsImport, GroupsByKeyInOrderOfFirstOccurrence) {
    Tree tree(TreeKind::Objects);
    Node &root = data::AddObjectsImportRoot(tree);
    const std::string file = ObjectRecord("o1", "A", "@QF1@#2", "@QF3", "@L1@L2", "Note") +
                             ObjectRecord("o2", "B") + ObjectRecord("o3", "A");
    // The return value counts records left out, none here.
    EXPECT_EQ(data::ImportObjects(tree, root, file), 0u);
    EXPECT_EQ(root.Object().FolderName, "Object 1.0.0.1");
    EXPECT_EQ(root.Object().Kind, data::nkFolder);
    // Keys become folders in the order first seen: A is made by o1, B by o2, and o3 joins A.
    EXPECT_EQ(Groups(root), "A(o1,o3),B(o2)");
    EXPECT_EQ(root.Child(0)->Object().Kind, data::nkPathFolder);
    const data::TObjectNodeData &o1 = root.Child(0)->Child(0)->Object();
    EXPECT_EQ(o1.Kind, data::nkObject);
    EXPECT_EQ(o1.Instructions, "Note");
    // The three lists expand with their own prefixes and are joined in the order off, on, earth;
    // #2 comes out as a bare 2.
    EXPECT_EQ(o1.Measures, Cp("@Отключить QF1@2@Включить QF3@Наложить ПЗ на L1@Наложить ПЗ на L2"));
}

TEST(ObjectsImport, LineEndsAndShortRecords) {
    struct Case {
        std::string name, file, groups;
    };
    // LF-only and CR-only lines both split records; a record cut after its key still adds its
    // object; trailing empty lines add a folder with an empty name and no objects; an empty file
    // adds nothing.
    const Case cases[] = {
        {"LF and CR", "a\nK\n\n\n\n\n\nb\rK\r\r\r\r\r\r", "K(a,b)"},
        {"cut short", "a\r\nK\r\n@x", "K(a)"},
        {"trailing empty lines", ObjectRecord("a", "K") + "\r\n\r\n", "K(a),()"},
        {"empty file", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        Tree tree(TreeKind::Objects);
        Node &root = data::AddObjectsImportRoot(tree);
        data::ImportObjects(tree, root, c.file);
        EXPECT_EQ(Groups(root), c.groups) << c.name;
    }
}

TEST(ObjectsImport, ListExpansion) {
    const std::string prefix = Cp("@Отключить ");
    // Each item after @ gets the prefix, while @ followed by # keeps a bare @ and the item: @X@#Y
    // gives the prefix, X, then @Y. Text without @ is returned as is, and a lone @ gives just the
    // prefix.
    EXPECT_EQ(data::ExpandList("@X@#Y", prefix), prefix + "X@Y");
    EXPECT_EQ(data::ExpandList("@", prefix), prefix);
    EXPECT_EQ(data::ExpandList("plain#", prefix), "plain#");
    EXPECT_EQ(data::ExpandList("@#", prefix), "@");
}

TEST(ObjectsImport, RecordsPastTheLimitAreLeftOut) {
    std::string file;
    for (int i = 0; i < 1003; ++i)
        file += ObjectRecord("o" + std::to_string(i), "K");
    Tree tree(TreeKind::Objects);
    Node &root = data::AddObjectsImportRoot(tree);
    // Of 1003 records with one key the first 1000, o0 to o999, are kept and the 3 left out are
    // counted.
    EXPECT_EQ(data::ImportObjects(tree, root, file), 3u);
    EXPECT_EQ(root.Child(0)->ChildCount(), 1000u);
    EXPECT_EQ(root.Child(0)->LastChild()->Object().Name, "o999");
}

TEST(PersonsImport, Always150Persons) {
    std::string file;
    // Ten records, each ending in a line that starts with # for even numbers.
    for (int i = 0; i < 10; ++i)
        file += "P" + std::to_string(i) + "\r\nIII\r\n3\r\n4\r\n5\r\n6\r\n7\r\n" +
                (i % 2 == 0 ? "#info" : "line") + "\r\n";
    Tree tree(TreeKind::Persons);
    Node &root = data::AddPersonsImportRoot(tree);
    data::ImportPersons(tree, root, file);
    EXPECT_EQ(root.Person().FolderName, "Person 1.0.0.1");
    ASSERT_EQ(root.ChildCount(), 150u);
    const data::TPersonNodeData &p0 = root.Child(0)->Person();
    EXPECT_EQ(p0.Name, "P0");
    EXPECT_EQ(p0.Group, "III");
    // A last line starting with # goes to Info1 without its #; any other goes to Info2.
    EXPECT_EQ(p0.Info1, "info");
    EXPECT_EQ(p0.Info2, "");
    EXPECT_EQ(root.Child(1)->Person().Info2, "line");
    EXPECT_EQ(root.Child(1)->Person().Info1, "");
    for (std::size_t i = 0; i < 150; ++i)
        EXPECT_EQ(root.Child(i)->Person().Kind, data::nkPerson);
    data::TPersonNodeData empty;
    empty.Kind = data::nkPerson;
    // The root is padded from ten records to 150 children, the rest empty persons of kind
    // nkPerson.
    EXPECT_EQ(root.Child(10)->Person(), empty);
    EXPECT_EQ(root.Child(149)->Person(), empty);
}

TEST(Import, ChosenByTheEndOfTheName) {
    ScratchFolder folder;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("Element.svg", ObjectRecord("o", "K"))),
              std::nullopt);
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("element.svg", ObjectRecord("o", "K"))),
              std::nullopt);
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("old Persons.svg", "P\r\nIV\r\n")),
              std::nullopt);
    data::Databases db;

    EXPECT_EQ(support::ErrorOf(data::ImportFile(db, "element.svg")), std::nullopt);
    // The lower-case name gives no error and no folder, so VT1 keeps only its start node.
    EXPECT_EQ(db.VT1.Root().ChildCount(), 1u) << "lower case is not imported";

    EXPECT_EQ(support::ErrorOf(data::ImportFile(db, "Element.svg")), std::nullopt);
    EXPECT_EQ(support::ErrorOf(data::ImportFile(db, "Element.svg")), std::nullopt);
    ASSERT_EQ(db.VT1.Root().ChildCount(), 3u) << "two imports, two folders";
    EXPECT_EQ(Groups(*db.VT1.Root().LastChild()), "K(o)");

    EXPECT_EQ(support::ErrorOf(data::ImportFile(db, "old Persons.svg")), std::nullopt);
    EXPECT_EQ(db.VT.Root().LastChild()->ChildCount(), 150u);

    // The missing file still gets its import folder before failing, and the error text names the
    // file.
    const io::Result<data::Imported> missing = data::ImportFile(db, "gone Element.svg");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().Text().Bytes().find("gone Element.svg"), std::string::npos);
    EXPECT_EQ(db.VT1.Root().ChildCount(), 4u) << "the import folder stays, empty";
    EXPECT_EQ(db.VT1.Root().LastChild()->ChildCount(), 0u);
}

TEST(Import, TellsWhenObjectsWereLeftOut) {
    ScratchFolder folder;
    std::string file;
    for (int i = 0; i < 1001; ++i)
        file += ObjectRecord("o", "K");
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("big Element.svg", file)), std::nullopt);
    data::Databases db;
    const io::Result<data::Imported> result = data::ImportFile(db, "big Element.svg");
    ASSERT_EQ(support::ErrorOf(result), std::nullopt);
    EXPECT_EQ(result->skipped, 1u);
    // 1001 records: one is skipped, and the notice mentions the 1000 limit.
    EXPECT_NE(result->notice.Bytes().find("1000"), std::string::npos);
}

}  // namespace
