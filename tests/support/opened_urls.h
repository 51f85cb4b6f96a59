#pragma once

#include <QDesktopServices>
#include <QDir>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#ifdef _WIN32
#include "shell_execute_stand_in.h"
#endif

// Takes the addresses that the desktop would have opened: on Windows the
// program's calls of ShellExecuteW (a file path as a file: address), elsewhere
// what it hands to QDesktopServices.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    explicit OpenedUrls(const QStringList &schemes) : schemes_(schemes) {
#ifdef _WIN32
        shell_.observer = [this](const test::ShellExecuteCall &call) {
            const QString target = QString::fromStdWString(call.file.value_or(std::wstring()));
            open(target.contains(QStringLiteral("://"))
                     ? QUrl(target)
                     : QUrl::fromLocalFile(QDir::fromNativeSeparators(target)));
        };
#else
        for (const QString &scheme : schemes_) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
#endif
    }
    ~OpenedUrls() override {
#ifndef _WIN32
        for (const QString &scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
#endif
    }

    QList<QUrl> urls;
#ifdef _WIN32
    // The calls of ShellExecuteW as made, with their owners and show commands.
    const std::vector<test::ShellExecuteCall> &ShellCalls() const {
        return shell_.calls;
    }
#endif

  public slots:
    void open(const QUrl &url) {
        if (schemes_.contains(url.scheme()))
            urls.append(url);
    }

  private:
    QStringList schemes_;
#ifdef _WIN32
    test::ShellExecuteStandIn shell_;
#endif
};
