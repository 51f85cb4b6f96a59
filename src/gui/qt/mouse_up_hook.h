#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Hands each mouse button release over a widget to a function, which says
// whether it used the release up (the widget then never sees it).
class MouseUpHook : public QObject {
  public:
    using Handler = std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)>;
    // A text field leaves the middle button and Shift with the right one to
    // the function alone: its own context menu does not open and a middle
    // press neither moves the caret nor changes the selection. A button
    // keeps its own behaviour.
    enum class Target { Field, Button };

    MouseUpHook(QWidget &widget, Handler handler, Target target);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget &widget_;
    Handler handler_;
    Target target_;
};
