// A text drag out of "Отдельные указания" onto the persons tree, carried by
// the X server's drag and drop (run on Xvfb): one drag drops once, and a
// later click is never a drop.
#include <QDrag>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include "form_widgets.h"
#include "persons_fixture.h"

class MemoDragX11Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
            QSKIP("needs an X server");
    }

    // The pointer leaves the memo with its first move, before the drag
    // begins: Qt's memo then keeps an auto-scroll timer running.
    void aDragThatLeavesTheMemoDropsOnce() {
        PersonsFixture f;
        TForm1 &form = f.Form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        data::Node &target = f.AddPerson(QStringLiteral("Иванов И.И."), "IV");
        Widgets(form).Memo1->setPlainText(QStringLiteral("Л1\nЛ2"));
        Widgets(form).Memo1->selectAll();

        QWindow *window = form.windowHandle();
        const auto inWindow = [&form](QWidget *widget, QPoint at) {
            return widget->mapTo(&form, at);
        };
        QTextCursor start = Widgets(form).Memo1->textCursor();
        start.setPosition(1);
        const QPoint press = inWindow(Widgets(form).Memo1->viewport(),
                                      Widgets(form).Memo1->cursorRect(start).center());
        const QPoint drop = inWindow(Widgets(form).VT->viewport(), f.CentreOf(target));

        bool released = false;
        QTimer::singleShot(150, [&] { QTest::mouseMove(window, drop + QPoint(0, 1)); });
        QTimer::singleShot(300, [&] {
            // The pointer of the X server, which the memo's timer reads, is
            // where the user dropped: over the tree.
            QCursor::setPos(window->mapToGlobal(drop));
            QTest::mouseRelease(window, Qt::LeftButton, {}, drop);
            released = true;
        });
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, drop);  // out of the memo at once: the drag begins here
        QTRY_VERIFY(released);
        QTRY_COMPARE(target.ChildCount(), 2u);

        // Two clicks on the tree after a pause. A drag that goes on would
        // take each release as a drop (and hold the test in its loop: it is
        // cancelled once the clicks are over).
        bool over = false;
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [&over] {
            if (over)
                QDrag::cancel();
        });
        cancel.start(50);
        for (const int at : {400, 800}) {
            // The user moves over the tree and clicks.
            QTimer::singleShot(at - 100, [=] { QTest::mouseMove(window, drop + QPoint(0, 2)); });
            QTimer::singleShot(at - 50, [=] { QTest::mouseMove(window, drop); });
            QTimer::singleShot(at, [=] { QTest::mousePress(window, Qt::LeftButton, {}, drop); });
            QTimer::singleShot(at + 50,
                               [=] { QTest::mouseRelease(window, Qt::LeftButton, {}, drop); });
        }
        QTimer::singleShot(1100, [&over] { over = true; });
        QTest::qWait(1300);
        QCOMPARE(target.ChildCount(), 2u);
        QCOMPARE(f.Tree().Count(), 3u);
        QCOMPARE(Widgets(form).Memo1->toPlainText(),
                 QStringLiteral("Л1\nЛ2"));  // copied, not moved
    }
};

QTEST_MAIN(MemoDragX11Test)
#include "memo_drag_x11_test.moc"
