/*
 * A filter owned by the watched object passes each of its events to a function first; true
 * consumes the event, and false lets it go on.
 */
#include "editor/event_hook.h"

EventHook::EventHook(QObject &watched, Handler handler)
    : QObject(&watched), watched_(watched), handler_(std::move(handler)) {
    watched_.installEventFilter(this);
}

EventHook *EventHook::Install(QObject &watched, Handler handler) {
    return new EventHook(watched, std::move(handler));
}

bool EventHook::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &watched_ && handler_(*event))
        return true;
    return QObject::eventFilter(watched, event);
}
