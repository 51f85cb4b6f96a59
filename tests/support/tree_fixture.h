#pragma once

// A tree shown in a view of its own, with the drop helpers of the tree
// tests: nodes by name, the tree as an outline of names, drags as the view
// receives them.

#include <QMimeData>
#include <QtTest>
#include <memory>

#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view.h"
#include "gui/trees/tree_view_binding.h"
#include "gui/trees/tree_view_drops.h"

namespace tree_test {

inline std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

inline data::Node &Add(data::Tree &tree, data::Node *parent, const char *name,
                       bool selected = false) {
    data::Node &node = tree.Add(parent);
    if (node.Type() == data::RecordType::Person)
        node.Person().Name = W(name);
    else
        node.Object().Name = W(name);
    node.SetSelected(selected);
    return node;
}

inline QString Names(const data::Node &parent) {
    QStringList names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const data::Node &node = *parent.Child(i);
        QString name = QString::fromStdString(text::Cp1251ToUtf8(
            node.Type() == data::RecordType::Person ? std::string_view(node.Person().Name)
                                                    : std::string_view(node.Object().Name)));
        if (node.ChildCount() > 0)
            name += "(" + Names(node) + ")";
        names << name;
    }
    return names.join(',');
}

inline std::unique_ptr<QMimeData> NodesDrag() {
    auto data = std::make_unique<QMimeData>();
    data->setData(TreeModel::kNodesMimeType, QByteArray());
    return data;
}

// A tree in a view of its own, shown so that rows have places on screen.
struct Fixture {
    data::Tree tree;
    TreeModel model{tree};
    TreeView view;
    TreeViewBinding binding{view, model};

    explicit Fixture(data::TreeKind kind) : tree(kind) {
        view.resize(300, 300);
        view.show();
    }
    TreeViewDrops &Drops() { return binding.Drops(); }
    void Refresh() { tree.StatesChanged(); }
    QPoint Centre(const data::Node &node) { return view.visualRect(model.IndexOf(&node)).center(); }
    Qt::DropAction SendDrop(const QMimeData &data, QPoint position,
                            Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        // As a drag from another program: it enters, moves and drops.
        QDragEnterEvent enter(position, offered, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(position, offered, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(position, offered, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

}  // namespace tree_test
