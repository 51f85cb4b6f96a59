/*
 * Filters one widget's events. A release inside the widget goes to the handler through RunCommand.
 * For a Field, middle presses and Shift with right-button context menus are swallowed so that only
 * the handler acts on them.
 */
#include "gui/qt/mouse_up_hook.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include "gui/qt/command_guard.h"

MouseUpHook::MouseUpHook(QWidget &widget, Handler handler, Target target)
    : QObject(&widget), widget_(widget), handler_(std::move(handler)), target_(target) {
    widget_.installEventFilter(this);
}

bool MouseUpHook::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &widget_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release outside the widget's rectangle, such as one after dragging out, is not
            // handed over and reaches the widget as usual.
            if (widget_.rect().contains(mouse->position().toPoint())) {
                // Starts true, so a handler that throws still swallows the release.
                bool used = true;
                RunCommand(&widget_, QString(),
                           [&] { used = handler_(mouse->button(), mouse->modifiers()); });
                return used;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (target_ == Target::Field &&
                static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            auto *menu = static_cast<QContextMenuEvent *>(event);
            if (target_ == Target::Field && menu->reason() == QContextMenuEvent::Mouse &&
                menu->modifiers().testFlag(Qt::ShiftModifier)) {
                menu->accept();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
