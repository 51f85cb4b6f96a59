/*
 * Parses an outline into a tree using a stack of parents, and prints a tree back in the same
 * syntax by recursion. NameOf and SetName pick the field by record type: Name for persons and
 * objects, Spare0 for anything else.
 */
#include "tree_builder.h"

#include <vector>

namespace data_test {
namespace {

void SetName(data::Node &node, std::string_view name) {
    switch (node.Type()) {
        case data::RecordType::Person:
            node.Person().Name = name;
            break;
        case data::RecordType::Object:
            node.Object().Name = name;
            break;
        default:
            node.State().Spare0 = name;
    }
}

void Print(const data::Node &parent, bool withStates, std::string &out) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const data::Node &node = *parent.Child(i);
        // Siblings are separated by commas; "*" comes before "+", and children follow in
        // parentheses.
        if (i > 0)
            out += ',';
        out += NameOf(node);
        if (withStates && node.Selected())
            out += '*';
        if (withStates && node.Expanded())
            out += '+';
        if (node.ChildCount() > 0) {
            out += '(';
            Print(node, withStates, out);
            out += ')';
        }
    }
}

}  // namespace

std::string NameOf(const data::Node &node) {
    switch (node.Type()) {
        case data::RecordType::Person:
            return node.Person().Name;
        case data::RecordType::Object:
            return node.Object().Name;
        default:
            return node.State().Spare0;
    }
}

void Build(data::Tree &tree, std::string_view outline) {
    // A new name is added under the top of the stack, and the root sits at the bottom.
    std::vector<data::Node *> parents{&tree.Root()};
    data::Node *last = nullptr;
    for (std::size_t i = 0; i < outline.size();) {
        const char c = outline[i];
        if (c == '(') {
            // "(" makes the last named node the parent of what follows: "A(B,C*)" adds A, then B
            // and C under A, and marks C selected.
            parents.push_back(last);
            ++i;
        } else if (c == ')') {
            parents.pop_back();
            ++i;
        } else if (c == ',') {
            ++i;
        } else if (c == '*') {
            last->SetSelected(true);
            ++i;
        } else if (c == '+') {
            last->SetExpanded(true);
            ++i;
        } else {
            const std::size_t end = outline.find_first_of("(),*+", i);
            last = &tree.Add(parents.back());
            SetName(*last, outline.substr(i, end - i));
            // A name that runs to the end of the outline ends the loop.
            i = end == std::string_view::npos ? outline.size() : end;
        }
    }
}

std::string Outline(const data::Tree &tree, bool withStates) {
    std::string out;
    Print(tree.Root(), withStates, out);
    return out;
}

data::Node *Find(const data::Tree &tree, std::string_view name) {
    // Nodes are visited in Next order, so when a name repeats, the first node met is returned.
    for (data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n)) {
        if (NameOf(*n) == name)
            return n;
    }
    return nullptr;
}

}  // namespace data_test
