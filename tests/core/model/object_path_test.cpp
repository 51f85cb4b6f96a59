/*
 * Checks BuildObjectPath. Walking from the outermost ancestor to the node, each folder of the two
 * path kinds adds its folder name and "; ", plain folders add nothing, and the node's own Name
 * ends the text. So a path folder's own path ends in "; " because its Name is empty. A folder
 * outside any path gives nothing, and null gives an empty text.
 */
#include "core/model/object_path.h"

#include <gtest/gtest.h>

namespace {

using data::Node;

// Adds a node of the given kind under parent, or at the top when parent is null.
Node &Add(data::Tree &tree, Node *parent, int kind, std::string folder, std::string name = {}) {
    Node &node = tree.Add(parent);
    node.Object().Kind = kind;
    node.Object().FolderName = std::move(folder);
    node.Object().Name = std::move(name);
    return node;
}

TEST(ObjectPath, ShownFoldersOutermostFirst) {
    data::Tree tree(data::TreeKind::Objects);
    Node &a = Add(tree, nullptr, data::nkPathFolderOpen, "A");
    Node &hidden = Add(tree, &a, data::nkFolder, "H");
    Node &b = Add(tree, &hidden, data::nkPathFolder, "B");
    Node &c = Add(tree, &b, data::nkObject, "", "C");
    Node &top = Add(tree, nullptr, data::nkFolder, "T");
    Node &d = Add(tree, &top, data::nkObject, "", "D");

    EXPECT_EQ(data::BuildObjectPath(&c), "A; B; C");
    EXPECT_EQ(data::BuildObjectPath(&b), "A; B; ");
    EXPECT_EQ(data::BuildObjectPath(&hidden), "A; ");
    EXPECT_EQ(data::BuildObjectPath(&top), "");
    EXPECT_EQ(data::BuildObjectPath(&d), "D");
    EXPECT_EQ(data::BuildObjectPath(nullptr), "");
}

}  // namespace
