/*
 * Registers this object as the desktop handler of each given scheme, so matching URLs are appended
 * to urls instead of being opened; the destructor removes each registration.
 */
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the addresses that the desktop would have opened.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    explicit OpenedUrls(const QStringList &schemes) : schemes_(schemes) {
        for (const QString &scheme : schemes_) {
            // open is looked up by name, which is why it is a slot and the class has Q_OBJECT.
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~OpenedUrls() override {
        for (const QString &scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    QList<QUrl> urls;

  public slots:
    void open(const QUrl &url) { urls.append(url); }

  private:
    QStringList schemes_;
};
