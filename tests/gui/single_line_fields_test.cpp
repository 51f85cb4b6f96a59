// A line break pasted or dropped into a single-line field, a cell of the
// grids or an editable combo becomes a space; the rest of the text stays.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <map>

#include "core/model/tree.h"
#include "form_widgets.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/dialogs/search_dialog.h"
#include "gui/grids/measures_grid.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_view_binding.h"
#include "working_folder.h"

namespace {

// Members are built in declaration order: the working folder, then the main window, then the two
// dialogs given the window; they are destroyed in reverse.
struct Window {
    WorkingFolder folder{WorkingFolder::WithBase};
    TForm1 form;
    TForm3 inserts{&form};
    TForm5 search{&form};
};

// The open cell editor of a grid cell (row and column of the table widget).
QLineEdit *CellEditor(QTableWidget &grid, int row, int col) {
    grid.setCurrentCell(row, col);
    grid.edit(grid.currentIndex());
    return grid.viewport()->findChild<QLineEdit *>();
}

using Field = std::function<QLineEdit *(Window &)>;

// Maps each field's caption to a getter that makes the field ready and returns its line edit;
// being static, the map is built once, and its key order fixes the order of the data rows.
const std::map<QString, Field> &Fields() {
    static const std::map<QString, Field> fields = {
        {"Поручается", [](Window &w) { return Widgets(w.form).Assignment; }},
        {"Организация", [](Window &w) { return Widgets(w.form).Organisation; }},
        {"Фамилия И.О.", [](Window &w) { return Widgets(w.form).NameEL; }},
        {"доп. сведения", [](Window &w) { return Widgets(w.form).CBE[0]; }},
        {"объект", [](Window &w) { return Widgets(w.form).Box; }},
        {"руководитель", [](Window &w) { return Widgets(w.form).RUC->lineEdit(); }},
        {"группа", [](Window &w) { return Widgets(w.form).GRP->lineEdit(); }},
        {"дата", [](Window &w) { return Widgets(w.form).DataN; }},
        {"ячейка мер",
         [](Window &w) {
             // The measures grid gets focus before its cell is selected, and its editor is opened
             // through the grids helpers rather than the generic CellEditor above.
             Widgets(w.form).Obj_Table->setFocus();
             grids::SelectCell(*Widgets(w.form).Obj_Table, 2, 3);
             return grids::CellEditor(*Widgets(w.form).Obj_Table);
         }},
        {"ячейка бригады", [](Window &w) { return CellEditor(*Widgets(w.form).Brg_Table, 1, 2); }},
        {"типовая вставка", [](Window &w) { return CellEditor(*w.inserts.StringGrid1, 2, 0); }},
        {"поиск", [](Window &w) { return w.search.Edit1; }},
    };
    return fields;
}

void PasteByKeys(QLineEdit &edit, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void PasteByMenu(QLineEdit &edit, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    // The menu is owned here and deleted on return; only the chosen item is triggered, and it is
    // never shown.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The item whose shortcut is the paste keys, whatever its words.
    const QString keys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *item : menu->actions()) {
        if (item->text().endsWith(keys))
            return item->trigger();
    }
    // Reached only when no item matches: the failure is recorded and the helper returns.
    QFAIL("no paste item");
}

void Drop(QLineEdit &edit, const QString &text) {
    QMimeData data;
    data.setText(text);
    // Near the right edge, so the dropped text lands after the existing "x".
    const QPointF at(edit.width() - 2, edit.height() / 2.0);  // after the text
    // Enter, move and drop are sent in the order a real drag produces them.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
    QVERIFY(drop.isAccepted());
}

using Delivery = void (*)(QLineEdit &, const QString &);

}  // namespace

class SingleLineFieldsTest : public QObject {
    Q_OBJECT

  private slots:
    void aLineBreakBecomesASpace_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Indices 0 to 2 here match the order of the deliveries array in the test.
        const char *ways[] = {"Ctrl+V", "menu", "drop"};
        for (const auto &[name, field] : Fields()) {
            for (int way = 0; way < 3; ++way) {
                QTest::addRow("%s, %s", qPrintable(name), ways[way])
                    << name << way << QStringLiteral("Л1\r\nЛ2") << QStringLiteral("xЛ1 Л2");
            }
        }
        // Trace: \n, \r, \r\n and U+2028 each become one space, "\r\n\r\n" becomes two, and the
        // final U+2029 becomes a trailing space.
        QTest::newRow("every kind of line break")
            << QStringLiteral("Поручается") << 0 << QStringLiteral("a\nb\rc\r\n\r\nd\u2028e\u2029")
            << QStringLiteral("xa b c  d e ");
    }

    void aLineBreakBecomesASpace() {
        QFETCH(QString, field);
        QFETCH(int, delivery);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Window w;
        w.form.show();
        QLineEdit *edit = Fields().at(field)(w);
        QVERIFY(edit != nullptr);
        edit->setText(QStringLiteral("x"));
        edit->setCursorPosition(1);
        const Delivery deliveries[] = {PasteByKeys, PasteByMenu, Drop};
        deliveries[delivery](*edit, text);
        QCOMPARE(edit->text(), expected);
        // The caret ends after the pasted text.
        if (delivery != 2)
            QCOMPARE(edit->cursorPosition(), expected.size());
    }

    // What a measures cell shows is what the object's record and the
    // permit get: one line.
    void aPastedMeasureIsStoredOnOneLine() {
        Window w;
        w.form.show();
        Widgets(w.form).Obj_Table->setFocus();
        grids::SelectCell(*Widgets(w.form).Obj_Table, 1, 1);
        QLineEdit *edit = grids::CellEditor(*Widgets(w.form).Obj_Table);
        QVERIFY(edit != nullptr);
        PasteByKeys(*edit, QStringLiteral("Л1\r\nЛ2"));
        // QTRY waits until the edit has been committed to the grid cell.
        QTRY_COMPARE(Widgets(w.form).Obj_Table->Cells(1, 1), QStringLiteral("Л1 Л2"));
        // SpeedButton6 creates a new object from the table shown, and its Measures string is then
        // compared byte for byte.
        Widgets(w.form).SpeedButton6->click();  // a new object from the shown table
        const data::Node *object = w.form.ObjectsView().FocusedNode();
        QVERIFY(object != nullptr);
        QCOMPARE(object->Object().Measures, std::string("&\xCB\x31 \xCB\x32@"));
    }
};

QTEST_MAIN(SingleLineFieldsTest)
#include "single_line_fields_test.moc"
