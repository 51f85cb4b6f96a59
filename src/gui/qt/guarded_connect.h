#pragma once

#include <QObject>
#include <QWidget>
#include <utility>

#include "gui/qt/command_guard.h"

// Connects signal of sender to handler as a command of window: what the
// handler throws is caught and told over window, naming the command after
// sender. handler takes the first arguments of the signal.
template <class Sender, class Signal, class Handler>
void ConnectCommand(QWidget &window, Sender *sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, &window, Guarded(&window, sender, std::move(handler)));
}
