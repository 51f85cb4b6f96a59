#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

// Runs a function for every event of one object before the object sees it;
// the function returns true when it has handled the event. The hook lives
// as long as the object.
class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QEvent *)>;

    static void Install(QObject *target, Handler handler) {
        target->installEventFilter(new EventHook(target, std::move(handler)));
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override { return handler_(event); }

  private:
    EventHook(QObject *target, Handler handler) : QObject(target), handler_(std::move(handler)) {}
    Handler handler_;
};
