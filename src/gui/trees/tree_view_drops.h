#pragma once

#include <QObject>
#include <functional>

#include "core/model/tree.h"

class QMimeData;
class QPoint;
class QTreeView;
class TreeModel;

// Drags and drops on one of the program's trees. Nodes dragged inside the
// tree are copied or moved as the keys choose; a drag from the other tree
// is refused; text dropped from elsewhere becomes nodes, one per field. The
// view draws the drop indicator and asks the model whether a place takes
// the drop; the drop itself is done here.
class TreeViewDrops : public QObject {
    Q_OBJECT
  public:
    // focused gives the tree's focused node, where text dropped on no node goes.
    TreeViewDrops(QTreeView &view, TreeModel &model, std::function<data::Node *()> focused);

    // The node a drop goes to and how: above it, on it or below it.
    struct Place {
        data::Node *target = nullptr;
        data::AttachMode mode = data::AttachMode::NoWhere;
    };
    // The place under a point of the viewport, as the view shows it.
    Place PlaceAt(const QPoint &position) const;

    // Whether a drag that started at source may come over the tree: any
    // but one from another of the program's trees.
    bool AcceptsSource(const QObject *source) const;

    // Does the drop of data from source (nullptr: another program) with the
    // keys held, the source offering the given actions. Returns the action
    // reported back to the source, Qt::IgnoreAction when nothing changed.
    Qt::DropAction Drop(const QMimeData &data, const QObject *source, Qt::KeyboardModifiers keys,
                        Qt::DropActions offered, const Place &place);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool IsProgramTree(const QObject *source) const;
    bool InsertData(const QMimeData &data, const Place &place);

    QTreeView &view_;
    TreeModel &model_;
    std::function<data::Node *()> focused_;
};
