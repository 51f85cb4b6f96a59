/*
 * Drives the main form TForm1 through its typical inserts. These are the placeholder shortcuts in
 * Memo1, phrases from the Work (wrk) and OUrytm (our) menus put into the Assignment field and
 * Memo1, the mouse gestures that pop those menus up, the two phrase editor dialogs, and the
 * question asked before Memo1 is cleared. A WorkingFolder lives for the whole run, while each test
 * gets a new form, shown and active. PopupWatcher records and closes popups so that no menu blocks
 * a test, and MessageAnswers answers message boxes.
 */
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "form_widgets.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

// Closes every popup menu that comes up and remembers its name.
class PopupWatcher : public QObject {
  public:
    // Object names of the popups seen, in the order they came up.
    QStringList opened;
    PopupWatcher() {
        // Polling every 10 ms for the active popup and closing it lets a menu's exec return, so
        // the code that opened it can go on.
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened << popup->objectName();
                popup->close();
            }
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

// "Начало. Конец." with "Конец" selected.
void SelectConcluding(QPlainTextEdit &memo) {
    // "Начало. " is 8 characters, so positions 8 to 13 select the five letters of "Конец".
    memo.setPlainText(QStringLiteral("Начало. Конец."));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(8);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

}  // namespace

class TypicalInsertsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    std::unique_ptr<TForm1> form_;

  private slots:
    // The working folder is made once for the whole run, not once per test.
    void initTestCase() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanupTestCase() { folder_.reset(); }
    // Each test gets a new form, shown and made the active window, since key clicks and popups
    // need it active.
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // Each row gives a key, its modifiers and Memo1's text after the key replaces "слово". Ctrl
    // with a letter, with or without Shift or Alt, inserts # and the letter in capitals. S alone
    // is typed as a lowercase s.
    void placeholderKeysReplaceTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<QString>("expected");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "Работу #S.";
        QTest::newRow("Ctrl+Shift+R")
            << int(Qt::Key_R) << (ctrl | Qt::ShiftModifier) << "Работу #R.";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << "Работу #D.";
        QTest::newRow("Ctrl+Alt+N") << int(Qt::Key_N) << (ctrl | Qt::AltModifier) << "Работу #N.";
        QTest::newRow("Ctrl+Shift+Alt+P")
            << int(Qt::Key_P) << (ctrl | Qt::ShiftModifier | Qt::AltModifier) << "Работу #P.";
        QTest::newRow("S alone is typed")
            << int(Qt::Key_S) << Qt::KeyboardModifiers() << "Работу s.";
    }
    void placeholderKeysReplaceTheSelection() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(QString, expected);
        QPlainTextEdit *memo = Widgets(*form_).Memo1;
        memo->setPlainText(QStringLiteral("Работу слово."));
        QTextCursor cursor = memo->textCursor();
        // "Работу " is 7 characters, so 7 to 12 selects "слово".
        cursor.setPosition(7);
        cursor.setPosition(12, QTextCursor::KeepAnchor);  // "слово"
        memo->setTextCursor(cursor);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClick(memo, Qt::Key(key), keys);
        QCOMPARE(memo->toPlainText(), expected);
        // The caret ends just after the insert, before the final dot; for "Работу #S." that is
        // position 9.
        QCOMPARE(memo->textCursor().position(), expected.indexOf('.'));  // after the insert
    }

    void aWorkPhraseGoesBeforeTheSelectionOrAtTheCaret() {
        struct Case {
            const char *name;
            int item;
            int selectFrom, selectLength;  // length 0: the caret at selectFrom
            QString expected;
            int caret;
        };
        const QString path = QStringLiteral("ПС-1; ТП-10");
        const Case cases[] = {
            {"caret after the path", 2, 11, 0, path + " - техническое обслуживание", 38},
            {"a part selected", 1, 5, 6, "ПС-1; - текущий ремонт ТП-10", 22},
            {"a free place", 7, 0, 0, "???" + path, 3},
        };
        // Organisation holds the focus, and it must keep it after every insert into Assignment.
        Widgets(*form_).Organisation->setFocus();
        QTRY_VERIFY(Widgets(*form_).Organisation->hasFocus());
        for (const Case &c : cases) {
            QLineEdit *field = Widgets(*form_).Assignment;
            field->setText(path);
            if (c.selectLength > 0)
                field->setSelection(c.selectFrom, c.selectLength);
            else
                field->setCursorPosition(c.selectFrom);
            // Items are numbered from 1 in the cases, while wrk is indexed from 0.
            Widgets(*form_).wrk[static_cast<std::size_t>(c.item - 1)]->trigger();
            QVERIFY2(field->text() == c.expected, c.name);
            QCOMPARE(field->cursorPosition(), c.caret);
            QVERIFY(Widgets(*form_).Organisation->hasFocus());  // the field is not focused
        }
    }

    // The Memo1 phrase goes in before the selected "Конец" and is left selected from 8. Unlike
    // Assignment, Memo1 takes the focus afterwards.
    void anInstructionPhraseIsInsertedSelected() {
        QPlainTextEdit *memo = Widgets(*form_).Memo1;
        SelectConcluding(*memo);
        Widgets(*form_).Organisation->setFocus();
        Widgets(*form_).our[1]->trigger();
        const QString phrase = QStringLiteral(
            "Производителю работ #P разрешается на время осциллографирования снять ПЗ");
        QCOMPARE(memo->toPlainText(), "Начало. " + phrase + "Конец.");
        QCOMPARE(memo->textCursor().selectedText(), phrase);
        QCOMPARE(memo->textCursor().selectionStart(), 8);
        QTRY_VERIFY(memo->hasFocus());
    }

    // The cases run in order on one form, and some depend on what went before. "right afterwards"
    // expects Work because the middle click before it made Work the field's own menu, while Memo1
    // keeps its edit menu on a plain right click.
    void mouseGesturesOpenTheTypicalInserts() {
        struct Case {
            const char *name;
            QWidget *widget;
            Qt::MouseButton button;
            Qt::KeyboardModifiers keys;
            QString opened;  // "-": nothing
        };
        // kEditMenu stands for any popup other than Work and OUrytm, whatever its object name.
        const QString kEditMenu = QStringLiteral("own");  // the field's own context menu
        QWidget *assignment = Widgets(*form_).Assignment;
        QWidget *memo = Widgets(*form_).Memo1->viewport();
        const Case cases[] = {
            {"Assignment, right", assignment, Qt::RightButton, {}, kEditMenu},
            {"Assignment, left", assignment, Qt::LeftButton, {}, "-"},
            {"Assignment, middle", assignment, Qt::MiddleButton, {}, "Work"},
            // Opened from the field, Work has become the field's own menu.
            {"Assignment, right afterwards", assignment, Qt::RightButton, {}, "Work"},
            {"Assignment, Shift+right", assignment, Qt::RightButton, Qt::ShiftModifier, "Work"},
            {"Assignment, left afterwards", assignment, Qt::LeftButton, {}, "-"},
            {"Memo1, middle", memo, Qt::MiddleButton, {}, "OUrytm"},
            {"Memo1, Shift+right", memo, Qt::RightButton, Qt::ShiftModifier, "OUrytm"},
            {"Memo1, right", memo, Qt::RightButton, {}, kEditMenu},
            {"Button6, left", Widgets(*form_).Button6, Qt::LeftButton, {}, "Work"},
            {"Button6, right", Widgets(*form_).Button6, Qt::RightButton, {}, "Work"},
            {"Button5, middle", Widgets(*form_).Button5, Qt::MiddleButton, {}, "OUrytm"},
            {"Button5, right", Widgets(*form_).Button5, Qt::RightButton, {}, "OUrytm"},
        };
        for (const Case &c : cases) {
            PopupWatcher watcher;
            const QPoint centre = c.widget->rect().center();
            QTest::mousePress(c.widget, c.button, c.keys, centre);
            // For the right button a context menu event is sent by hand between press and release,
            // the moment at which the comment below places the platform's request.
            if (c.button == Qt::RightButton) {
                // The platform asks for the context menu as the right button goes down.
                QContextMenuEvent menu(QContextMenuEvent::Mouse, centre,
                                       c.widget->mapToGlobal(centre), c.keys);
                QCoreApplication::sendEvent(c.widget, &menu);
            }
            QTest::mouseRelease(c.widget, c.button, c.keys, centre);
            // The pause gives the watcher's 10 ms timer time to see and close whatever popup came
            // up.
            QTest::qWait(100);
            QStringList opened;
            // Popups other than Work and OUrytm are counted as kEditMenu, so the field's own menu
            // matches under any name.
            for (const QString &name : watcher.opened)
                opened << (name == "Work" || name == "OUrytm" ? name : kEditMenu);
            // "-" means that no popup may come up at all.
            const QStringList expected = c.opened == "-" ? QStringList() : QStringList{c.opened};
            QVERIFY2(opened == expected, qPrintable(QString(c.name) + ": " + opened.join('|')));
        }
    }

    // The click that opens the menu leaves caret and selection where they
    // were: the phrase goes before the selected part.
    void aMiddleClickKeepsTheSelection() {
        // The middle click lands at x 3, on "ПС-1", yet the selection of "ТП-10" must survive it,
        // so the phrase goes in at 6 before the selection.
        QLineEdit *field = Widgets(*form_).Assignment;
        field->setText(QStringLiteral("ПС-1; ТП-10"));
        field->setSelection(6, 5);  // "ТП-10"
        const QPoint start(3, field->height() / 2);
        {
            PopupWatcher watcher;
            QTest::mousePress(field, Qt::MiddleButton, {}, start);
            QTest::mouseRelease(field, Qt::MiddleButton, {}, start);
            QTRY_COMPARE(watcher.opened, QStringList{"Work"});
        }
        QCOMPARE(field->selectedText(), QStringLiteral("ТП-10"));
        Widgets(*form_).wrk[0]->trigger();
        QCOMPARE(field->text(), QStringLiteral("ПС-1;  - текущий ремонтТП-10"));

        QPlainTextEdit *memo = Widgets(*form_).Memo1;
        SelectConcluding(*memo);
        {
            PopupWatcher watcher;
            // The bottom-right corner of the viewport is away from the selected text, so a caret
            // moved by the click would show.
            const QPoint end = memo->viewport()->rect().bottomRight() - QPoint(3, 3);
            QTest::mousePress(memo->viewport(), Qt::MiddleButton, {}, end);
            QTest::mouseRelease(memo->viewport(), Qt::MiddleButton, {}, end);
            QTRY_COMPARE(watcher.opened, QStringList{"OUrytm"});
        }
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Конец"));
        Widgets(*form_).our[0]->trigger();
        QCOMPARE(memo->toPlainText(),
                 QStringLiteral("Начало. На месте производства работ заземлитьКонец."));
    }

    void theEditorsApplyEveryEditHoweverTheyClose() {
        // Both editors are children of the form. SetDialogs takes five slots, and only the second
        // and third are given here.
        TForm3 form3(form_.get());
        TForm4 form4(form_.get());
        form_->SetDialogs({nullptr, &form3, &form4, nullptr, nullptr});
        struct Case {
            const char *name;
            InsertEditor *editor;
            QMenu *menu;
            bool closeBox;
        };
        const Case cases[] = {
            {"Поручается, OK", &form4, Widgets(*form_).Work, false},
            {"Отдельные указания, close box", &form3, Widgets(*form_).OUrytm, true}};
        for (const Case &c : cases) {
            const auto &items =
                c.menu == Widgets(*form_).Work ? Widgets(*form_).wrk : Widgets(*form_).our;
            const QString first = items[0]->text();
            QStringList shown;
            // The timer fires inside the modal loop that the trigger below starts. It checks that
            // the editor is the active modal widget and reads phrases 1 to 7. It then clears
            // phrase 2, sets phrase 3 and leaves row 7 open in a cell editor before the dialog
            // closes by OK or by the close box.
            QTimer::singleShot(50, this, [&] {
                QCOMPARE(QApplication::activeModalWidget(), c.editor);
                for (int k = 1; k <= 7; ++k)
                    shown << c.editor->Phrase(k);
                c.editor->SetPhrase(2, QString());
                c.editor->SetPhrase(3, QStringLiteral("новая"));
                // Row 7 is still being edited when the dialog closes.
                QTableWidget *grid = c.editor->StringGrid1;
                const QModelIndex row7 = grid->model()->index(6, 0);
                grid->setCurrentIndex(row7);
                grid->edit(row7);
                QLineEdit *cell = nullptr;
                // Of the grid viewport's line edits, the visible one is the cell editor that
                // edit() just opened.
                for (QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>()) {
                    if (editor->isVisible())
                        cell = editor;
                }
                QVERIFY(cell != nullptr);
                cell->setText(QStringLiteral("набрано"));
                if (c.closeBox)
                    c.editor->close();
                else
                    c.editor->Button1->click();
            });
            // wrkEdit opens the Work editor and wrkEdit1 the OUrytm one. trigger returns only
            // after the dialog has closed, so the checks below see the applied edits.
            c.menu == Widgets(*form_).Work ? Widgets(*form_).wrkEdit->trigger()
                                           : Widgets(*form_).wrkEdit1->trigger();
            // Seven shown phrases prove that the timer ran, and phrase 1 equals the first menu
            // item's text.
            QVERIFY2(shown.size() == 7 && shown[0] == first, c.name);
            QCOMPARE(items[0]->text(), first);
            QCOMPARE(items[1]->text(), QStringLiteral("???"));
            QCOMPARE(items[2]->text(), QStringLiteral("новая"));
            QCOMPARE(items[6]->text(), QStringLiteral("набрано"));
        }
        // Each editor's column header names its own field, and the OUrytm editor keeps its window
        // title.
        QCOMPARE(form4.StringGrid1->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Дополнения к графе \"Поручается\""));
        QCOMPARE(form3.StringGrid1->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Дополнения к графе \"Отдельные указания\""));
        QCOMPARE(form3.windowTitle(), QStringLiteral("Additional String Edit"));
    }

    // DeleteFold asks first. The Cancel answerer, scoped to the block, records one caption and one
    // question and leaves Memo1 as it was; after it is gone, Yes clears Memo1.
    void clearingTheInstructionsAsksFirst() {
        Widgets(*form_).Memo1->setPlainText(QStringLiteral("Указание"));
        {
            MessageAnswers cancel(QMessageBox::Cancel);
            QTest::mouseClick(Widgets(*form_).DeleteFold, Qt::LeftButton);
            QCOMPARE(cancel.captions, QStringList{QStringLiteral("Корвел")});
            QCOMPARE(cancel.texts, QStringList{QStringLiteral("Очистить \"Отдельные указания\"?")});
        }
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QStringLiteral("Указание"));
        MessageAnswers yes(QMessageBox::Yes);
        QTest::mouseClick(Widgets(*form_).DeleteFold, Qt::LeftButton);
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QString());
    }
};

QTEST_MAIN(TypicalInsertsTest)
#include "typical_inserts_test.moc"
