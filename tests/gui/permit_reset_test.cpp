/*
 * Tests the permit reset that both the "Правка / Сброс" menu command (MenuItem40) and Button10
 * run. initTestCase creates one working folder for the whole run. Before each test, init builds a
 * fresh form, fixes its clock and fills every entry with FillThePermit. MessageAnswers answers the
 * confirmation box and records what it asked. The tests check which fields the reset empties,
 * which it sets to defaults and which it keeps, that Cancel changes nothing, and that the measures
 * undo and the temporary area survive a reset.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "core/format/dates.h"
#include "core/model/table_rows.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "temp_area_steps.h"
#include "working_folder.h"

namespace {

// Every entry that "Сброс" empties or leaves, as text.
QStringList Snapshot(const TForm1 &form) {
    // The list begins with the plain edits, the GR choice and the two date and time edits, so any
    // one of them changing shows up as a difference in the list.
    QStringList texts{Widgets(form).Organisation->text(), Widgets(form).Podrasdelenie->text(),
                      Widgets(form).Dopoln->text(),       Widgets(form).Assignment->text(),
                      Widgets(form).Memo1->toPlainText(), Widgets(form).NameEL->text(),
                      Widgets(form).NameEL1->text(),      Widgets(form).Box->text(),
                      Widgets(form).GR->currentText(),    Widgets(form).DataN->text(),
                      Widgets(form).TimeE->text()};
    for (const QComboBox *combo :
         {Widgets(form).RUC, Widgets(form).DOP, Widgets(form).PRO, Widgets(form).NAB,
          Widgets(form).GIV, Widgets(form).GRR, Widgets(form).GRO, Widgets(form).GRP,
          Widgets(form).GRN, Widgets(form).GRG}) {
        // The item count goes with the text, as in "Петров П.П./2", so a reset that cleared a list
        // would differ even if the shown text were the same.
        texts << combo->currentText() + "/" + QString::number(combo->count());
    }
    // Each of the five info edits is paired with its check box: "сведения 1+" means the text and a
    // ticked box.
    for (int k = 0; k < 5; ++k)
        texts << Widgets(form).CBE[k]->text() + (Widgets(form).CB[k]->isChecked() ? "+" : "-");
    // Data rows run from 1 up to RowCount()-1, because row 0 and column 0 are headings. This takes
    // in all 80 rows of Obj_Table, including the cell past kMeasuresRows.
    for (int row = 1; row < Widgets(form).Brg_Table->RowCount(); ++row) {
        for (int col = 1; col <= 3; ++col)
            texts << Widgets(form).Brg_Table->Cells(col, row);
    }
    for (int row = 1; row < Widgets(form).Obj_Table->RowCount(); ++row) {
        for (int col = 1; col <= 2; ++col)
            texts << Widgets(form).Obj_Table->Cells(col, row);
    }
    return texts;
}

// Puts a value into every entry the reset touches. Each table gets its first row and its last
// counted row (kBrigadeRows, kMeasuresRows), and one measures cell just past that range, so the
// tests can check both ends of what the reset empties.
void FillThePermit(TForm1 &form) {
    Widgets(form).Organisation->setText(QStringLiteral("ООО \"Свет\""));
    Widgets(form).Podrasdelenie->setText(QStringLiteral("Цех сетей"));
    Widgets(form).Dopoln->setText(QStringLiteral("уч. 2"));
    Widgets(form).RUC->addItem(QStringLiteral("Петров П.П."));
    // Index 1 is the entry just added. The tests expect PRO, NAB and GIV to hold two entries, so
    // one entry was already there.
    Widgets(form).RUC->setCurrentIndex(1);
    // "#R": the description of the person that the look-up after RUC's list
    // has closed finds.
    data::Node &manager = form.Databases().VT.Add();
    // Names and descriptions are stored in CP1251, so the UTF-8 literals are converted before they
    // go into the tree.
    manager.Person().Name = text::Utf8ToCp1251("Петров П.П.");
    manager.Person().Info1 = text::Utf8ToCp1251("мастер");
    manager.Person().Kind = data::nkPerson;
    // Reports the edited record to the tree before the look-up searches it by name.
    form.Databases().VT.RecordChanged(manager);
    // The look-up runs once RUC's list has closed.
    Widgets(form).RUC->showPopup();
    Widgets(form).RUC->hidePopup();
    // Delivers any queued work from the popup's close, so that ManagerText is already "мастер
    // Петров П.П." (Info1, a space, Name) when yesEmptiesThePermit checks it.
    QCoreApplication::processEvents();
    Widgets(form).DOP->setEditText(QStringLiteral("Сидоров С.С."));  // typed, not chosen
    for (QComboBox *role : {Widgets(form).PRO, Widgets(form).NAB, Widgets(form).GIV}) {
        role->addItem(QStringLiteral("Кузнецов К.К."));
        role->setCurrentIndex(1);
    }
    // The reset keeps GRP, and yesEmptiesThePermit checks that "III" is still there.
    Widgets(form).GRP->setCurrentText(QStringLiteral("III"));
    Widgets(form).Assignment->setText(QStringLiteral("ТП-10 - текущий ремонт"));
    Widgets(form).Memo1->setPlainText(QStringLiteral("Указание"));
    Widgets(form).Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
    Widgets(form).Brg_Table->SetCells(2, data::kBrigadeRows, QStringLiteral("IV"));
    Widgets(form).Brg_Table->SetCells(3, data::kBrigadeRows, QStringLiteral("водитель"));
    Widgets(form).Obj_Table->SetRowCount(80);  // as after a long paste
    Widgets(form).Obj_Table->SetCells(1, 1, QStringLiteral("Ввод"));
    Widgets(form).Obj_Table->SetCells(2, data::kMeasuresRows, QStringLiteral("Отключить QF1"));
    // One row past kMeasuresRows: the reset must leave this cell alone.
    Widgets(form).Obj_Table->SetCells(1, data::kMeasuresRows + 1, QStringLiteral("за пределами"));
    Widgets(form).NameEL->setText(QStringLiteral("Иванов И.И."));
    Widgets(form).NameEL1->setText(QStringLiteral("Иванов И.И."));
    Widgets(form).Box->setText(QStringLiteral("ТП-10"));
    // Index 4 keeps GR away from its default, which the reset sets back to "I".
    Widgets(form).GR->setCurrentIndex(4);
    for (int k = 0; k < 5; ++k) {
        Widgets(form).CB[k]->setChecked(true);
        Widgets(form).CBE[k]->setText(QStringLiteral("сведения %1").arg(k + 1));
    }
    // In both trees a folder gets a child so that it can be expanded, and it is left expanded and
    // selected. StatesChanged passes these states on to the views, so the tests can see the reset
    // collapse and deselect in both the model and the view.
    for (data::Tree *tree : {&form.Databases().VT, &form.Databases().VT1}) {
        tree->Clear();
        data::Node &folder = tree->Add();
        tree->Add(&folder);
        folder.SetExpanded(true);
        folder.SetSelected(true);
        tree->StatesChanged();
    }
}

}  // namespace

// Owns the working folder for the whole run and a new form for each test. cleanup drops the form
// before the next init, and cleanupTestCase drops the folder last.
class PermitResetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    std::unique_ptr<TForm1> form_;

  private slots:
    void initTestCase() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanupTestCase() { folder_.reset(); }
    void init() {
        form_ = std::make_unique<TForm1>();
        // The clock is fixed at 09.03.2026 14:37. yesEmptiesThePermit's expected dates come from
        // it: TimeN shows "14 - 40", TimeG shows "14 - 35", DataE is the next day (10.03.26) and
        // TimeE is "20 - 00".
        form_->SetClock([] { return data::dates::MakeDateTime(2026, 3, 9, 14, 37, 0); });
        FillThePermit(*form_);
    }
    void cleanup() { form_.reset(); }

    // Cancel on the one "Вы уверены?" question must leave every recorded entry as it was, and the
    // VT folder must stay selected.
    void cancelChangesNothing() {
        const QStringList before = Snapshot(*form_);
        // While in scope, this answers every message box with Cancel and records each caption and
        // text.
        MessageAnswers cancel(QMessageBox::Cancel);
        Widgets(*form_).MenuItem40->trigger();
        QCOMPARE(cancel.captions, QStringList{QStringLiteral("Корвел")});
        QCOMPARE(cancel.texts, QStringList{QStringLiteral("Вы уверены?")});
        QCOMPARE(Snapshot(*form_), before);
        QVERIFY(form_->Databases().VT.First()->Selected());
    }

    // Both ways of starting the reset must give the same result: false runs the menu command and
    // true clicks Button10.
    void yesEmptiesThePermit_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("Правка / Сброс") << false;
        QTest::newRow("Button10") << true;
    }
    void yesEmptiesThePermit() {
        QFETCH(bool, button);
        TForm1 &f = *form_;
        // The memo gets a non-default base colour first, so the check further down shows that
        // emptying the memo leaves its palette alone.
        const QColor memoColour(255, 255, 200);
        QPalette palette = Widgets(f).Memo1->palette();
        palette.setColor(QPalette::Base, memoColour);
        Widgets(f).Memo1->setPalette(palette);
        {
            // The scope ends the answering before the checks, so a stray second box would not be
            // answered silently. The size check below also requires exactly one question.
            MessageAnswers yes(QMessageBox::Yes);
            if (button)
                QTest::mouseClick(Widgets(f).Button10, Qt::LeftButton);
            else
                Widgets(f).MenuItem40->trigger();
            QCOMPARE(yes.texts.size(), 1);
        }
        // Start, end and issue dates and times come from the fixed clock set in init.
        QCOMPARE(Widgets(f).DataN->text(), QStringLiteral("09.03.26"));
        QCOMPARE(Widgets(f).TimeN->text(), QStringLiteral("14 - 40"));
        QCOMPARE(Widgets(f).DataE->text(), QStringLiteral("10.03.26"));
        QCOMPARE(Widgets(f).TimeE->text(), QStringLiteral("20 - 00"));
        QCOMPARE(Widgets(f).DataG->text(), QStringLiteral("09.03.26"));
        QCOMPARE(Widgets(f).TimeG->text(), QStringLiteral("14 - 35"));

        // The two main roles go back to their default texts. The other three only lose their
        // choice.
        QCOMPARE(Widgets(f).RUC->currentText(), QStringLiteral("Не назначается"));
        QCOMPARE(Widgets(f).DOP->currentText(), QStringLiteral("Оперативному персоналу"));
        for (QComboBox *role : {Widgets(f).PRO, Widgets(f).NAB, Widgets(f).GIV}) {
            QCOMPARE(role->currentText(), QString());
            QCOMPARE(role->count(), 2);  // the other entries stay
        }
        QCOMPARE(Widgets(f).GRP->currentText(), QStringLiteral("III"));
        QCOMPARE(Widgets(f).Assignment->text(), QString());
        QCOMPARE(Widgets(f).Memo1->toPlainText(), QString());
        QCOMPARE(Widgets(f).Memo1->palette().color(QPalette::Base), memoColour);
        for (int row = 1; row <= data::kBrigadeRows; ++row) {
            for (int col = 1; col <= 3; ++col)
                QCOMPARE(Widgets(f).Brg_Table->Cells(col, row), QString());
        }
        // Every cell in rows 1 to kMeasuresRows is emptied. The cell after that range and the row
        // number in column 0 are kept.
        for (int row = 1; row <= data::kMeasuresRows; ++row) {
            for (int col = 1; col <= 2; ++col)
                QCOMPARE(Widgets(f).Obj_Table->Cells(col, row), QString());
        }
        QCOMPARE(Widgets(f).Obj_Table->Cells(1, data::kMeasuresRows + 1),
                 QStringLiteral("за пределами"));
        QCOMPARE(Widgets(f).Obj_Table->Cells(0, data::kMeasuresRows),
                 QString::number(data::kMeasuresRows));

        // Both the tree model and the views must show the folders collapsed and nothing selected.
        for (data::Tree *tree : {&f.Databases().VT, &f.Databases().VT1}) {
            QVERIFY(!tree->First()->Selected());
            QVERIFY(!tree->First()->Expanded());
        }
        QVERIFY(Widgets(f).VT->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!Widgets(f).VT1->isExpanded(Widgets(f).VT1->model()->index(0, 0)));

        // Both name edits go back to the placeholder "Фамилия И.О.".
        QCOMPARE(Widgets(f).NameEL->text(), QStringLiteral("Фамилия И.О."));
        QCOMPARE(Widgets(f).NameEL1->text(), QStringLiteral("Фамилия И.О."));
        QCOMPARE(Widgets(f).Box->text(), QString());
        QCOMPARE(Widgets(f).GR->currentText(), QStringLiteral("I"));
        for (int k = 0; k < 5; ++k) {
            QVERIFY(!Widgets(f).CB[k]->isChecked());
            QCOMPARE(Widgets(f).CBE[k]->text(), QString());
        }
        // The organisation fields and the manager text set by the look-up are kept through the
        // reset.
        QCOMPARE(Widgets(f).Organisation->text(), QStringLiteral("ООО \"Свет\""));
        QCOMPARE(Widgets(f).Podrasdelenie->text(), QStringLiteral("Цех сетей"));
        QCOMPARE(Widgets(f).Dopoln->text(), QStringLiteral("уч. 2"));
        QCOMPARE(f.PermitEntries().ManagerText, text::Utf8ToCp1251("мастер Петров П.П."));
    }

    // "Сброс" keeps the measures table's undo and the temporary area: the
    // table that "Не требуется" replaced can still be put back.
    void theUndoAndTheTemporaryAreaStay() {
        TForm1 &f = *form_;
        // Fills the temporary area so that row 4 (index 3 in ShowTempArea) holds "temp" and the
        // memo holds "memo".
        FillTempArea(f, 4, QStringLiteral("temp"), QString(), QStringLiteral("memo"));
        Widgets(f).Obj_Table->SetCells(1, 1, QStringLiteral("ТП-10"));
        Widgets(f).Obj_Table->SetCells(2, 1, QStringLiteral("Отключить QF1"));
        QTest::mouseClick(Widgets(f).Button12, Qt::LeftButton);  // "Не требуется"
        // Replacing the measures table enables Undo, and the reset must not clear it.
        QVERIFY(Widgets(f).Undo->isEnabled());
        {
            MessageAnswers yes(QMessageBox::Yes);
            Widgets(f).MenuItem40->trigger();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(Widgets(f).Obj_Table->Cells(1, 1), QString());
        QVERIFY(Widgets(f).Undo->isEnabled());
        // One Undo brings back the table from before "Не требуется", not the emptied one. After
        // that, Undo is disabled again.
        Widgets(f).Undo->trigger();
        QCOMPARE(Widgets(f).Obj_Table->Cells(1, 1), QStringLiteral("ТП-10"));
        QCOMPARE(Widgets(f).Obj_Table->Cells(2, 1), QStringLiteral("Отключить QF1"));
        QVERIFY(!Widgets(f).Undo->isEnabled());
        const ShownTempArea kept = ShowTempArea(f);
        QCOMPARE(kept.rows[3].Installation, "temp");
        QCOMPARE(kept.memo, "memo");
    }

    // With only 10 rows, which is fewer than kMeasuresRows, the reset empties up to the last row
    // there is and does not add rows. Row 9, the last data row, is emptied and RowCount stays 10.
    void aShortMeasuresTableIsEmptiedAsFarAsItGoes() {
        Widgets(*form_).Obj_Table->SetRowCount(10);
        Widgets(*form_).Obj_Table->SetCells(2, 9, QStringLiteral("Отключить"));
        MessageAnswers yes(QMessageBox::Yes);
        Widgets(*form_).MenuItem40->trigger();
        QCOMPARE(Widgets(*form_).Obj_Table->RowCount(), 10);
        QCOMPARE(Widgets(*form_).Obj_Table->Cells(2, 9), QString());
    }
};

QTEST_MAIN(PermitResetTest)
#include "permit_reset_test.moc"
