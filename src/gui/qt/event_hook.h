#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Hands every event of one object to a function before the object sees it;
// the function returns true to swallow the event. The hook lives as long as
// the object.
class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QEvent &event)>;
    static EventHook *Install(QObject &watched, Handler handler);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    EventHook(QObject &watched, Handler handler);
    QObject &watched_;
    Handler handler_;
};
