#pragma once

#include <QTreeView>

// A tree view that tells whether its current item is being moved by the
// user: during a mouse or key event the view handles. Qt also moves the
// current item on its own (to the first row when the focus comes back from
// a box or a popup to a view that has none), and the program's focused node
// must not follow that.
class TreeView : public QTreeView {
  public:
    using QTreeView::QTreeView;

    bool InUserInput() const { return userInput_; }

  protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

  private:
    bool userInput_ = false;
};
