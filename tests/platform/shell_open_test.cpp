/*
 * Checks that ShellOpenFile and ShellOpenAddress hand the desktop what is expected. On Windows a
 * test::ShellExecuteStandIn records each ShellExecuteW call (owner, verb, file, show). Elsewhere
 * an OpenedUrls registered for the schemes under test collects the QUrls that reach the desktop.
 * initTestCase moves into a temporary folder, so relative paths expand against a known base, and
 * cleanupTestCase moves back.
 */
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <filesystem>

#include "opened_urls.h"
#include "platform/shell_open.h"

#ifdef _WIN32
#include "shell_execute_stand_in.h"
#endif

class ShellOpenTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString previousFolder_;

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        // The relative rows below expect paths under this folder, so the data functions must run
        // after this.
        QVERIFY(QDir::setCurrent(folder_.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(previousFolder_); }

#ifdef _WIN32
    // The path exactly as it reaches ShellExecuteW: full, with backslashes.
    void filesReachTheShellAsFullPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("opened");
        // Native separators give backslashes, so "help.chm" is expected as current + "\\help.chm".
        const QString current = QDir::toNativeSeparators(QDir::currentPath());
        QTest::newRow("relative, in a folder")
            << QStringLiteral("Наряды/Нaряд-дoпуcк.rtf") << current + "\\Наряды\\Нaряд-дoпуcк.rtf";
        QTest::newRow("relative") << QStringLiteral("help.chm") << current + "\\help.chm";
        // An already full path keeps its space and '#' and has only its '/' turned into '\\'.
        QTest::newRow("full, with '/' and a space") << QStringLiteral("C:/Новая папка/a#b.rtf")
                                                    << QStringLiteral("C:\\Новая папка\\a#b.rtf");
    }

    // The document's application comes up restored, over the asking window.
    void filesReachTheShellAsFullPaths() {
        QFETCH(QString, path);
        QFETCH(QString, opened);
        QWidget owner;
        test::ShellExecuteStandIn shell;
        QVERIFY(shell.Installed());
        // toStdWString gives std::filesystem::path wide characters, so the Cyrillic names reach it
        // intact.
        platform::ShellOpenFile(std::filesystem::path(path.toStdWString()), owner.winId());
        // Exactly one call: the file is opened once, with no retry or second verb.
        QCOMPARE(shell.calls.size(), std::size_t(1));
        QCOMPARE(shell.calls[0].owner, reinterpret_cast<HWND>(owner.winId()));
        // value_or(L"") turns a missing verb into an empty string, so the comparison fails instead
        // of throwing.
        QCOMPARE(QString::fromStdWString(shell.calls[0].verb.value_or(L"")),
                 QStringLiteral("open"));
        QCOMPARE(QString::fromStdWString(shell.calls[0].file.value_or(L"")), opened);
        QCOMPARE(shell.calls[0].show, SW_RESTORE);
    }

    // The browser's window is shown as it is, over the asking window.
    void addressesReachTheShellShown() {
        QWidget owner;
        test::ShellExecuteStandIn shell;
        QVERIFY(shell.Installed());
        platform::ShellOpenAddress(QStringLiteral("https://example.org/"), owner.winId());
        QCOMPARE(shell.calls.size(), std::size_t(1));
        QCOMPARE(shell.calls[0].owner, reinterpret_cast<HWND>(owner.winId()));
        QCOMPARE(shell.calls[0].show, SW_SHOW);
    }
#else
    void filesOpenAsAbsolutePaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("opened");
        // Here the expected paths use '/' and the current folder as it is.
        const QString current = QDir::currentPath();
        QTest::newRow("relative, in a folder")
            << QStringLiteral("Наряды/Нaряд-дoпуcк.rtf") << current + "/Наряды/Нaряд-дoпуcк.rtf";
        QTest::newRow("relative") << QStringLiteral("help.chm") << current + "/help.chm";
        QTest::newRow("absolute, with a space") << QStringLiteral("/srv/Новая папка/a#b.rtf")
                                                << QStringLiteral("/srv/Новая папка/a#b.rtf");
    }

    void filesOpenAsAbsolutePaths() {
        QFETCH(QString, path);
        QFETCH(QString, opened);
        OpenedUrls desktop({QStringLiteral("file")});
        // toStdString yields UTF-8 bytes, which are what the path holds on Linux.
        platform::ShellOpenFile(std::filesystem::path(path.toStdString()), 0);
        QCOMPARE(desktop.urls.size(), 1);
        QVERIFY(desktop.urls[0].isLocalFile());
        // In the '#' row the path must come back whole, not cut at what a URL would read as a
        // fragment.
        QCOMPARE(desktop.urls[0].toLocalFile(), opened);
    }

    // Linux lets a name hold any bytes: the address carries them, encoded,
    // to the opener, and nothing throws on the way.
    void aPathThatIsNoTextReachesTheOpenerUnchanged() {
        OpenedUrls desktop({QStringLiteral("file")});
        platform::ShellOpenFile(std::filesystem::path("/srv/\xC0\xFF\xFE work/\xD0\x9D a.rtf"), 0);
        QCOMPARE(desktop.urls.size(), 1);
        // Each byte that is not valid UTF-8 is percent-encoded on its own, as are the spaces.
        QCOMPARE(desktop.urls[0].toEncoded(),
                 QByteArray("file:///srv/%C0%FF%FE%20work/%D0%9D%20a.rtf"));
        QCOMPARE(QByteArray::fromPercentEncoding(desktop.urls[0].toEncoded().mid(7)),
                 QByteArray("/srv/\xC0\xFF\xFE work/\xD0\x9D a.rtf"));
    }
#endif

    void addressesOpenAsGiven_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << QStringLiteral("http://example.org/");
        QTest::newRow("https, path and query")
            << QStringLiteral("https://example.org/feedback/?lang=ru&page=2");
    }

    void addressesOpenAsGiven() {
        QFETCH(QString, address);
        // Both schemes are registered, so each row's URL is captured.
        OpenedUrls desktop({QStringLiteral("http"), QStringLiteral("https")});
        platform::ShellOpenAddress(address, 0);
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(address)});
        // Beyond equal QUrls, the text must match exactly: the query, the path and the trailing
        // slash are kept as given.
        QCOMPARE(desktop.urls[0].toString(), address);
    }
};

QTEST_MAIN(ShellOpenTest)
#include "shell_open_test.moc"
