// The search dialog among the desktop's windows, on a real X server with a
// window manager (run_on_xvfb.sh --wm openbox): it stays above the main
// window only, and the program's questions come up above it.
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "form_widgets.h"
#include "gui/dialogs/search_dialog.h"
#include "gui/main_window/main_window.h"
#include "working_folder.h"

namespace {

// The window manager's stacking order of its client windows, bottom to top.
std::vector<xcb_window_t> Stacking() {
    // Opens its own connection to the default display on every call and asks for the window
    // manager's property on the root window, reading up to 1024 32-bit values.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_CLIENT_LIST_STACKING";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    std::vector<xcb_window_t> windows;
    // A null reply leaves the list empty, so Above then returns false and QTRY_VERIFY keeps
    // polling.
    if (atom != nullptr) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        if (reply != nullptr) {
            const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
            // The property length is in bytes and each window id takes 4, so a 12-byte value gives
            // three ids.
            windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
        }
        // Replies come from malloc inside xcb, hence std::free; freeing null does nothing.
        std::free(reply);
    }
    std::free(atom);
    xcb_disconnect(c);
    return windows;
}

// Whether the window manager stacks upper above lower.
bool Above(const QWidget &upper, const QWidget &lower) {
    // Each window's position in the bottom-to-top list decides; a window missing from the list
    // gets index n and makes the result false. With order {A, B, C}, C above A gives 2 > 0, true.
    const std::vector<xcb_window_t> order = Stacking();
    const auto at = [&order](const QWidget &w) {
        return std::find(order.begin(), order.end(), static_cast<xcb_window_t>(w.winId())) -
               order.begin();
    };
    const std::ptrdiff_t u = at(upper), l = at(lower);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    return u < n && l < n && u > l;
}

}  // namespace

class SearchDialogX11Test : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    std::unique_ptr<TForm1> form_;
    TForm5 *search_ = nullptr;

  private slots:
    // Skipped unless Qt runs on xcb and PERMIT_TEST_WM is set, since the stacking property needs a
    // window manager.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb") ||
            qEnvironmentVariable("PERMIT_TEST_WM").isEmpty()) {
            QSKIP("needs an X server with a window manager");
        }
    }
    // The main window is shown before MenuItem10 opens the dialog; QTRY is needed because the
    // window manager restacks asynchronously.
    void init() {
        folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase);
        form_ = std::make_unique<TForm1>();
        search_ = new TForm5(form_.get());
        form_->SetDialogs({nullptr, nullptr, nullptr, nullptr, search_});
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Widgets(*form_).MenuItem10->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(search_));
        QTRY_VERIFY(Above(*search_, *form_));
    }
    void cleanup() {
        form_.reset();
        folder_.reset();
    }

    // Shown by either menu item, the dialog is the active window and what
    // the user types goes into its text field; Esc closes it.
    void theMenuItemsOpenItReadyForTyping_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tree");
        QTest::newRow("Найти отв. лицо")
            << QStringLiteral("MenuItem10") << QStringLiteral("Отв. лицах");
        QTest::newRow("Найти объект") << QStringLiteral("MenuItem11") << QStringLiteral("Объектах");
    }
    // The dialog is hidden and focus is moved to its combo box, so reopening must both activate it
    // and move the focus back to Edit1.
    void theMenuItemsOpenItReadyForTyping() {
        QFETCH(QString, item);
        QFETCH(QString, tree);
        search_->hide();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The focus was somewhere else in the dialog when it was last shown.
        search_->ComboBox1->setFocus();

        auto *action = form_->findChild<QAction *>(item);
        QVERIFY(action != nullptr);
        action->trigger();
        QTRY_VERIFY(search_->isActiveWindow());
        QCOMPARE(search_->ComboBox1->currentText(), tree);
        QTRY_COMPARE(QApplication::focusWidget(), search_->Edit1);

        search_->Edit1->clear();
        // Keys go to the focused window, as real typing would, not straight to the line edit.
        QWindow *typedInto = QGuiApplication::focusWindow();
        QVERIFY(typedInto != nullptr);
        for (const char letter : {'I', 'v', 'a', 'n'})
            QTest::keyClick(typedInto, letter);
        QCOMPARE(search_->Edit1->text(), QStringLiteral("Ivan"));
        QTest::keyClick(typedInto, Qt::Key_Escape);
        QTRY_VERIFY(!search_->isVisible());
    }

    // A plain top-level window, raised and activated, must end up above both the main window and
    // the dialog, so the dialog is not kept above every window.
    void anotherProgramsWindowGoesAboveTheSearch() {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Другая программа"));
        other.resize(400, 300);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        other.raise();
        QTRY_VERIFY(Above(other, *form_));
        QTRY_VERIFY(Above(other, *search_));
    }

    // DeleteFold->click() blocks in a modal question, so a 100 ms timer acts meanwhile: on its
    // first tick with the box visible it raises the dialog; on the next it records the stacking
    // and cancels, which ends the modal loop.
    void aQuestionComesUpAboveTheSearch() {
        bool above = false;
        bool clickedSearch = false;
        QTimer timer;
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            if (!clickedSearch) {
                // The user clicks the search dialog while the question waits.
                search_->raise();
                search_->activateWindow();
                clickedSearch = true;
                return;
            }
            above = Above(*box, *search_);
            box->button(QMessageBox::Cancel)->click();
        });
        timer.start();
        Widgets(*form_).DeleteFold->click();
        QVERIFY(clickedSearch);
        QVERIFY(above);
    }
};

QTEST_MAIN(SearchDialogX11Test)
#include "search_dialog_x11_test.moc"
