/*
 * Decides what a drop onto a tree does: the effect chosen by the held keys, whether a target may
 * take the selected nodes, their copy or move, and the nodes made from dropped UTF-16 text. Both
 * changing functions report what they did, whether the tree changed or how many nodes were added.
 */
#include "core/format/tree_drops.h"

#include <memory>
#include <vector>

#include "core/format/tree_file.h"
#include "core/text/cp1251.h"

namespace data {

int ChooseDropEffect(DropKeys keys, bool fromReceiver) {
    // Shift takes precedence over Alt and Ctrl, so Shift with any other key moves; Alt with Ctrl
    // links.
    if (!keys.shift && !keys.ctrl && !keys.alt)
        return fromReceiver ? kDropMove : kDropCopy;
    if (keys.alt && !keys.shift)
        return kDropLink;
    if (keys.ctrl && !keys.shift)
        return kDropCopy;
    return kDropMove;
}

bool AcceptsDrop(const Tree &tree, const Node *target) {
    if (target == nullptr || target->IsRoot())
        return true;
    for (const Node *selected : tree.SelectedNodes()) {
        if (selected != target && selected->IsAncestorOf(*target))
            return false;
    }
    return true;
}

bool DropSelectedNodes(Tree &tree, Node *target, AttachMode mode, int effect) {
    if (target == nullptr || mode == AttachMode::NoWhere)
        return false;
    bool changed = false;
    for (Node *node : tree.SelectedNodes()) {
        if (effect == kDropCopy)
            changed = CopyTo(tree, *node, target, mode, false) != nullptr || changed;
        else
            changed = tree.MoveTo(*node, target, mode) || changed;
    }
    return changed;
}

namespace {

bool EndsField(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u'\n' || c == u'\0';
}

// Moves p past one TAB, then one CR, then one LF, each only when it comes next.
void SkipFieldEnd(std::u16string_view text, std::size_t &p) {
    for (char16_t end : {u'\t', u'\r', u'\n'}) {
        if (p < text.size() && text[p] == end)
            ++p;
    }
}

bool IsGroupCharacter(char16_t c) {
    return std::u16string_view(u"12345IV").find(c) != std::u16string_view::npos;
}

}  // namespace

std::size_t AddUnicodeText(Tree &tree, Node *anchor, AttachMode mode, std::u16string_view text) {
    if (mode == AttachMode::NoWhere)
        return 0;
    // Everything from the first zero character on is cut off; npos keeps the whole text.
    text = text.substr(0, text.find(u'\0'));
    std::size_t added = 0;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t end = p;
        while (end < text.size() && !EndsField(text[end]))
            ++end;
        if (end > p) {
            std::unique_ptr<Node> made = tree.MakeNode();
            const std::string name = text::Utf16ToCp1251(text.substr(p, end - p));
            p = end;
            SkipFieldEnd(text, p);
            if (made->Type() == RecordType::Person) {
                made->Person().Name = name;
                if (p < text.size() && IsGroupCharacter(text[p]))
                    made->Person().Group = std::string(1, static_cast<char>(text[p]));
            } else if (made->Type() == RecordType::Object) {
                made->Object().Name = name;
            }
            // Only nodes that Attach accepts are counted.
            if (tree.Attach(std::move(made), anchor, mode) != nullptr)
                ++added;
        }
        // When p stands on a separator, as after an empty field, this skip moves past it, so the
        // loop always goes forward.
        SkipFieldEnd(text, p);
    }
    return added;
}

}  // namespace data
