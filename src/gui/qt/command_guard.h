#pragma once

// The last guard of every command: whatever a handler throws is caught
// before it reaches the toolkit, told to the user in Russian, and the
// program goes on with everything in memory.

#include <QString>
#include <concepts>
#include <functional>
#include <optional>

class QObject;
class QWidget;

// Runs work; the Russian reason of what it threw, or nullopt when it ended
// normally.
std::optional<QString> FailureOf(const std::function<void()> &work) noexcept;

// Runs a command; what it throws is shown in a message over parent, naming
// the command when name is not empty.
void RunCommand(QWidget *parent, const QString &name,
                const std::function<void()> &command) noexcept;

// The same, the command named after sender; its caption is looked up only
// when the command fails, so a command that succeeds (every tick of a timer)
// costs nothing beyond its own work.
void RunCommandOf(QWidget *parent, const QObject *sender,
                  const std::function<void()> &command) noexcept;

// The caption of the menu item or button that started a command, without
// its shortcut marks; empty for anything else.
QString CommandName(const QObject *sender);

// A slot for connect() that runs handler as a command of parent, named after
// sender: handler takes the first arguments of the signal it is given.
template <class Handler>
auto Guarded(QWidget *parent, const QObject *sender, Handler handler) {
    return [ parent, sender,
             handler ](auto &&...args) requires std::invocable<Handler &, decltype(args)...> {
        RunCommandOf(parent, sender, [&] { std::invoke(handler, args...); });
    };
}

// The same for a handler that is a member function of window.
template <class Window, class... Params>
auto Guarded(Window *window, const QObject *sender, void (Window::*handler)(Params...)) {
    return Guarded(window, sender,
                   [window, handler](Params... params) { (window->*handler)(params...); });
}
