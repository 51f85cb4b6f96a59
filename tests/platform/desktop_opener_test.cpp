// The desktop's opener as the program starts it: a stand-in xdg-open on
// PATH writes down the arguments it was given.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "opened_urls.h"
#include "platform/shell_open.h"

// Each test calls a platform opening function and reads what the xdg-open script wrote through
// NextRun; initTestCase must run first, since it builds the script, puts it on PATH and calls
// InstallDesktopOpener.
class DesktopOpenerTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString previousFolder_;
    // Path of the file the script writes its arguments to, passed to it in OPENER_LOG.
    QString log_;

    // The arguments of the opener's next run, one per line.
    QByteArray NextRun() {
        QFile file(log_);
        // The opener runs as a separate process, so the log is polled for up to 10 s; "<not run>"
        // makes the comparison fail with a readable value.
        if (!QTest::qWaitFor([&] { return file.exists(); }, 10000))
            return "<not run>";
        file.open(QIODevice::ReadOnly);
        const QByteArray arguments = file.readAll();
        // Removing the log makes the next call wait for a fresh run instead of reading this one
        // again.
        file.remove();
        return arguments;
    }

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QString bin = folder_.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QFile opener(bin + QStringLiteral("/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // Writing to ".part" and then renaming means the log appears only once it is complete, so
        // NextRun never reads half of it.
        opener.write(
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$OPENER_LOG.part\"\n"
            "mv \"$OPENER_LOG.part\" \"$OPENER_LOG\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        log_ = folder_.filePath(QStringLiteral("opened.txt"));
        qputenv("OPENER_LOG", QFile::encodeName(log_));
        // Putting bin first makes this script the xdg-open that is found.
        qputenv("PATH", QFile::encodeName(bin) + ":" + qgetenv("PATH"));
        previousFolder_ = QDir::currentPath();
        // Relative paths in the tests resolve inside the temporary folder; cleanupTestCase goes
        // back.
        QVERIFY(QDir::setCurrent(folder_.path()));
        platform::InstallDesktopOpener();
    }

    void cleanupTestCase() { QDir::setCurrent(previousFolder_); }

    void aDocumentOpensAsItsFileAddress() {
        platform::ShellOpenFile(std::filesystem::path(u8"Наряды/Нaряд-дoпуcк.rtf"), 0);
        const QString document = QDir::current().absoluteFilePath("Наряды/Нaряд-дoпуcк.rtf");
        QCOMPARE(NextRun(), QUrl::fromLocalFile(document).toEncoded() + "\n");
    }

    void anAddressIsOneArgumentAndNeverACommand() {
        const QString address =
            QStringLiteral("https://example.org/feedback/?lang=ru&page=$(touch opened)`touch x`;'");
        platform::ShellOpenAddress(address, 0);
        QCOMPARE(NextRun(), QUrl(address).toEncoded() + "\n");
        // No file named "opened" or "x" shows that neither the $(...) nor the backquoted part was
        // run by a shell.
        QVERIFY(!QFile::exists(QStringLiteral("opened")));
        QVERIFY(!QFile::exists(QStringLiteral("x")));
    }

    // Last: taking the handler's place away leaves the scheme without one.
    void aHandlerSetLaterTakesItsPlace() {
        OpenedUrls desktop({QStringLiteral("file")});
        platform::ShellOpenFile("help.chm", 0);
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls[0].toLocalFile(), QDir::current().absoluteFilePath("help.chm"));
    }
};

QTEST_MAIN(DesktopOpenerTest)
#include "desktop_opener_test.moc"
