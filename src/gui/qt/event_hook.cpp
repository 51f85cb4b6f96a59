/*
 * Installs a filter, parented to the watched object, that runs the handler on each of that
 * object's events through RunCommand, with the object as the message's parent when it is a widget
 * and a null parent otherwise.
 */
#include "gui/qt/event_hook.h"

#include <QWidget>

#include "gui/qt/command_guard.h"

EventHook::EventHook(QObject &watched, Handler handler)
    : QObject(&watched), watched_(watched), handler_(std::move(handler)) {
    watched_.installEventFilter(this);
}

EventHook *EventHook::Install(QObject &watched, Handler handler) {
    return new EventHook(watched, std::move(handler));
}

bool EventHook::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &watched_)
        return QObject::eventFilter(watched, event);
    // A command that fails is told; the event then goes no further.
    bool handled = true;
    RunCommand(qobject_cast<QWidget *>(&watched_), QString(), [&] { handled = handler_(*event); });
    // When the handler returns false, the base filter decides, which lets the event go on.
    return handled || QObject::eventFilter(watched, event);
}
