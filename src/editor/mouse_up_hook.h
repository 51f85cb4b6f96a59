#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Hands each mouse button release over a widget to a function, which says
// whether it used the release up (the widget then never sees it).
class MouseUpHook : public QObject {
  public:
    using Handler = std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)>;
    // Whether a Shift right click still opens the widget's own context menu
    // or is left to the function alone.
    enum class ShiftRightClick { OwnMenu, HandlerOnly };

    MouseUpHook(QWidget &widget, Handler handler, ShiftRightClick shiftRightClick);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget &widget_;
    Handler handler_;
    ShiftRightClick shiftRightClick_;
};
