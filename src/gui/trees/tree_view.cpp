#include "gui/trees/tree_view.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace {

bool IsMouseInput(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

}  // namespace

bool TreeView::viewportEvent(QEvent *event) {
    const QScopedValueRollback user(userInput_, userInput_ || IsMouseInput(event->type()));
    return QTreeView::viewportEvent(event);
}

void TreeView::keyPressEvent(QKeyEvent *event) {
    const QScopedValueRollback user(userInput_, true);
    QTreeView::keyPressEvent(event);
}

// The item Qt makes current as the focus comes in is its own choice, whatever
// brought the focus back.
void TreeView::focusInEvent(QFocusEvent *event) {
    const QScopedValueRollback user(userInput_, false);
    QTreeView::focusInEvent(event);
}
