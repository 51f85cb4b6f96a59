#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

class QTreeView;
class TreeModel;

namespace data {
class Node;
}

// Typing while the tree has the focus selects the first node, over all
// nodes and from the first one each time, whose name begins with the
// letters typed in quick succession.
class TreeIncrementalSearch : public QObject {
    Q_OBJECT
  public:
    // focus makes the match the focused node, alone selected.
    TreeIncrementalSearch(QTreeView &view, TreeModel &model,
                          std::function<void(data::Node &)> focus);

    // Adds typed text to the search (a pause longer than the platform's
    // keyboard input interval starts a new one) and goes to the match.
    void KeyboardSearch(const QString &typed);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Search(const QString &typed);

    QTreeView &view_;
    TreeModel &model_;
    std::function<void(data::Node &)> focus_;
    QString typed_;
    QElapsedTimer sinceLastKey_;
};
