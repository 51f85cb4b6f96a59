/*
 * Drives the search dialog against a main window seeded with a small persons tree and objects
 * tree, and checks what each hit focuses and what it loads into the editors. Each test starts from
 * init, which builds a working folder, the main window and the dialog, hands the dialog to the
 * window in the fifth dialog slot, and adds the nodes; cleanup destroys them in reverse order.
 * Search types a pattern only when it differs from the field and then clicks the dialog's button,
 * so repeated calls step from hit to hit. Model text is written through W as CP1251, while widgets
 * are compared with Qt strings.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/dialogs/search_dialog.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"
#include "message_answers.h"
#include "persons_probes.h"
#include "working_folder.h"

namespace {

// Converts a UTF-8 literal to the CP1251 bytes the data model holds; every Cyrillic value written
// into a node or compared with a model string goes through it.
std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

}  // namespace

class SearchCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;
    // Destroyed after search_ in cleanup, because the dialog was constructed with this window
    // passed to it.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm5> search_;

    // The field is left alone when it already holds the pattern, so between two clicks for the
    // same pattern the click is the only thing the dialog sees, and the step-through test relies
    // on each click moving on from the previous hit.
    void Search(const QString &pattern) {
        if (search_->Edit1->text() != pattern)
            search_->Edit1->setText(pattern);
        search_->SpeedButton1->click();
    }

    // An invalid current index yields an empty QVariant, so this returns an empty string when the
    // view has no current item.
    QString FocusedText(QTreeView *view) { return view->currentIndex().data().toString(); }

  private slots:
    // Persons: a folder holding one person, then a brigade and a second person at top level, all
    // matching "иванов" without regard to case; objects: a path folder holding one cell whose
    // measures string carries the & and @ markers.
    void init() {
        folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase);
        form_ = std::make_unique<TForm1>();
        search_ = std::make_unique<TForm5>(form_.get());
        // Only the fifth slot is filled; the tests here open nothing but the search dialog.
        form_->SetDialogs({nullptr, nullptr, nullptr, nullptr, search_.get()});

        data::Tree &persons = form_->Databases().VT;
        data::Node &shop = persons.Add();
        shop.Person().FolderName = W("Цех Иванова");
        data::Node &ivanov = persons.Add(&shop);
        // The third field shows up in CBE[1] and the ninth as the group, as the first test checks
        // after the hit.
        ivanov.Person() = {W("Иванов И.И."), W("мастер"), W("л2"), "", "", "", "", "", "IV", "", 4};
        data::Node &brigade = persons.Add();
        brigade.Person().Name = W("Бригада Иванова");
        // Marked as a brigade so the person search passes over it even though its name matches.
        brigade.Person().Kind = data::nkBrigade;
        data::Node &ivanova = persons.Add();
        ivanova.Person() = {W("Иванова А.А."), "", "", "", "", "", "", "", "III", "", 4};

        data::Tree &objects = form_->Databases().VT1;
        data::Node &station = objects.Add();
        station.Object().FolderName = W("ПС Южная");
        // Marked as a path folder; the object-hit test expects its name to lead the path "ПС
        // Южная; Ячейка 5" that a hit on the cell shows.
        station.Object().Kind = data::nkPathFolder;
        data::Node &cell = objects.Add(&station);
        // A hit on this cell splits the measures string into the grid: "Ввод" in cell (1,1) and
        // "Отключить QF5" in cell (2,1).
        cell.Object() = {W("Ячейка 5"), W("&Ввод@Отключить QF5"), W("Указание"), "", "", 7};
    }
    void cleanup() {
        search_.reset();
        form_.reset();
        folder_.reset();
    }

    // MenuItem10 opens the dialog set to persons; hits come in tree order: the folder, then the
    // person inside it (expanding the folder), then the brigade is skipped for the second person,
    // who stays focused for one more search before the next one wraps to the top.
    void personsStepThroughTheHitsAndFillTheEditor() {
        Widgets(*form_).MenuItem10->trigger();
        QCOMPARE(search_->ComboBox1->currentText(), QStringLiteral("Отв. лицах"));
        QVERIFY(search_->isVisible());

        Search(QStringLiteral("иванов"));  // the folder first
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Цех Иванова"));
        QCOMPARE(Widgets(*form_).NameEL->text(), QStringLiteral("Цех Иванова"));
        QCOMPARE(Widgets(*form_).GR->currentText(), QStringLiteral("Нет"));
        // For a folder the name editor does not pass its name on; for the person below it does.
        QVERIFY(!EditorSendsItsName(*form_));  // a folder is shown

        Search(QStringLiteral("иванов"));  // inside the collapsed folder, which opens
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Иванов И.И."));
        QVERIFY(Widgets(*form_).VT->isExpanded(Widgets(*form_).VT->model()->index(0, 0)));
        QCOMPARE(Widgets(*form_).NameEL->text(), QStringLiteral("Иванов И.И."));
        QCOMPARE(Widgets(*form_).GR->currentText(), QStringLiteral("IV"));
        QCOMPARE(Widgets(*form_).CBE[1]->text(), QStringLiteral("л2"));
        QVERIFY(EditorSendsItsName(*form_));
        // What the hit passed on: the name, the group, and the position placed before the name.
        QCOMPARE(ActedOn(*form_), (QStringList{QStringLiteral("Иванов И.И."), "IV",
                                               QStringLiteral("мастер Иванов И.И.")}));

        Search(QStringLiteral("иванов"));  // the saved brigade is passed over
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Иванова А.А."));
        Search(QStringLiteral("иванов"));  // the last hit once more
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Иванова А.А."));
        Search(QStringLiteral("иванов"));  // then from the top
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Цех Иванова"));
        // After wrapping around, exactly one node is selected, so each hit replaces the selection
        // rather than adding to it.
        QCOMPARE(form_->Databases().VT.SelectedNodes().size(), 1u);
    }

    // With CheckBox1 set, case matters, so the upper-case pattern matches none of the mixed-case
    // names; no current index appears and the name editor keeps its initial text.
    void caseOptionAndNoHit() {
        Widgets(*form_).MenuItem10->trigger();
        search_->CheckBox1->setChecked(true);
        Search(QStringLiteral("ИВАНОВ"));
        QVERIFY(!Widgets(*form_).VT->currentIndex().isValid());  // nothing shown, nothing changed
        QCOMPARE(Widgets(*form_).NameEL->text(), QStringLiteral("Фамилия И.О."));
    }

    // The group list after a hit shows what a click on the same person
    // shows, also for a group the list does not hold.
    void aHitShowsTheGroupAsAClickDoes_data() {
        // Rows cover an empty group, one absent from the combo, a listed one in other case, "Нет",
        // and a listed one.
        QTest::addColumn<QString>("group");
        QTest::newRow("empty") << "";
        QTest::newRow("not in the list") << "IIII";
        QTest::newRow("other case") << "iv";
        QTest::newRow("none") << "Нет";
        QTest::newRow("listed") << "III";
    }
    // The new person is added at top level and announced with RecordChanged; after the hit the
    // combo's index and text are kept, the combo is reset, and a real click on the same node must
    // restore both.
    void aHitShowsTheGroupAsAClickDoes() {
        QFETCH(QString, group);
        data::Tree &persons = form_->Databases().VT;
        data::Node &node = persons.Add();
        node.Person().Name = W("Кузнецов К.К.");
        node.Person().Group = text::Utf8ToCp1251(group.toStdString());
        node.Person().Kind = data::nkPerson;
        persons.RecordChanged(node);
        Widgets(*form_).MenuItem10->trigger();
        Search(QStringLiteral("кузнецов"));
        QCOMPARE(FocusedText(Widgets(*form_).VT), QStringLiteral("Кузнецов К.К."));
        const int afterHit = Widgets(*form_).GR->currentIndex();
        const QString textAfterHit = Widgets(*form_).GR->currentText();

        // Index 0 is forced so that the comparison only passes if the click sets the combo itself,
        // unless the hit also chose index 0.
        Widgets(*form_).GR->setCurrentIndex(0);
        const QModelIndex index = form_->PersonsView().Model().IndexOf(&node);
        const QPoint at = Widgets(*form_).VT->visualRect(index).center();
        // Shown and exposed so the press and release land on a laid-out viewport at the node's
        // centre.
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTest::mousePress(Widgets(*form_).VT->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(Widgets(*form_).VT->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(Widgets(*form_).NameEL->text(), QStringLiteral("Кузнецов К.К."));
        QCOMPARE(afterHit, Widgets(*form_).GR->currentIndex());
        QCOMPARE(textAfterHit, Widgets(*form_).GR->currentText());
    }

    // The last hit is deleted and new nodes are added (one of them most
    // likely where the hit was): the next search shows nothing that does
    // not match and leaves the permit alone.
    void aDeletedHitIsNotTakenForANewNode() {
        // Sequence: hit the cell, delete it with SpeedButton7, add three objects from Box and the
        // measures grid, type into Assignment and a measures cell, then search again twice.
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Widgets(*form_).MenuItem11->trigger();
        Search(QStringLiteral("ячейка"));
        QCOMPARE(FocusedText(Widgets(*form_).VT1), QStringLiteral("Ячейка 5"));
        {
            // Inside this block each question is answered Yes and its text recorded; exactly one
            // question is expected for the delete.
            MessageAnswers yes(QMessageBox::Yes);
            Widgets(*form_).SpeedButton7->click();
            QCOMPARE(yes.texts.size(), 1);
        }
        // Only the station folder is left once the cell is gone; the three additions bring the
        // count to 4.
        QCOMPARE(form_->Databases().VT1.Count(), std::size_t{1});
        Widgets(*form_).Obj_Table->SetCells(1, 1, QStringLiteral("ТМ"));
        Widgets(*form_).Obj_Table->SetCells(2, 1, QStringLiteral("Отключить Q1"));
        for (const char *name : {"Трансформатор 1", "Трансформатор 2", "Трансформатор 3"}) {
            Widgets(*form_).Box->setText(QString::fromUtf8(name));
            Widgets(*form_).SpeedButton6->click();
        }
        QCOMPARE(form_->Databases().VT1.Count(), std::size_t{4});
        const data::Node *focused = form_->ObjectsView().FocusedNode();
        Widgets(*form_).Assignment->setText(QStringLiteral("набрано"));
        Widgets(*form_).Obj_Table->SetCells(2, 1, QStringLiteral("правка"));

        // Nothing left matches "ячейка", so both searches, the first right after the deleted hit
        // and the second after a miss, must keep the focused node and the typed texts.
        for (int k = 0; k < 2; ++k) {
            Search(QStringLiteral("ячейка"));
            QCOMPARE(form_->ObjectsView().FocusedNode(), focused);
            QCOMPARE(Widgets(*form_).Assignment->text(), QStringLiteral("набрано"));
            QCOMPARE(Widgets(*form_).Obj_Table->Cells(2, 1), QStringLiteral("правка"));
        }
    }

    // MenuItem11 opens the dialog set to objects; the path joins the folder and cell names with ";
    // " and is shown in Assignment, kept as CP1251 in the permit entries, and the cell's own name
    // goes to Box.
    void anObjectHitLoadsItsMeasuresAndPath() {
        Widgets(*form_).MenuItem11->trigger();
        QCOMPARE(search_->ComboBox1->currentText(), QStringLiteral("Объектах"));
        Search(QStringLiteral("ячейка"));
        QCOMPARE(FocusedText(Widgets(*form_).VT1), QStringLiteral("Ячейка 5"));
        QCOMPARE(Widgets(*form_).Obj_Table->Cells(1, 1), QStringLiteral("Ввод"));
        QCOMPARE(Widgets(*form_).Obj_Table->Cells(2, 1), QStringLiteral("Отключить QF5"));
        QCOMPARE(Widgets(*form_).Assignment->text(), QStringLiteral("ПС Южная; Ячейка 5"));
        QCOMPARE(form_->PermitEntries().LastObjectPath, W("ПС Южная; Ячейка 5"));
        QCOMPARE(Widgets(*form_).Box->text(), QStringLiteral("Ячейка 5"));
    }
};

QTEST_MAIN(SearchCommandTest)
#include "search_command_test.moc"
