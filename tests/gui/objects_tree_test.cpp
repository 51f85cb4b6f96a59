/*
 * Tests how the objects tree and the form's buttons store and load object nodes. Adding, saving
 * and deleting are checked against node data; clicks and keys load a node into the name box, the
 * measures table, the memo and the assignment path; a popup changes folder visibility; and undo
 * and the temporary area react to presses on the tree. Each slot gets a fresh ObjectsWindow from
 * init(), whose form stays cached until cleanup(). Table-driven slots take their cases from the
 * matching _data slot.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/model/table_rows.h"
#include "form_widgets.h"
#include "gui/grids/measures_grid.h"
#include "gui/qt/qt_text.h"
#include "message_answers.h"
#include "objects_window.h"
#include "temp_area_steps.h"

class ObjectsTreeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ObjectsWindow> w_;
    TForm1 *form_ = nullptr;

  private slots:
    void init() {
        w_ = std::make_unique<ObjectsWindow>();
        QVERIFY(w_->Exposed());
        form_ = &w_->Form();
    }
    void cleanup() {
        form_ = nullptr;
        w_.reset();
    }

    // The ten cells fill rows 1 to 5, two cells per row. The first fully empty row ends the stored
    // text, so in the "row 3 empty" case "E|F" in row 5 is never stored. Each stored row is
    // written as '&', column 1, '@', column 2. An '&' or '@' inside a cell comes back as '%' or
    // '$', and a later click shows those replacements.
    void storedTablesEndAtTheFirstEmptyRowAndLoseTheirMarkers_data() {
        QTest::addColumn<QStringList>("cells");  // rows 1 to 5, columns 1 and 2
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");  // rows 1 to 3 after a click
        QTest::newRow("row 3 empty") << QStringList{"A", "B", "C", "D", "", "", "", "", "E", "F"}
                                     << "&A@B&C@D" << QStringList{"A|B", "C|D", "|"};
        QTest::newRow("markers") << QStringList{"a@b&c", "мера & @", "", "x", "",
                                                "",      "",         "", "",  ""}
                                 << "&a$b%c@мера % $&@x"
                                 << QStringList{"a$b%c|мера % $", "|x", "|"};
    }
    void storedTablesEndAtTheFirstEmptyRowAndLoseTheirMarkers() {
        QFETCH(QStringList, cells);
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        // Row r takes cells 2(r-1) and 2(r-1)+1: row 3, for example, takes cells 4 and 5.
        const auto fill = [&] {
            for (int r = 1; r <= 5; ++r)
                w_->SetRow(r, cells[2 * (r - 1)], cells[2 * (r - 1) + 1]);
        };
        // Adding.
        fill();
        Widgets(*form_).SpeedButton6->click();
        data::Node *added = form_->ObjectsView().FocusedNode();
        QVERIFY(added != nullptr);
        // The expected text is converted from UTF-8 to the code page that node data uses.
        QCOMPARE(added->Object().Measures, text::Utf8ToCp1251(stored.toStdString()));
        // Saving into an object that held something else.
        data::Node &other = w_->Add(nullptr, "другой", data::nkObject, "&q@r");
        w_->Click(other);
        QCOMPARE(w_->Row(1), QStringLiteral("q|r"));
        fill();
        // Saving over an object that held "&q@r" must give exactly the text that adding produced.
        Widgets(*form_).SpeedButton2->click();
        QCOMPARE(other.Object().Measures, added->Object().Measures);
        // And shown that way.
        w_->Click(*added);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(w_->Row(r), shown[r - 1]);
    }

    // With nothing focused, SpeedButton5 adds a folder at the end of the top level, putting the
    // box text into FolderName. SpeedButton6 adds an object as the last child of the focused node,
    // even when that node is an object. The new node becomes selected, the parent loses its
    // selection, and other selected nodes keep theirs.
    void addingPutsTheNodeLastUnderTheFocusedNode() {
        // Nothing focused: the top level.
        data::Node &first = w_->Add(nullptr, "первый", data::nkObject);
        Widgets(*form_).Box->setText(QStringLiteral("Подстанция"));
        Widgets(*form_).SpeedButton5->click();
        data::Node *folder = form_->ObjectsView().FocusedNode();
        QCOMPARE(folder, w_->Tree().Root().LastChild());
        QCOMPARE(folder->Object().FolderName, W("Подстанция"));
        QCOMPARE(folder->Object().Name, std::string());
        QCOMPARE(folder->Object().Kind, data::nkFolder);
        QVERIFY(folder->Selected());

        // Under the focused node, whatever its kind; it loses its selection,
        // others keep theirs.
        first.SetSelected(true);
        // Tells the tree that selection states changed after setting them directly on the node.
        w_->Tree().StatesChanged();
        form_->ObjectsView().SetFocusedNode(&first);
        w_->SetRow(1, QStringLiteral("ТП-1"), QStringLiteral("Отключить"));
        Widgets(*form_).Memo1->setPlainText(QStringLiteral("строка 1\nстрока 2"));
        Widgets(*form_).Box->setText(QStringLiteral("Ячейка"));
        Widgets(*form_).SpeedButton6->click();
        data::Node *object = form_->ObjectsView().FocusedNode();
        QCOMPARE(object->Parent(), &first);
        QCOMPARE(object, first.LastChild());
        QVERIFY(object->Selected());
        QVERIFY(!first.Selected());
        QVERIFY(folder->Selected());
        // The memo's "\n" is stored as "\r\n". The table becomes "&ТП-1@Отключить" and the name is
        // taken from the box.
        const data::TObjectNodeData expected{
            W("Ячейка"), W("&ТП-1@Отключить"), W("строка 1\r\nстрока 2"), "", "", data::nkObject};
        QVERIFY(object->Object() == expected);
        QVERIFY(Widgets(*form_).VT1->selectionModel()->isSelected(
            form_->ObjectsView().Model().IndexOf(object)));
    }

    // Saving with nothing focused changes nothing. For a folder, only its FolderName takes the box
    // text and its table stays "&m@n". For an object, the name, table and memo are updated, its
    // FolderName is emptied, and the tree's displayed text follows the new name.
    void savingChangesTheFocusedNodeByItsKind() {
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b", "старое");
        object.Object().FolderName = W("лишнее");
        data::Node &folder = w_->Add(nullptr, "папка", data::nkPathFolder, "&m@n");
        Widgets(*form_).Box->setText(QStringLiteral("новое"));
        w_->SetRow(1, QStringLiteral("c"), QStringLiteral("d"));
        Widgets(*form_).Memo1->setPlainText(QStringLiteral("указание"));

        Widgets(*form_).VT1->setCurrentIndex(QModelIndex());
        Widgets(*form_).SpeedButton2->click();  // nothing focused: nothing changes
        QCOMPARE(object.Object().Name, W("объект"));

        form_->ObjectsView().SetFocusedNode(&folder);
        Widgets(*form_).SpeedButton2->click();
        QVERIFY(folder.Object() ==
                (data::TObjectNodeData{"", "&m@n", "", "", W("новое"), data::nkPathFolder}));
        form_->ObjectsView().SetFocusedNode(&object);
        Widgets(*form_).SpeedButton2->click();
        QVERIFY(object.Object() ==
                (data::TObjectNodeData{W("новое"), "&c@d", W("указание"), "", "", data::nkObject}));
        QCOMPARE(Widgets(*form_).VT1->model()->data(form_->ObjectsView().Model().IndexOf(&object)),
                 QVariant(QStringLiteral("новое")));
    }

    // The question names the element or the folder and must carry the "Warning" caption. Deleting
    // the object also removes the folder under it, leaving 1 node; deleting the top folder leaves
    // 0; Cancel keeps all 3.
    void deletingAsksFirst_data() {
        QTest::addColumn<bool>("object");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("deleted");
        const QString element =
            QStringLiteral("Вы действительно хотите\n\rудалить элемент \n\r\"Т-1\"?");
        const QString folder =
            QStringLiteral("Вы действительно хотите\n\rудалить папку \n\r\"ПС\"?");
        QTest::newRow("object, yes") << true << int(QMessageBox::Yes) << element << true;
        QTest::newRow("object, cancel") << true << int(QMessageBox::Cancel) << element << false;
        QTest::newRow("folder, yes") << false << int(QMessageBox::Yes) << folder << true;
        QTest::newRow("folder, cancel") << false << int(QMessageBox::Cancel) << folder << false;
    }
    void deletingAsksFirst() {
        QFETCH(bool, object);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, deleted);
        data::Node &top = w_->Add(nullptr, "ПС", data::nkFolder);
        data::Node &child = w_->Add(&top, "Т-1", data::nkObject);
        w_->Add(&child, "под объектом", data::nkFolder);
        form_->ObjectsView().SetFocusedNode(object ? &child : &top);
        {
            MessageAnswers catcher(static_cast<QMessageBox::StandardButton>(answer));
            Widgets(*form_).SpeedButton7->click();
            QCOMPARE(catcher.texts, QStringList{question});
            QCOMPARE(catcher.captions, QStringList{QStringLiteral("Warning")});
        }
        const std::size_t left = deleted ? (object ? 1 : 0) : 3;
        QCOMPARE(w_->Tree().Count(), left);
    }

    // The deleted object's table and name stay in the window, but neither
    // "Сохранить изменения" nor adding hands them to a neighbour.
    void afterADeleteSaveAndAddTouchNoNeighbour() {
        data::Node &folder = w_->Add(nullptr, "РУ-10 кВ", data::nkFolder);
        data::Node &cell = w_->Add(&folder, "Ячейка 6", data::nkObject, W("&Ввод@Отключить QF6"));
        w_->Add(&folder, "Ячейка 7", data::nkObject, W("&Ввод@Отключить QF7"));
        w_->Click(cell);
        QCOMPARE(form_->ObjectsView().FocusedNode(), &cell);
        QCOMPARE(w_->Row(1), QStringLiteral("Ввод|Отключить QF6"));
        {
            MessageAnswers catcher(QMessageBox::Yes);
            QTest::mouseClick(Widgets(*form_).SpeedButton7, Qt::LeftButton);
            QCOMPARE(catcher.texts.size(), 1);
        }
        QCOMPARE(w_->Tree().Count(), 2u);
        QCOMPARE(form_->ObjectsView().FocusedNode(), nullptr);
        QVERIFY(!Widgets(*form_).VT1->currentIndex().isValid());
        QVERIFY(w_->Tree().SelectedNodes().empty());

        // Lists each node in tree order as FolderName|Name|Measures|Kind|Level, so a change to any
        // of these fields shows up in the comparison.
        const auto records = [this] {
            QStringList list;
            for (const data::Node *n = w_->Tree().First(); n != nullptr; n = data::Tree::Next(*n)) {
                const data::TObjectNodeData &r = n->Object();
                list << FromCp1251(r.FolderName + "|" + r.Name + "|" + r.Measures + "|" +
                                   std::to_string(r.Kind) + "|" + std::to_string(n->Level()));
            }
            return list;
        };
        const QStringList before = records();
        QTest::mouseClick(Widgets(*form_).SpeedButton2, Qt::LeftButton);
        QCOMPARE(records(), before);
        QTest::mouseClick(Widgets(*form_).SpeedButton6,
                          Qt::LeftButton);  // a new object, at the top
        QCOMPARE(records().mid(0, 2), before);
        // Kind 7 is the object kind, which the pathVisibility data rows also use, and level 0
        // means the new node sits at the top level.
        QCOMPARE(records().last(), QStringLiteral("|Ячейка 6|&Ввод@Отключить QF6|7|0"));
    }

    // With cbPRS ticked, clicking builds the assignment from the path folders above the node,
    // followed by the object's name: "B; C" skips plain folder A. A path folder gives "B; " and a
    // plain top folder gives an empty assignment. Unticked, the earlier text stays. Folders load
    // an empty table, and only the object loads its instructions.
    void clickingPutsTheObjectPathIntoTheTask_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("row1");
        QTest::newRow("object, ticked") << true << "C"
                                        << "B; C"
                                        << "C"
                                        << "m|n";
        QTest::newRow("object, unticked") << false << "C"
                                          << "прежнее"
                                          << "C"
                                          << "m|n";
        QTest::newRow("top folder, ticked") << true << "A"
                                            << ""
                                            << "A"
                                            << "|";
        QTest::newRow("path folder, ticked") << true << "B"
                                             << "B; "
                                             << "B"
                                             << "|";
    }
    void clickingPutsTheObjectPathIntoTheTask() {
        QFETCH(bool, ticked);
        QFETCH(QString, clicked);
        QFETCH(QString, assignment);
        QFETCH(QString, box);
        QFETCH(QString, row1);
        data::Node &a = w_->Add(nullptr, "A", data::nkFolder);
        data::Node &b = w_->Add(&a, "B", data::nkPathFolder);
        data::Node &c = w_->Add(&b, "C", data::nkObject, "&m@n", "указание");
        // The path that the generator has from an earlier click.
        data::Node &earlier = w_->Add(nullptr, "прежнее", data::nkObject);
        Widgets(*form_).cbPRS->setChecked(true);
        // Clicking with the box ticked records "прежнее" as the path from an earlier click, which
        // the unticked case must then keep.
        w_->Click(earlier);
        QCOMPARE(form_->PermitEntries().LastObjectPath, W("прежнее"));
        Widgets(*form_).cbPRS->setChecked(ticked);
        Widgets(*form_).Assignment->setText(QStringLiteral("прежнее"));
        w_->FillNumbered();
        Widgets(*form_).Memo1->setPlainText(QStringLiteral("старое"));

        w_->Click(clicked == "A" ? a : clicked == "B" ? b : c);
        QCOMPARE(Widgets(*form_).Assignment->text(), assignment);
        QCOMPARE(form_->PermitEntries().LastObjectPath, ToCp1251(assignment));
        // The assignment's cursor must end up at the end of the text, with nothing selected.
        QCOMPARE(Widgets(*form_).Assignment->cursorPosition(), assignment.size());
        QVERIFY(!Widgets(*form_).Assignment->hasSelectedText());
        QCOMPARE(Widgets(*form_).Box->text(), box);
        QCOMPARE(w_->Row(1), row1);
        QCOMPARE(w_->Row(2), QStringLiteral("|"));
        QCOMPARE(w_->Row(data::kMeasuresRows), QStringLiteral("|"));
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), clicked == "C" ? "указание" : "");
    }

    // Clicking empty space below the rows keeps the same focused node and reloads it, discarding
    // the edit made to row 1.
    void releasingOverEmptySpaceReloadsTheFocusedNode() {
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b");
        w_->Click(object);
        w_->SetRow(1, QStringLiteral("изменено"), QString());
        // A point 5 pixels above the bottom of the viewport lies below the two-row tree, as the
        // next check confirms.
        const QPoint empty(10, Widgets(*form_).VT1->viewport()->height() - 5);
        QVERIFY(!Widgets(*form_).VT1->indexAt(empty).isValid());
        QTest::mouseClick(Widgets(*form_).VT1->viewport(), Qt::LeftButton, {}, empty);
        QCOMPARE(form_->ObjectsView().FocusedNode(), &object);
        QCOMPARE(w_->Row(1), QStringLiteral("a|b"));
    }

    // Moving focus with the Down key loads the newly focused node into the box, table and
    // assignment, with no mouse click involved.
    void aKeyReleaseLoadsTheFocusedNode() {
        data::Node &first = w_->Add(nullptr, "первый", data::nkObject, "&1@2");
        w_->Add(nullptr, "второй", data::nkObject, "&3@4");
        w_->Click(first);
        QCOMPARE(w_->Row(1), QStringLiteral("1|2"));
        QTest::keyClick(Widgets(*form_).VT1, Qt::Key_Down);
        QCOMPARE(Widgets(*form_).Box->text(), QStringLiteral("второй"));
        QCOMPARE(w_->Row(1), QStringLiteral("3|4"));
        QCOMPARE(Widgets(*form_).Assignment->text(), QStringLiteral("второй"));
    }

    // Each row gives a starting kind and the kind expected after Vis (shown) or NVis (hidden).
    // Shown maps 0 to 8 and 1 to 9 and keeps 8. Hidden maps 8 to 0 and 9 to 1 and keeps 0. The
    // object kind, 7, is left alone.
    void pathVisibilityChangesFoldersOnly_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("after");
        QTest::newRow("0 shown") << 0 << true << 8;
        QTest::newRow("1 shown") << 1 << true << 9;
        QTest::newRow("8 shown") << 8 << true << 8;
        QTest::newRow("object shown") << 7 << true << 7;
        QTest::newRow("8 hidden") << 8 << false << 0;
        QTest::newRow("9 hidden") << 9 << false << 1;
        QTest::newRow("0 hidden") << 0 << false << 0;
        QTest::newRow("object hidden") << 7 << false << 7;
    }
    void pathVisibilityChangesFoldersOnly() {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        QFETCH(int, after);
        data::Node &node = w_->Add(nullptr, "узел", kind);
        w_->Click(node, Qt::RightButton);
        // The menu opens on folders only.
        QTRY_COMPARE(Widgets(*form_).FoldState->isVisible(), kind != data::nkObject);
        (shown ? Widgets(*form_).Vis : Widgets(*form_).NVis)->trigger();
        Widgets(*form_).FoldState->close();
        QCOMPARE(node.Object().Kind, after);
    }

    // A right click on a folder opens the visibility popup for that folder, but focus and
    // selection stay on the object, which is loaded again. If the folder is deleted before NVis is
    // triggered, the command does nothing.
    void theRightButtonOnAFolderOffersThePathVisibility() {
        data::Node &folder = w_->Add(nullptr, "папка", data::nkFolder);
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b", "указания");
        w_->Click(object);
        QCOMPARE(Widgets(*form_).Assignment->text(), QStringLiteral("объект"));
        w_->Click(object, Qt::RightButton);
        QVERIFY(!Widgets(*form_).FoldState->isVisible());
        w_->Click(folder, Qt::RightButton);
        QTRY_VERIFY(Widgets(*form_).FoldState->isVisible());
        // The popup is for the folder under the mouse; the focus stays on the
        // object, which is loaded again.
        QCOMPARE(form_->ObjectsView().FocusedNode(), &object);
        QVERIFY(object.Selected());
        QVERIFY(!folder.Selected());
        QCOMPARE(Widgets(*form_).Assignment->text(), QStringLiteral("объект"));
        QCOMPARE(w_->Row(1), QStringLiteral("a|b"));
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QStringLiteral("указания"));
        QCOMPARE(Widgets(*form_).Box->text(), QStringLiteral("объект"));
        Widgets(*form_).Vis->trigger();
        Widgets(*form_).FoldState->close();
        QCOMPARE(folder.Object().Kind, data::nkPathFolder);
        // The folder went away in the meantime: nothing happens.
        w_->Tree().Delete(folder);
        Widgets(*form_).NVis->trigger();
        QCOMPARE(w_->Tree().Count(), std::size_t{1});
    }

    // A right-button press on the tree disables undo and resets the grid from Range to Edit mode,
    // clearing its block. The release is sent afterwards so that the click is completed.
    void aPressOnTheTreeGivesUpUndoAndTheTablesBlock() {
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject);
        Widgets(*form_).Button12->click();
        QVERIFY(Widgets(*form_).Undo->isEnabled());
        grids::SetMode(*Widgets(*form_).Obj_Table, grids::GridMode::Range);
        Widgets(*form_).Obj_Table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 1), true);
        QTest::mousePress(Widgets(*form_).VT1->viewport(), Qt::RightButton, {}, w_->Point(object));
        QVERIFY(!Widgets(*form_).Undo->isEnabled());
        QCOMPARE(grids::ModeOf(*Widgets(*form_).Obj_Table), grids::GridMode::Edit);
        QVERIFY(Widgets(*form_).Obj_Table->selectedRanges().isEmpty());
        QTest::mouseRelease(Widgets(*form_).VT1->viewport(), Qt::RightButton, {},
                            w_->Point(object));
    }

    // Edits made while the temporary area is shown are stored only when a tree click hands the
    // area back. The click restores the normal grid colour and loads the object, and showing the
    // area again brings back the stored edits.
    void aClickHandsTheShownTemporaryAreaBack() {
        data::Node &object = w_->Add(nullptr, "объект", data::nkObject, "&a@b", "из объекта");
        const auto type = [&] {
            w_->SetRow(2, QStringLiteral("набросок"), QStringLiteral("мера"));
            Widgets(*form_).Memo1->setPlainText(QStringLiteral("1\n2"));
        };
        Widgets(*form_).Temp->click();
        QVERIFY(TempAreaShown(*form_));
        type();
        // Not stored before the click: "В.О." shows the area as it is stored.
        const ShownTempArea before = ShowTempArea(*form_);
        QVERIFY(data::AllEmpty(before.rows));
        QVERIFY(before.memo.empty());
        type();

        w_->Click(object);
        QVERIFY(!TempAreaShown(*form_));
        QCOMPARE(grids::BaseColour(*Widgets(*form_).Obj_Table), grids::WindowColour());
        QCOMPARE(w_->Row(1), QStringLiteral("a|b"));
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QStringLiteral("из объекта"));

        // "В.О." shows it as it was stored.
        Widgets(*form_).Temp->click();
        QCOMPARE(w_->Row(1), QStringLiteral("|"));
        QCOMPARE(w_->Row(2), QStringLiteral("набросок|мера"));
        QCOMPARE(Widgets(*form_).Memo1->toPlainText(), QStringLiteral("1\n2"));
        QCOMPARE(grids::BaseColour(*Widgets(*form_).Memo1), grids::kTempAreaColour);
    }
};

QTEST_MAIN(ObjectsTreeTest)
#include "objects_tree_test.moc"
