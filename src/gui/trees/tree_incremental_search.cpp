/*
 * Turns printable keys typed in a tree view into a search. Keys that come within the keyboard
 * input interval of each other build one prefix. The prefix is converted to Windows-1251 and
 * looked up over the whole tree, and the match is scrolled to and passed to the focus callback.
 */
#include "gui/trees/tree_incremental_search.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeView>
#include <utility>

#include "core/model/incremental_search.h"
#include "gui/qt/command_guard.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"

TreeIncrementalSearch::TreeIncrementalSearch(QTreeView &view, TreeModel &model,
                                             std::function<void(data::Node &)> focus)
    : QObject(&view), view_(view), model_(model), focus_(std::move(focus)) {
    view_.installEventFilter(this);
}

void TreeIncrementalSearch::KeyboardSearch(const QString &typed) {
    RunCommand(&view_, QString(), [&] { Search(typed); });
}

void TreeIncrementalSearch::Search(const QString &typed) {
    // An invalid timer means the first key; after a longer gap the old prefix is dropped, so "Ив"
    // typed slowly searches for "в".
    if (!sinceLastKey_.isValid() ||
        sinceLastKey_.elapsed() > QApplication::keyboardInputInterval()) {
        typed_.clear();
    }
    sinceLastKey_.start();
    typed_ += typed;
    data::Node *found = data::FindIncremental(model_.Tree(), ToCp1251(typed_));
    // With no match, the selection stays as it is but the prefix is kept, so the next key extends
    // it.
    if (found == nullptr)
        return;
    view_.scrollTo(model_.IndexOf(found));  // also expands its ancestors
    focus_(*found);
}

bool TreeIncrementalSearch::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &view_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Keys held with Ctrl, Alt or Meta stay with the view as shortcuts.
        const bool commandKey =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        // A space is part of the name typed ("Иванов П"), not the view's
        // selection key.
        if (!commandKey && !text.isEmpty() && text.front().isPrint()) {
            KeyboardSearch(text);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
