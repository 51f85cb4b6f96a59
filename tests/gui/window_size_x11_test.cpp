// The main window's size from config.cfg on a real X server with a window
// manager (run_on_xvfb.sh --wm openbox, screen 1280 x 1024): the whole
// frame, at the place the window starts, lies on the screen.
#include <QScreen>
#include <QtTest>
#include <fstream>

#include "gui/main_window/main_window.h"
#include "working_folder.h"

class WindowSizeX11Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb") ||
            qEnvironmentVariable("PERMIT_TEST_WM").isEmpty()) {
            QSKIP("needs an X server with a window manager");
        }
    }

    void theFrameFitsTheScreen_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // -1: as large as the screen lets it be.
        QTest::addColumn<QSize>("expected");
        QTest::newRow("larger than the screen") << 100000 << 100000 << QSize(-1, -1);
        QTest::newRow("wider only") << 5000 << 750 << QSize(-1, 750);
        QTest::newRow("fits") << 900 << 800 << QSize(900, 800);
    }

    void theFrameFitsTheScreen() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        WorkingFolder folder(WorkingFolder::WithBase);
        std::ofstream("config.cfg", std::ios::binary)
            << "standart = no;\r\nspace_ = no;\r\nmr = no;\r\nwn = no;\r\nvgr = no;\r\n"
               "stamp = no;\r\nformatGR =  gr.;\r\nrb1 = yes;\r\nrb2 = no;\r\n"
               "fullscreen = no;\r\nwidth = "
            << width << ";\r\nheight = " << height << ";\r\n";
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect area = form.screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1280, 1024));
        QTRY_VERIFY2(area.contains(form.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())
                                    .arg(form.frameGeometry().height())));
        // At the place of the window's start.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((1280 - 716) / 2, 10));
        const QRect frame = form.frameGeometry();
        // No smaller than it must be.
        if (expected.width() < 0)
            QCOMPARE(frame.right(), area.right());
        else
            QCOMPARE(form.width(), expected.width());
        if (expected.height() < 0)
            QCOMPARE(frame.bottom(), area.bottom());
        else
            QCOMPARE(form.height(), expected.height());
    }
};

QTEST_MAIN(WindowSizeX11Test)
#include "window_size_x11_test.moc"
