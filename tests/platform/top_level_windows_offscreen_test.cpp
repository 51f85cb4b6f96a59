#include <QWidget>
#include <QtTest>

#include "platform/top_level_windows.h"

// Without an X server (here the offscreen platform) there is no window list.
class TopLevelWindowsOffscreenTest : public QObject {
    Q_OBJECT

  private slots:
    void emptyWithoutAWindowSystem() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Корвел"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(platform::TopLevelWindows().empty());
    }
};

QTEST_MAIN(TopLevelWindowsOffscreenTest)
#include "top_level_windows_offscreen_test.moc"
