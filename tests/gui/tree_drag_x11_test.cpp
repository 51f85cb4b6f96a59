// Mouse drags between tree views, carried by the X server's drag and drop
// (the offscreen platform has none): run on Xvfb.
#include <QTimer>
#include <QWindow>

#include "tree_fixture.h"

using tree_test::Add;
using tree_test::Fixture;
using tree_test::Names;

namespace {

QPoint InWindow(Fixture &f, QPoint viewportPoint) {
    return f.view.viewport()->mapTo(&f.view, viewportPoint);
}

// Presses at start in from's view, pulls the node to end in to's view and
// releases it there; returns when the drag is over.
void MouseDrag(Fixture &from, QPoint start, Fixture &to, QPoint end) {
    QWindow *source = from.view.windowHandle();
    QWindow *target = to.view.windowHandle();
    bool released = false;
    QTimer::singleShot(100, [&] {
        QTest::mouseMove(target, end);
        QTimer::singleShot(100, [&] {
            QTest::mouseRelease(target, Qt::LeftButton, {}, end);
            released = true;
        });
    });
    // Ctrl at the press keeps the selection as it is.
    QTest::mousePress(source, Qt::LeftButton, Qt::ControlModifier, start);
    QTest::mouseMove(source, start + QPoint(0, 3));
    QTest::mouseMove(source, start + QPoint(0, 30));  // the drag runs until the release
    QTRY_VERIFY(released);
}

}  // namespace

class TreeDragX11Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
            QSKIP("needs an X server");
    }

    void aDragWithoutKeysMovesTheSelectedNodes() {
        Fixture f(data::TreeKind::Persons);
        data::Node &a = Add(f.tree, nullptr, "A", true);
        Add(f.tree, nullptr, "B", true);
        data::Node &c = Add(f.tree, nullptr, "C");
        f.Refresh();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        const QRect last = f.view.visualRect(f.model.IndexOf(&c));
        MouseDrag(f, InWindow(f, f.Centre(a)), f,
                  InWindow(f, QPoint(last.center().x(), last.bottom())));
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("C,B,A"));
        QCOMPARE(f.tree.Count(), 3u);  // nothing removed after the move
    }

    void aFolderIsNotDroppedIntoItsOwnChild() {
        Fixture f(data::TreeKind::Objects);
        data::Node &folder = Add(f.tree, nullptr, "F", true);
        data::Node &child = Add(f.tree, &folder, "X");
        Add(f.tree, nullptr, "C");
        folder.SetExpanded(true);
        f.Refresh();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        MouseDrag(f, InWindow(f, f.Centre(folder)), f, InWindow(f, f.Centre(child)));
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("F(X),C"));
    }

    void aDragFromTheOtherTreeChangesNeitherTree() {
        Fixture persons(data::TreeKind::Persons);
        Fixture objects(data::TreeKind::Objects);
        objects.view.move(400, 0);
        data::Node &person = Add(persons.tree, nullptr, "P", true);
        data::Node &object = Add(objects.tree, nullptr, "O", true);
        Add(objects.tree, nullptr, "Q");
        persons.Refresh();
        objects.Refresh();
        QVERIFY(QTest::qWaitForWindowExposed(&persons.view));
        QVERIFY(QTest::qWaitForWindowExposed(&objects.view));
        MouseDrag(persons, InWindow(persons, persons.Centre(person)), objects,
                  InWindow(objects, objects.Centre(object)));
        QCOMPARE(Names(objects.tree.Root()), QStringLiteral("O,Q"));
        QCOMPARE(Names(persons.tree.Root()), QStringLiteral("P"));
    }
};

QTEST_MAIN(TreeDragX11Test)
#include "tree_drag_x11_test.moc"
