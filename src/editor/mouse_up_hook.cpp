/*
 * Filters one widget's events. A mouse release inside the widget goes to the handler, whose answer
 * decides whether the widget still sees it. With HandlerOnly, a Shift context menu opened by the
 * mouse is swallowed.
 */
#include "editor/mouse_up_hook.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

MouseUpHook::MouseUpHook(QWidget &widget, Handler handler, ShiftRightClick shiftRightClick)
    : QObject(&widget),
      widget_(widget),
      handler_(std::move(handler)),
      shiftRightClick_(shiftRightClick) {
    widget_.installEventFilter(this);
}

bool MouseUpHook::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &widget_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release outside the widget's rectangle, after dragging away, is passed on unhandled.
        if (widget_.rect().contains(mouse->position().toPoint()))
            return handler_(mouse->button(), mouse->modifiers());
    } else if (event->type() == QEvent::ContextMenu &&
               shiftRightClick_ == ShiftRightClick::HandlerOnly) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Mouse &&
            menu->modifiers().testFlag(Qt::ShiftModifier)) {
            // Accepting and consuming the event keeps the widget's own menu from opening.
            menu->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
