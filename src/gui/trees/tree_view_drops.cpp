#include "gui/trees/tree_view_drops.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeView>
#include <utility>

#include "core/format/tree_drops.h"
#include "gui/qt/command_guard.h"
#include "gui/trees/tree_model.h"

TreeViewDrops::TreeViewDrops(QTreeView &view, TreeModel &model,
                             std::function<data::Node *()> focused)
    : QObject(&view), view_(view), model_(model), focused_(std::move(focused)) {
    view_.setDragEnabled(true);
    view_.setAcceptDrops(true);
    view_.setDropIndicatorShown(true);
    view_.setDragDropMode(QAbstractItemView::DragDrop);
    // A drag without keys moves the nodes; the cursor says so.
    view_.setDefaultDropAction(Qt::MoveAction);
    view_.viewport()->installEventFilter(this);
}

// The same rule by which the view places its drop indicator: the top and
// bottom margins of a row mean above and below it, the rest of it on it.
TreeViewDrops::Place TreeViewDrops::PlaceAt(const QPoint &position) const {
    const QModelIndex index = view_.indexAt(position);
    const QRect rect = view_.visualRect(index);
    if (!index.isValid() || !rect.contains(position))
        return {};
    const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
    data::AttachMode mode = data::AttachMode::NoWhere;
    if (position.y() - rect.top() < margin)
        mode = data::AttachMode::InsertBefore;
    else if (rect.bottom() - position.y() < margin)
        mode = data::AttachMode::InsertAfter;
    else if (rect.contains(position, true))
        mode = data::AttachMode::AddChildLast;
    return {model_.NodeOf(index), mode};
}

bool TreeViewDrops::IsProgramTree(const QObject *source) const {
    const auto *view = qobject_cast<const QAbstractItemView *>(source);
    return view != nullptr && qobject_cast<const TreeModel *>(view->model()) != nullptr;
}

bool TreeViewDrops::AcceptsSource(const QObject *source) const {
    return source == &view_ || !IsProgramTree(source);
}

namespace {

// The persons trees and the state tree open the node something is dropped
// on, so that what arrived under it can be seen; the objects trees do not.
void ExpandDropTarget(data::Tree &tree, data::Node *target) {
    const data::TreeKind kind = tree.Kind();
    const bool expands = kind == data::TreeKind::Persons || kind == data::TreeKind::PersonsWork ||
                         kind == data::TreeKind::State;
    if (expands && target != nullptr && tree.Contains(target))
        target->SetExpanded(true);
    tree.StatesChanged();
}

}  // namespace

Qt::DropAction TreeViewDrops::Drop(const QMimeData &data, const QObject *source,
                                   Qt::KeyboardModifiers keys, Qt::DropActions offered,
                                   const Place &place) {
    data::Tree &tree = model_.Tree();
    if (!AcceptsSource(source) || !data::AcceptsDrop(tree, place.target))
        return Qt::IgnoreAction;
    if (source == &view_) {
        // A drag inside the program knows only Shift and Ctrl.
        const data::DropKeys held{keys.testFlag(Qt::ShiftModifier),
                                  keys.testFlag(Qt::ControlModifier), false};
        const int effect = data::ChooseDropEffect(held, true);
        const bool changed = data::DropSelectedNodes(tree, place.target, place.mode, effect);
        if (changed)
            ExpandDropTarget(tree, place.target);
        else
            tree.StatesChanged();
        // The tree has moved its nodes itself: the dragging view must not
        // remove anything, so a move is reported as a copy.
        return changed ? Qt::CopyAction : Qt::IgnoreAction;
    }
    if (!InsertData(data, place))
        return Qt::IgnoreAction;
    ExpandDropTarget(tree, place.target);
    return offered.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::MoveAction;
}

// Acts on the first of the formats it knows, in the order offered: text
// becomes nodes; a list of files and the trees' own drag format (which
// carries no nodes across programs) do nothing.
bool TreeViewDrops::InsertData(const QMimeData &data, const Place &place) {
    for (const QString &format : data.formats()) {
        if (format == QLatin1StringView("text/plain") ||
            format.startsWith(QLatin1StringView("text/plain;"))) {
            data::Node *anchor = place.target != nullptr ? place.target : focused_();
            const QString text = data.text();
            const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()),
                                            static_cast<std::size_t>(text.size()));
            return data::AddUnicodeText(model_.Tree(), anchor, place.mode, units) > 0;
        }
        if (format == QLatin1StringView("text/uri-list") ||
            format == QLatin1StringView(TreeModel::kNodesMimeType)) {
            return false;
        }
    }
    return false;
}

bool TreeViewDrops::eventFilter(QObject *watched, QEvent *event) {
    if (watched != view_.viewport())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!AcceptsSource(enter->source())) {
            enter->ignore();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        Qt::DropAction action = Qt::IgnoreAction;
        RunCommand(&view_, QString(), [&] {
            action = Drop(*drop->mimeData(), drop->source(), drop->modifiers(),
                          drop->possibleActions(), PlaceAt(drop->position().toPoint()));
        });
        if (action != Qt::IgnoreAction) {
            drop->setDropAction(action);
            drop->accept();
        } else {
            drop->ignore();
        }
        // The view ends its drag state (indicator, auto-scroll) as when the
        // drag leaves it.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(view_.viewport(), &leave);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
