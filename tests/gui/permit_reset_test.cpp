#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "core/format/dates.h"
#include "core/text/cp1251.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "temp_area_steps.h"
#include "working_folder.h"

namespace {

// Every entry that "Сброс" empties or leaves, as text.
QStringList Snapshot(const TForm1 &form) {
    QStringList texts{form.Organisation->text(), form.Podrasdelenie->text(), form.Dopoln->text(),
                      form.Assignment->text(),   form.Memo1->toPlainText(),  form.NameEL->text(),
                      form.NameEL1->text(),      form.Box->text(),           form.GR->currentText(),
                      form.DataN->text(),        form.TimeE->text()};
    for (const QComboBox *combo : {form.RUC, form.DOP, form.PRO, form.NAB, form.GIV, form.GRR,
                                   form.GRO, form.GRP, form.GRN, form.GRG}) {
        texts << combo->currentText() + "/" + QString::number(combo->count());
    }
    for (int k = 0; k < 5; ++k)
        texts << form.CBE[k]->text() + (form.CB[k]->isChecked() ? "+" : "-");
    for (int row = 1; row < form.Brg_Table->RowCount(); ++row) {
        for (int col = 1; col <= 3; ++col)
            texts << form.Brg_Table->Cells(col, row);
    }
    for (int row = 1; row < form.Obj_Table->RowCount(); ++row) {
        for (int col = 1; col <= 2; ++col)
            texts << form.Obj_Table->Cells(col, row);
    }
    return texts;
}

void FillThePermit(TForm1 &form) {
    form.Organisation->setText(QStringLiteral("ООО \"Свет\""));
    form.Podrasdelenie->setText(QStringLiteral("Цех сетей"));
    form.Dopoln->setText(QStringLiteral("уч. 2"));
    form.RUC->addItem(QStringLiteral("Петров П.П."));
    form.RUC->setCurrentIndex(1);
    // "#R": the description of the person that the look-up after RUC's list
    // has closed finds.
    data::Node &manager = form.Databases().VT.Add();
    manager.Person().Name = text::Utf8ToCp1251("Петров П.П.");
    manager.Person().Info1 = text::Utf8ToCp1251("мастер");
    manager.Person().Kind = data::nkPerson;
    form.Databases().VT.RecordChanged(manager);
    form.RUCCloseUp();
    form.DOP->setEditText(QStringLiteral("Сидоров С.С."));  // typed, not chosen
    for (QComboBox *role : {form.PRO, form.NAB, form.GIV}) {
        role->addItem(QStringLiteral("Кузнецов К.К."));
        role->setCurrentIndex(1);
    }
    form.GRP->setCurrentText(QStringLiteral("III"));
    form.Assignment->setText(QStringLiteral("ТП-10 - текущий ремонт"));
    form.Memo1->setPlainText(QStringLiteral("Указание"));
    form.Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
    form.Brg_Table->SetCells(2, 29, QStringLiteral("IV"));
    form.Brg_Table->SetCells(3, 29, QStringLiteral("водитель"));
    form.Obj_Table->SetRowCount(80);  // as after a long paste
    form.Obj_Table->SetCells(1, 1, QStringLiteral("Ввод"));
    form.Obj_Table->SetCells(2, 74, QStringLiteral("Отключить QF1"));
    form.Obj_Table->SetCells(1, 75, QStringLiteral("за пределами"));
    form.NameEL->setText(QStringLiteral("Иванов И.И."));
    form.NameEL1->setText(QStringLiteral("Иванов И.И."));
    form.Box->setText(QStringLiteral("ТП-10"));
    form.GR->setCurrentIndex(4);
    for (int k = 0; k < 5; ++k) {
        form.CB[k]->setChecked(true);
        form.CBE[k]->setText(QStringLiteral("сведения %1").arg(k + 1));
    }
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

class PermitResetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    std::unique_ptr<TForm1> form_;

  private slots:
    void initTestCase() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanupTestCase() { folder_.reset(); }
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->SetClock([] { return data::dates::MakeDateTime(2026, 3, 9, 14, 37, 0); });
        FillThePermit(*form_);
    }
    void cleanup() { form_.reset(); }

    void cancelChangesNothing() {
        const QStringList before = Snapshot(*form_);
        MessageAnswers cancel(QMessageBox::Cancel);
        form_->MenuItem40->trigger();
        QCOMPARE(cancel.captions, QStringList{QStringLiteral("Корвел")});
        QCOMPARE(cancel.texts, QStringList{QStringLiteral("Вы уверены?")});
        QCOMPARE(Snapshot(*form_), before);
        QVERIFY(form_->Databases().VT.First()->Selected());
    }

    void yesEmptiesThePermit_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("Правка / Сброс") << false;
        QTest::newRow("Button10") << true;
    }
    void yesEmptiesThePermit() {
        QFETCH(bool, button);
        TForm1 &f = *form_;
        const QColor memoColour(255, 255, 200);
        QPalette palette = f.Memo1->palette();
        palette.setColor(QPalette::Base, memoColour);
        f.Memo1->setPalette(palette);
        {
            MessageAnswers yes(QMessageBox::Yes);
            if (button)
                QTest::mouseClick(f.Button10, Qt::LeftButton);
            else
                f.MenuItem40->trigger();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(f.DataN->text(), QStringLiteral("09.03.26"));
        QCOMPARE(f.TimeN->text(), QStringLiteral("14 - 40"));
        QCOMPARE(f.DataE->text(), QStringLiteral("10.03.26"));
        QCOMPARE(f.TimeE->text(), QStringLiteral("20 - 00"));
        QCOMPARE(f.DataG->text(), QStringLiteral("09.03.26"));
        QCOMPARE(f.TimeG->text(), QStringLiteral("14 - 35"));

        QCOMPARE(f.RUC->currentText(), QStringLiteral("Не назначается"));
        QCOMPARE(f.DOP->currentText(), QStringLiteral("Оперативному персоналу"));
        for (QComboBox *role : {f.PRO, f.NAB, f.GIV}) {
            QCOMPARE(role->currentText(), QString());
            QCOMPARE(role->count(), 2);  // the other entries stay
        }
        QCOMPARE(f.GRP->currentText(), QStringLiteral("III"));
        QCOMPARE(f.Assignment->text(), QString());
        QCOMPARE(f.Memo1->toPlainText(), QString());
        QCOMPARE(f.Memo1->palette().color(QPalette::Base), memoColour);
        for (int row = 1; row <= 29; ++row) {
            for (int col = 1; col <= 3; ++col)
                QCOMPARE(f.Brg_Table->Cells(col, row), QString());
        }
        for (int row = 1; row <= 74; ++row) {
            for (int col = 1; col <= 2; ++col)
                QCOMPARE(f.Obj_Table->Cells(col, row), QString());
        }
        QCOMPARE(f.Obj_Table->Cells(1, 75), QStringLiteral("за пределами"));
        QCOMPARE(f.Obj_Table->Cells(0, 74), QStringLiteral("74"));

        for (data::Tree *tree : {&f.Databases().VT, &f.Databases().VT1}) {
            QVERIFY(!tree->First()->Selected());
            QVERIFY(!tree->First()->Expanded());
        }
        QVERIFY(f.VT->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!f.VT1->isExpanded(f.VT1->model()->index(0, 0)));

        QCOMPARE(f.NameEL->text(), QStringLiteral("Фамилия И.О."));
        QCOMPARE(f.NameEL1->text(), QStringLiteral("Фамилия И.О."));
        QCOMPARE(f.Box->text(), QString());
        QCOMPARE(f.GR->currentText(), QStringLiteral("I"));
        for (int k = 0; k < 5; ++k) {
            QVERIFY(!f.CB[k]->isChecked());
            QCOMPARE(f.CBE[k]->text(), QString());
        }
        QCOMPARE(f.Organisation->text(), QStringLiteral("ООО \"Свет\""));
        QCOMPARE(f.Podrasdelenie->text(), QStringLiteral("Цех сетей"));
        QCOMPARE(f.Dopoln->text(), QStringLiteral("уч. 2"));
        QCOMPARE(f.PermitEntries().ManagerText, text::Utf8ToCp1251("мастер Петров П.П."));
    }

    // "Сброс" keeps the measures table's undo and the temporary area: the
    // table that "Не требуется" replaced can still be put back.
    void theUndoAndTheTemporaryAreaStay() {
        TForm1 &f = *form_;
        FillTempArea(f, 4, QStringLiteral("temp"), QString(), QStringLiteral("memo"));
        f.Obj_Table->SetCells(1, 1, QStringLiteral("ТП-10"));
        f.Obj_Table->SetCells(2, 1, QStringLiteral("Отключить QF1"));
        QTest::mouseClick(f.Button12, Qt::LeftButton);  // "Не требуется"
        QVERIFY(f.Undo->isEnabled());
        {
            MessageAnswers yes(QMessageBox::Yes);
            f.MenuItem40->trigger();
            QCOMPARE(yes.texts.size(), 1);
        }
        QCOMPARE(f.Obj_Table->Cells(1, 1), QString());
        QVERIFY(f.Undo->isEnabled());
        f.Undo->trigger();
        QCOMPARE(f.Obj_Table->Cells(1, 1), QStringLiteral("ТП-10"));
        QCOMPARE(f.Obj_Table->Cells(2, 1), QStringLiteral("Отключить QF1"));
        QVERIFY(!f.Undo->isEnabled());
        const ShownTempArea kept = ShowTempArea(f);
        QCOMPARE(kept.rows[3].Installation, "temp");
        QCOMPARE(kept.memo, "memo");
    }

    void aShortMeasuresTableIsEmptiedAsFarAsItGoes() {
        form_->Obj_Table->SetRowCount(10);
        form_->Obj_Table->SetCells(2, 9, QStringLiteral("Отключить"));
        MessageAnswers yes(QMessageBox::Yes);
        form_->MenuItem40->trigger();
        QCOMPARE(form_->Obj_Table->RowCount(), 10);
        QCOMPARE(form_->Obj_Table->Cells(2, 9), QString());
    }
};

QTEST_MAIN(PermitResetTest)
#include "permit_reset_test.moc"
