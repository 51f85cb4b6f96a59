#pragma once

// What a drop onto one of the program's trees does: whether a drag may come
// over a node, which effect the keys choose, the copy or move of the
// selected nodes, and the nodes made from a dropped text.

#include <cstddef>
#include <string_view>

#include "core/model/tree.h"

namespace data {

// Drop effects, by their values in the platform's drag-and-drop protocol.
inline constexpr int kDropCopy = 1;
inline constexpr int kDropMove = 2;
inline constexpr int kDropLink = 4;

// The keys held at the drop.
struct DropKeys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The effect of a drop onto a tree; fromReceiver tells whether the drag
// started in that tree.
int ChooseDropEffect(DropKeys keys, bool fromReceiver);

// Whether a drag may be dropped at target: not when one of the tree's
// selected nodes is an ancestor of it (a node may be dropped onto itself).
// No target, or the root, is always accepted.
bool AcceptsDrop(const Tree &tree, const Node *target);

// Copies (kDropCopy) or moves (any other effect) the selected nodes, those
// under a selected ancestor left out, one after the other in tree order to
// target with mode. Copies keep the states of their originals, so they
// arrive selected. Returns whether the tree changed.
bool DropSelectedNodes(Tree &tree, Node *target, AttachMode mode, int effect);

// Makes a node of every field of a dropped text, fields being ended by TAB,
// CR, LF or the end (the text ends at its first zero character), each
// inserted at anchor with mode; a node's Name is its field and its Kind 0.
// In a persons tree a group character ("1" to "5", "I", "V") right after a
// field's end becomes its Group. Returns the number of nodes added.
std::size_t AddUnicodeText(Tree &tree, Node *anchor, AttachMode mode, std::u16string_view text);

}  // namespace data
