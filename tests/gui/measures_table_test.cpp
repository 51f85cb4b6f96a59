/*
 * Drives the measures grid of the objects window through its menu actions, buttons, mouse, wheel
 * and keys, and checks the resulting cells, clipboard, undo state, selection and temporary area.
 * Each test slot gets a fresh ObjectsWindow from init(), which caches the form and its Obj_Table
 * grid and empties the clipboard; cleanup() drops both pointers before destroying the window. Rows
 * and columns are 1-based as Cells, ClickCell and Row take them, while SelectBlock converts them
 * to the 0-based ranges of the table widget. Table-driven slots pair with a _data slot whose rows
 * QTest runs one by one, each with its own init() and cleanup().
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "core/model/table_rows.h"
#include "form_widgets.h"
#include "gui/grids/measures_cell_editor.h"
#include "gui/grids/measures_grid.h"
#include "message_answers.h"
#include "objects_window.h"
#include "temp_area_steps.h"

namespace {

// Reads the system clipboard text, which the copy and cut commands are expected to fill.
QString Clipboard() {
    return QApplication::clipboard()->text();
}

// Lets a test set the paste source, or clear the clipboard so that text from an earlier test
// cannot leak into the next one.
void SetClipboard(const QString &text) {
    QApplication::clipboard()->setText(text);
}

// Checks of the form "row=first|second".
void CompareRows(ObjectsWindow &w, const QStringList &checks) {
    // Each check is split at its first '=': for "5=X|Y", eq is 1, row is 5, and Row(5) must equal
    // "X|Y". A check with no '=' gives eq -1, so left() returns the whole string and mid(0)
    // compares the row against the entire check.
    for (const QString &check : checks) {
        const qsizetype eq = check.indexOf('=');
        const int row = check.left(eq).toInt();
        QCOMPARE(w.Row(row), check.mid(eq + 1));
    }
}

}  // namespace

// Owns the window through w_ and keeps raw pointers to its form and grid, which are valid only
// between init() and cleanup().
class MeasuresTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ObjectsWindow> w_;
    TForm1 *form_ = nullptr;
    StringGrid *grid_ = nullptr;

    // Reaches the grid's cell delegate so that tests can open, query and close the in-place line
    // editor.
    MeasuresCellDelegate &CellEditor() {
        return *qobject_cast<MeasuresCellDelegate *>(grid_->itemDelegate());
    }
    // Returns the editor that is currently open, or nullptr when none is open, as the QTRY_VERIFY
    // checks on it expect.
    QLineEdit *Editor() { return CellEditor().OpenEditor(); }
    // Converts 1-based rows and columns to the model's 0-based range: SelectBlock(3, 4) selects
    // model rows 2 to 3 and columns 0 to 1. selectAllSelectsTheUsedRows confirms this mapping,
    // where rows 1 to 5 come back as 0 to 4.
    void SelectBlock(int top, int bottom, int left = 1, int right = 2) {
        grid_->setRangeSelected(
            QTableWidgetSelectionRange(top - 1, left - 1, bottom - 1, right - 1), true);
    }

  private slots:
    // Runs before every test slot, so each test starts with an exposed window, a known grid and an
    // empty clipboard.
    void init() {
        w_ = std::make_unique<ObjectsWindow>();
        QVERIFY(w_->Exposed());
        form_ = &w_->Form();
        grid_ = Widgets(*form_).Obj_Table;
        // Clears the clipboard so that a copy or paste test never sees text left behind by the
        // previous test.
        SetClipboard(QString());
    }
    // Drops the cached pointers before the window, and with it the form and grid they point into,
    // is destroyed.
    void cleanup() {
        grid_ = nullptr;
        form_ = nullptr;
        w_.reset();
    }

    // Copy and cut act on the editor's selected text when an editor is open. Copy leaves undo
    // disabled, while cut enables it, and one undo restores the cut text.
    void aCellEditorCopiesAndCutsItsOwnSelection() {
        grid_->SetCells(1, 2, QStringLiteral("Отключить QF1"));
        w_->ClickCell(1, 2);
        QTRY_VERIFY(Editor() != nullptr);
        // Selects 3 characters starting at offset 10, the "QF1" at the end of the cell's text.
        Editor()->setSelection(10, 3);
        Widgets(*form_).MenuItem28->trigger();
        QCOMPARE(Clipboard(), QStringLiteral("QF1"));
        QVERIFY(!Widgets(*form_).Undo->isEnabled());

        Widgets(*form_).MenuItem27->trigger();
        QCOMPARE(grid_->Cells(1, 2), QStringLiteral("Отключить "));
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        Widgets(*form_).Undo->trigger();
        QCOMPARE(grid_->Cells(1, 2), QStringLiteral("Отключить QF1"));

        // Without an open editor the current cell's editor opens, its whole
        // text selected.
        CellEditor().CloseEditor();
        // QTRY_VERIFY waits, because the editor may close only after queued events have been
        // processed.
        QTRY_VERIFY(Editor() == nullptr);
        // With no editor open, copy is expected to open the current cell's editor with its whole
        // text selected, so the whole cell reaches the clipboard.
        Widgets(*form_).MenuItem28->trigger();
        QVERIFY(Editor() != nullptr);
        QCOMPARE(Clipboard(), QStringLiteral("Отключить QF1"));
    }

    // A selected block is copied as CRLF-terminated lines whose cells are separated by TABs. The
    // copy leaves the grid in Edit mode with no selection, and a cut of one column can be undone.
    void aBlockIsCopiedAsRowsOfTabSeparatedCells() {
        w_->SetRow(3, QStringLiteral("А"), QStringLiteral("Б"));
        w_->SetRow(4, QStringLiteral("В ✓"), QString());
        SelectBlock(3, 4);
        Widgets(*form_).MenuItem28->trigger();
        // The checkmark character, which falls outside the code page, comes back as '?', and the
        // empty cell in row 4 still yields a trailing TAB.
        QCOMPARE(Clipboard(), QStringLiteral("А\tБ\r\nВ ?\t\r\n"));
        QCOMPARE(grids::ModeOf(*grid_), grids::GridMode::Edit);
        QVERIFY(grid_->selectedRanges().isEmpty());
        QCOMPARE(w_->Row(3), QStringLiteral("А|Б"));

        // Selects only column 2 of rows 3 and 4, so the cut yields one field per line: "Б" and an
        // empty one.
        SelectBlock(3, 4, 2, 2);
        Widgets(*form_).MenuItem27->trigger();
        QCOMPARE(Clipboard(), QStringLiteral("Б\r\n\r\n"));
        QCOMPARE(w_->Row(3), QStringLiteral("А|"));
        Widgets(*form_).Undo->trigger();
        QCOMPARE(w_->Row(3), QStringLiteral("А|Б"));
        // One undo uses up the only step, so undo is disabled afterwards.
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
    }

    // Each row gives the clipboard, the clicked column and row, row checks, and the expected row
    // count, which includes one header row. Pasting always starts at column 1 of the clicked row,
    // and fields beyond the second are dropped. Double quotes turn into single quotes, and empty
    // fields stay empty. Five lines pasted at row 72 fill rows 72 to 76 and grow the grid to
    // kMeasuresRows + 3.
    void aTableIsPastedFromColumn1OfTheRememberedRow_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("column 2 selected")
            << "X\tY" << 2 << 5 << QStringList{"5=X|Y", "6=A6|B6"} << data::kMeasuresRows + 1;
        QTest::newRow("third field dropped")
            << "X\tY\tZ\r\n"
            << 1 << 5 << QStringList{"5=X|Y", "4=A4|B4", "6=A6|B6"} << data::kMeasuresRows + 1;
        QTest::newRow("quotes and spaces")
            << "a \"b\"  c\t\"d e\"" << 1 << 5 << QStringList{"5=a 'b'  c|'d e'"}
            << data::kMeasuresRows + 1;
        QTest::newRow("empty fields")
            << "\tY\nX\t" << 2 << 5 << QStringList{"5=|Y", "6=X|"} << data::kMeasuresRows + 1;
        QTest::newRow("five lines at row 72")
            << "1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n5\te\r\n"
            << 1 << 72 << QStringList{"71=A71|B71", "72=1|a", "74=3|c", "75=4|d", "76=5|e"}
            << data::kMeasuresRows + 3;
        QTest::newRow("outside the code page")
            << "Щ\t✓€" << 1 << 1 << QStringList{"1=Щ|?€"} << data::kMeasuresRows + 1;
    }
    // Pastes into a numbered table and checks the cells and grid size, then checks that one undo
    // restores the measures rows without shrinking the grid.
    void aTableIsPastedFromColumn1OfTheRememberedRow() {
        QFETCH(QString, clipboard);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QStringList, rows);
        QFETCH(int, rowCount);
        w_->FillNumbered();
        w_->ClickCell(col, row);
        // Confirms that the clicked cell became the remembered current cell, which paste uses as
        // its anchor row.
        QCOMPARE(grids::CurrentCell(*grid_), (std::pair{col, row}));
        SetClipboard(clipboard);
        Widgets(*form_).MenuItem29->trigger();
        QCOMPARE(grid_->RowCount(), rowCount);
        CompareRows(*w_, rows);
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        // The rows beyond 74 are not measures: undo leaves them.
        Widgets(*form_).Undo->trigger();
        CompareRows(*w_, {"72=A72|B72", "5=A5|B5"});
        QCOMPARE(grid_->RowCount(), rowCount);
    }

    // The FindBox button pastes CRLF lines as table rows into column 1, starting at the remembered
    // row, even without a TAB and with column 2 clicked. Column 2 keeps its text, and no undo step
    // is recorded.
    void theHiddenTablePasteNeedsNoTab() {
        w_->FillNumbered();
        w_->ClickCell(2, 3);
        SetClipboard(QStringLiteral("один\r\nдва"));
        Widgets(*form_).FindBox->click();
        CompareRows(*w_, {"3=один|B3", "4=два|B4", "5=A5|B5"});
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
    }

    // Text without a TAB is inserted at the open editor's cursor instead of being pasted as a
    // table.
    void textWithoutATabGoesToTheCellEditor() {
        w_->FillNumbered();
        w_->ClickCell(1, 3);
        QTRY_VERIFY(Editor() != nullptr);
        // Position 2 is the end of "A3", so the pasted text is appended to it.
        Editor()->setCursorPosition(2);
        SetClipboard(QStringLiteral("x\r\ny"));
        Widgets(*form_).MenuItem29->trigger();
        // Several lines without a TAB go into the current cell, on one line.
        CompareRows(*w_, {"3=A3x y|B3", "4=A4|B4"});
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        Widgets(*form_).Undo->trigger();
        CompareRows(*w_, {"3=A3|B3"});

        // An empty clipboard pastes nothing.
        SetClipboard(QString());
        // With an empty clipboard, the paste command is expected to change nothing.
        Widgets(*form_).MenuItem29->trigger();
        CompareRows(*w_, {"3=A3|B3"});
    }

    // Button12 writes "Не требуется" into both cells of row 1 and empties the rest of the table.
    // MenuItem30, with one clicked cell, empties only that cell. Undo keeps a single step, so a
    // second undo is disabled and changes nothing.
    void undoGoesBackOneEdit() {
        w_->FillNumbered();
        Widgets(*form_).Button12->click();
        CompareRows(*w_, {"1=Не требуется|Не требуется", "2=|", "74=|"});
        w_->ClickCell(2, 1);
        Widgets(*form_).MenuItem30->trigger();  // the remembered cell
        CompareRows(*w_, {"1=Не требуется|"});
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        Widgets(*form_).Undo->trigger();
        CompareRows(*w_, {"1=Не требуется|Не требуется", "2=|"});
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
        Widgets(*form_).Undo->trigger();  // nothing left to undo
        CompareRows(*w_, {"1=Не требуется|Не требуется", "2=|"});
    }

    // Deleting a block of column 2 in rows 2 and 3 empties just those cells. The clipboard keeps
    // its earlier text, and the selection is cleared.
    void deleteEmptiesTheBlockAndLeavesTheClipboard() {
        w_->FillNumbered();
        SetClipboard(QStringLiteral("прежнее"));
        SelectBlock(2, 3, 2, 2);
        Widgets(*form_).MenuItem30->trigger();
        CompareRows(*w_, {"1=A1|B1", "2=A2|", "3=A3|", "4=A4|B4"});
        QCOMPARE(Clipboard(), QStringLiteral("прежнее"));
        QVERIFY(grid_->selectedRanges().isEmpty());
    }

    // Runs row insert and delete commands by object name. MenuItem35 deletes rows and pulls the
    // rows below it up, leaving row 74 empty. MenuItem34 inserts empty rows, pushing text down and
    // off past row 74. The hidden AddBox and DelNode buttons do the same without recording undo.
    // With no row chosen, nothing moves, yet undo is still enabled.
    void rowCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");  // 0: a single cell clicked in row top
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("undo");
        QTest::newRow("delete row 10")
            << "MenuItem35" << 10 << 0 << QStringList{"9=A9|B9", "10=A11|B11", "73=A74|B74", "74=|"}
            << true;
        QTest::newRow("delete rows 3 to 4")
            << "MenuItem35" << 3 << 4 << QStringList{"2=A2|B2", "3=A5|B5", "72=A74|B74", "73=|"}
            << true;
        QTest::newRow("insert rows 10 to 11")
            << "MenuItem34" << 10 << 11
            << QStringList{"9=A9|B9", "10=|", "11=|", "12=A10|B10", "74=A72|B72"} << true;
        QTest::newRow("insert at row 5")
            << "MenuItem34" << 5 << 0 << QStringList{"5=|", "6=A5|B5", "74=A73|B73"} << true;
        QTest::newRow("hidden insert")
            << "AddBox" << 5 << 0 << QStringList{"5=|", "6=A5|B5"} << false;
        QTest::newRow("hidden delete")
            << "DelNode" << 5 << 0 << QStringList{"5=A6|B6", "74=|"} << false;
        QTest::newRow("no cell selected yet")
            << "MenuItem35" << 0 << 0 << QStringList{"1=A1|B1", "74=A74|B74"} << true;
    }
    void rowCommands() {
        QFETCH(QString, command);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QStringList, rows);
        QFETCH(bool, undo);
        w_->FillNumbered();
        // A bottom of 0 with a top above 0 means a single clicked cell, while a top of 0 leaves
        // the grid with no clicked cell at all.
        if (bottom > 0)
            SelectBlock(top, bottom);
        else if (top > 0)
            w_->ClickCell(1, top);
        // The command is looked up by object name, first as a QAction and then as a QPushButton,
        // so each data row's name must match one of them.
        if (auto *action = form_->findChild<QAction *>(command))
            action->trigger();
        else
            form_->findChild<QPushButton *>(command)->click();
        CompareRows(*w_, rows);
        QCOMPARE(Widgets(*form_).Undo->isEnabled(), undo);
        // Row and column commands must not disturb the header text in row 0 or the row numbers in
        // column 0.
        QCOMPARE(grid_->Cells(1, 0), QStringLiteral("Наименование электроустановок"));
        QCOMPARE(grid_->Cells(0, 1), QStringLiteral("1"));
    }

    // Rows a paste added beyond row 74 are emptied by "Вставить строки" like
    // the others: a block from the top row to the bottom one, or the
    // remembered row.
    void insertingRowsEmptiesRowsBeyond74() {
        // Each case describes a selection made after pasting five lines at row 72, which fills
        // rows 72 to 76 with "1|a" to "5|e".
        struct Case {
            const char *name;
            int top, bottom;  // bottom 0: a single cell clicked in row top
            QStringList rows;
        };
        // A block of 73 to 76 empties all four rows. A block of 70 to 75 empties the block but
        // leaves row 76, which lies outside it. Clicking row 76 alone empties only that row.
        const Case cases[] = {
            {"block 73 to 76", 73, 76, {"72=1|a", "73=|", "74=|", "75=|", "76=|"}},
            {"block 70 to 75", 70, 75, {"69=A69|B69", "70=|", "74=|", "75=|", "76=5|e"}},
            {"row 76", 76, 0, {"74=3|c", "75=4|d", "76=|"}},
        };
        // init() runs once per slot, so each case refills the table and calls GridClean at the end
        // to reset the grid for the next case.
        for (const Case &c : cases) {
            w_->FillNumbered();
            w_->ClickCell(1, 72);
            SetClipboard(QStringLiteral("1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n5\te\r\n"));
            Widgets(*form_).MenuItem29->trigger();
            // The paste grew the grid to 77 rows: 76 table rows plus the header row.
            QCOMPARE(grid_->RowCount(), 77);
            if (c.bottom > 0)
                SelectBlock(c.top, c.bottom);
            else
                w_->ClickCell(1, c.top);
            Widgets(*form_).MenuItem34->trigger();
            for (const QString &check : c.rows) {
                const int row = check.left(check.indexOf('=')).toInt();
                // The failure message names the case and the row that was actually found, since
                // one slot runs several cases.
                QVERIFY2(w_->Row(row) == check.mid(check.indexOf('=') + 1),
                         qPrintable(QString(c.name) + ": row " + QString::number(row) + " " +
                                    w_->Row(row)));
            }
            grids::GridClean(*grid_);
        }
    }

    // Select All on an empty table selects nothing. Once rows 2 and 5 hold text, it selects rows 1
    // to 5 across both columns, including the empty rows between them.
    void selectAllSelectsTheUsedRows() {
        Widgets(*form_).MenuItem32->trigger();
        QVERIFY(grid_->selectedRanges().isEmpty());
        w_->SetRow(2, QStringLiteral("x"), QString());
        w_->SetRow(5, QString(), QStringLiteral("y"));
        Widgets(*form_).MenuItem32->trigger();
        // Waits for focus to return to the grid or its editor, which Select All may move
        // asynchronously.
        QTRY_VERIFY(grid_->hasFocus() || Editor() != nullptr);
        const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges[0].topRow(), 0);
        QCOMPARE(ranges[0].bottomRow(), 4);
        QCOMPARE(ranges[0].leftColumn(), 0);
        QCOMPARE(ranges[0].rightColumn(), 1);
        Widgets(*form_).MenuItem28->trigger();
        // Five CRLF lines each carry one TAB, with "x" in column 1 of row 2 and "y" in column 2 of
        // row 5.
        QCOMPARE(Clipboard(), QStringLiteral("\t\r\nx\t\r\n\t\r\n\t\r\n\ty\r\n"));
    }

    // The table column says whether the temporary area's stored table holds text. When only its
    // memo holds text, no question is asked and nothing is cleared. Otherwise Cancel keeps
    // everything, and Yes empties the window's table and memo and leaves the temporary area shown.
    void clearingTheTemporaryArea_data() {
        QTest::addColumn<bool>("table");  // the temporary area's table holds text
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("only the memo") << false << int(QMessageBox::Yes) << 0 << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << 1 << false;
        QTest::newRow("yes") << true << int(QMessageBox::Yes) << 1 << true;
    }
    // Runs the same expectations for two commands, MenuItem25 and DelNodeVT1, refilling the area
    // and the window before each one.
    void clearingTheTemporaryArea() {
        QFETCH(bool, table);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, cleared);
        // The mixed list holds a QAction and a QPushButton, so each item is cast to QObject and
        // dispatched by type.
        for (QObject *command : {static_cast<QObject *>(Widgets(*form_).MenuItem25),
                                 static_cast<QObject *>(Widgets(*form_).DelNodeVT1)}) {
            FillTempArea(*form_, data::kMeasuresRows, QString(),
                         table ? QStringLiteral("мера") : QString(), QStringLiteral("заметка"));
            w_->FillNumbered();
            Widgets(*form_).Memo1->setPlainText(QStringLiteral("указания объекта"));
            // The catcher answers the message box with the row's button, and its texts and
            // captions are then compared with the question that was expected.
            MessageAnswers catcher(static_cast<QMessageBox::StandardButton>(answer));
            if (auto *action = qobject_cast<QAction *>(command))
                action->trigger();
            else
                qobject_cast<QPushButton *>(command)->click();
            QCOMPARE(catcher.texts.size(), questions);
            if (questions > 0) {
                QCOMPARE(catcher.texts[0],
                         QStringLiteral("Вы действительно хотите\n\rочистить временную область?"));
                QCOMPARE(catcher.captions[0], QStringLiteral("Корвел"));
            }
            QCOMPARE(w_->Row(1), cleared ? QStringLiteral("|") : QStringLiteral("A1|B1"));
            QCOMPARE(Widgets(*form_).Memo1->toPlainText().isEmpty(), cleared);
            QCOMPARE(TempAreaShown(*form_), cleared);
            // "В.О." shows what the area holds, also while it is shown.
            const ShownTempArea stored = ShowTempArea(*form_);
            QCOMPARE(data::AllEmpty(stored.rows), !table || cleared);
            QCOMPARE(stored.memo.empty(), cleared);
            HandBackTempArea(*form_);
        }
    }

    // AddFold copies the shown object's table and instructions into the temporary area. It does
    // nothing for a folder or while the area is shown. Over a non-empty area it asks first: Cancel
    // keeps the old contents, and Yes replaces them. Clicking the object hands the edited area
    // back.
    void theShownTableGoesIntoTheTemporaryArea() {
        data::Node &folder = w_->Add(nullptr, "папка", data::nkFolder);
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b", "указание");
        // The temporary area as "В.О." shows it; a click on the object then
        // hands it back and shows the object again.
        const auto stored = [&] {
            const ShownTempArea area = ShowTempArea(*form_);
            w_->Click(object);
            return area;
        };
        w_->Click(folder);
        w_->SetRow(1, QStringLiteral("с"), QStringLiteral("d"));
        Widgets(*form_).AddFold->click();  // a folder: nothing
        QVERIFY(!TempAreaShown(*form_));
        QVERIFY(data::AllEmpty(stored().rows));

        // The object is now loaded, since stored() clicked it, so its "&a@b" table and its
        // instructions are what gets taken.
        Widgets(*form_).AddFold->click();
        QVERIFY(TempAreaShown(*form_));
        // "В.О." while the area is shown shows what it holds.
        const ShownTempArea taken = ShowTempArea(*form_);
        QCOMPARE(taken.rows[0], (data::MeasuresRow{"a", "b"}));
        QCOMPARE(taken.memo, W("указание"));
        w_->SetRow(1, QStringLiteral("e"), QStringLiteral("f"));
        {
            MessageAnswers none(QMessageBox::Yes);
            Widgets(*form_).AddFold->click();  // already shown: nothing
            QVERIFY(none.texts.isEmpty());
        }
        QVERIFY(TempAreaShown(*form_));
        QCOMPARE(w_->Row(1), QStringLiteral("e|f"));

        // Clicking the object while the area is shown stores the edited "e|f" row back into the
        // area.
        w_->Click(object);  // hands back e, f
        QVERIFY(!TempAreaShown(*form_));
        QCOMPARE(stored().rows[0], (data::MeasuresRow{"e", "f"}));
        // Cancel must keep "e|f". Yes stores the object's "a|b" and shows the area, which the
        // extra click then hands back.
        for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
            MessageAnswers catcher(answer);
            Widgets(*form_).AddFold->click();
            QCOMPARE(catcher.texts, QStringList{QStringLiteral(
                                        "Временная область не пуста.\n\rВы действительно хотите "
                                        "заменить её содержимое?")});
            QCOMPARE(catcher.captions, QStringList{QStringLiteral("Корвел")});
            QCOMPARE(TempAreaShown(*form_), answer == QMessageBox::Yes);
            if (answer == QMessageBox::Yes)
                w_->Click(object);
            const data::MeasuresRow expected = answer == QMessageBox::Yes
                                                   ? data::MeasuresRow{"a", "b"}
                                                   : data::MeasuresRow{"e", "f"};
            QCOMPARE(stored().rows[0], expected);
        }
    }

    // Showing the temporary area discards the pending undo step and loads the area's rows and memo
    // into the window. Both the grid and the memo are tinted with the temporary-area colour.
    void showingTheTemporaryAreaGivesUpUndo() {
        FillTempArea(*form_, 3, QStringLiteral("черновик"), QString(), QStringLiteral("а\nб"));
        w_->FillNumbered();
        Widgets(*form_).Button12->click();
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        Widgets(*form_).Temp->click();
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
        CompareRows(*w_, {"1=|", "3=черновик|", "74=|"});
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QStringLiteral("а\nб"));
        QCOMPARE(grids::BaseColour(*Widgets(*form_).Memo1), grids::kTempAreaColour);
        QCOMPARE(grids::BaseColour(*grid_), grids::kTempAreaColour);
    }

    // Moving the pointer with Shift held and no button pressed switches the grid to Range mode and
    // closes the editor. A Shift click then extends the block from the current cell. A
    // right-button press keeps the block for the popup menu, while a plain click returns to Edit
    // mode and drops the block.
    void shiftSelectsABlockAndAPlainClickEndsIt() {
        w_->FillNumbered();
        w_->ClickCell(1, 2);
        QTRY_VERIFY(Editor() != nullptr);
        // Model row 3, column 1 is cell row 4, column 2 in the 1-based terms of ClickCell.
        const QModelIndex far = grid_->model()->index(3, 1);
        const QPoint farPoint = grid_->visualRect(far).center();
        QMouseEvent move(QEvent::MouseMove, farPoint, grid_->viewport()->mapToGlobal(farPoint),
                         Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
        QApplication::sendEvent(grid_->viewport(), &move);
        QCOMPARE(grids::ModeOf(*grid_), grids::GridMode::Range);
        QTRY_VERIFY(Editor() == nullptr);

        // Starting from cell (1, 2), a Shift click on (2, 4) gives rows 2 to 4 and columns 1 to 2.
        w_->ClickCell(2, 4, Qt::ShiftModifier);
        const std::optional<grids::CellRect> block = grids::SelectedBlock(*grid_);
        QVERIFY(block.has_value());
        QCOMPARE(block->top, 2);
        QCOMPARE(block->bottom, 4);
        QCOMPARE(block->left, 1);
        QCOMPARE(block->right, 2);

        // The right button keeps the block for the popup menu.
        QTest::mousePress(grid_->viewport(), Qt::RightButton, {}, farPoint);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, farPoint,
                               grid_->viewport()->mapToGlobal(farPoint));
        QApplication::sendEvent(grid_->viewport(), &menu);
        QTest::mouseRelease(grid_->viewport(), Qt::RightButton, {}, farPoint);
        QTRY_VERIFY(Widgets(*form_).Table_pMenu->isVisible());
        Widgets(*form_).Table_pMenu->close();
        QVERIFY(grids::SelectedBlock(*grid_).has_value());

        w_->ClickCell(1, 6);
        QCOMPARE(grids::ModeOf(*grid_), grids::GridMode::Edit);
        QVERIFY(!grids::SelectedBlock(*grid_).has_value());
        QCOMPARE(grids::CurrentCell(*grid_), (std::pair{1, 6}));
        QTRY_VERIFY(Editor() != nullptr);
    }

    // The wheel event must be accepted without moving the scroll bar, both over the viewport and
    // over the bar itself. Requiring a maximum above 0 makes sure that a scroll would otherwise
    // have been possible.
    void theWheelDoesNotScroll() {
        w_->FillNumbered();
        QScrollBar *bar = grid_->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        for (QWidget *target : {grid_->viewport(), static_cast<QWidget *>(bar)}) {
            const QPoint centre = target->rect().center();
            QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -360),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            QVERIFY(wheel.isAccepted());
            QCOMPARE(bar->value(), 0);
        }
    }

    // Keystrokes reach the cell at once, so saving with the editor still open stores "&a@bcd".
    // Escape restores the cell's previous text, and text written by the program shows up in the
    // open editor.
    void typedTextIsInTheCellAtOnce() {
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b");
        w_->Click(object);
        w_->ClickCell(2, 1);
        QTRY_VERIFY(Editor() != nullptr);
        Editor()->end(false);
        QTest::keyClicks(Editor(), "cd");
        QCOMPARE(grid_->Cells(2, 1), QStringLiteral("bcd"));
        Widgets(*form_).SpeedButton2->click();  // the editor is still open
        QCOMPARE(object.Object().Measures, std::string("&a@bcd"));

        // Escape puts the cell's text back; a text the program writes shows.
        QTest::keyClick(Editor(), Qt::Key_Escape);
        QCOMPARE(grid_->Cells(2, 1), QStringLiteral("b"));
        w_->ClickCell(1, 1);
        QTRY_VERIFY(Editor() != nullptr);
        Widgets(*form_).Button12->click();
        QCOMPARE(Editor()->text(), QStringLiteral("Не требуется"));
    }
};

QTEST_MAIN(MeasuresTableTest)
#include "measures_table_test.moc"
