#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTreeView;
class TreeModel;

// Typing while the tree has the focus selects the first node, over all
// nodes and from the first one each time, whose name begins with the
// letters typed in quick succession.
class TreeIncrementalSearch : public QObject {
    Q_OBJECT
  public:
    TreeIncrementalSearch(QTreeView &view, TreeModel &model);

    // Adds typed text to the search (a pause longer than the platform's
    // keyboard input interval starts a new one) and goes to the match.
    void KeyboardSearch(const QString &typed);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Search(const QString &typed);

    QTreeView &view_;
    TreeModel &model_;
    QString typed_;
    QElapsedTimer sinceLastKey_;
};
