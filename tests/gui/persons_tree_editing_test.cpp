/*
 * Tests the persons tree and the editor next to it. It covers adding persons, folders and brigades
 * (SpeedButton3, SpeedButton1, HHint, Multi), saving the editor into the focused node (CeepChange)
 * and deleting with one question (SpeedButton4). It also covers how left clicks, right clicks,
 * bare mouse releases and arrow keys load the focused node into the editor and the permit fields.
 * A new PersonsFixture is made for each test and holds the form plus helpers that add, focus and
 * click nodes. Loading a brigade keeps the earlier permit fields aside, and a later load of a
 * person puts them back once.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "form_widgets.h"
#include "message_answers.h"
#include "persons_fixture.h"
#include "persons_probes.h"

namespace {

// Role strings for brigades, each as "name##group", in the order head, admitting, producer and
// observer. The last one is empty on both sides, so loading it leaves NAB and GRN empty.
const QString kRoles[] = {QStringLiteral("Иванов И.И.##IV"), QStringLiteral("Сидоров С.С.##IV"),
                          QStringLiteral("Петров П.П.##III"), QStringLiteral("##")};

}  // namespace

class PersonsTreeEditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PersonsFixture> f_;

    TForm1 &form() { return f_->Form(); }

    // Sets all four role names with their groups and three brigade rows. Row 3 has a group and a
    // note but no name. The Group string expected in
    // aBrigadeKeepsTheRolesTheMembersAndTheDescription has no entry for it.
    void FillPermit() {
        Widgets(form()).RUC->setEditText(QStringLiteral("Руков Р.Р."));
        Widgets(form()).GRR->setEditText(QStringLiteral("V"));
        Widgets(form()).DOP->setEditText(QStringLiteral("Допуск Д.Д."));
        Widgets(form()).GRO->setEditText(QStringLiteral("IV"));
        Widgets(form()).PRO->setEditText(QStringLiteral("Произв П.П."));
        Widgets(form()).GRP->setEditText(QStringLiteral("III"));
        Widgets(form()).NAB->setEditText(QStringLiteral("Наблюд Н.Н."));
        Widgets(form()).GRN->setEditText(QStringLiteral("II"));
        f_->SetMember(1, QStringLiteral("Член А.А."), QStringLiteral("III"), QStringLiteral("x"));
        f_->SetMember(2, QStringLiteral("Член Б.Б."), QStringLiteral("II"));
        f_->SetMember(3, QString(), QStringLiteral("IV"), QStringLiteral("after the end"));
    }

    // Returns name and group in pairs, in the same role order as the brigade's Info2 to Info5.
    QStringList RoleTexts() {
        QStringList texts;
        for (QComboBox *combo :
             {Widgets(form()).RUC, Widgets(form()).GRR, Widgets(form()).DOP, Widgets(form()).GRO,
              Widgets(form()).PRO, Widgets(form()).GRP, Widgets(form()).NAB, Widgets(form()).GRN})
            texts << combo->currentText();
        return texts;
    }

  private slots:
    void init() {
        f_ = std::make_unique<PersonsFixture>();
        // Clicks are sent at node positions inside the view, so the window must be shown before
        // any test runs.
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { f_.reset(); }

    // A typed key appends to the placeholder "Фамилия И.О." and shows up in the other edit.
    // Setting the second edit changes the first, so the mirroring works both ways.
    void theTwoNameEditsMirrorEachOther() {
        QTest::sendKeyEvent(QTest::Click, Widgets(form()).NameEL, Qt::Key_unknown,
                            QStringLiteral("Ж"), Qt::NoModifier);
        QCOMPARE(Widgets(form()).NameEL1->text(), QStringLiteral("Фамилия И.О.Ж"));
        Widgets(form()).NameEL1->setText(QStringLiteral("Кузнецов К.К."));
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Кузнецов К.К."));
    }

    // The rows mark the boundary: the six-character "Ким А." is added, while the five-character
    // "Ким А", the untouched placeholder and an empty name are not.
    void addingAPersonNeedsAUsableName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        QTest::newRow("six characters") << QStringLiteral("Ким А.") << true;
        QTest::newRow("five characters") << QStringLiteral("Ким А") << false;
        QTest::newRow("untouched") << QStringLiteral("Фамилия И.О.") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void addingAPersonNeedsAUsableName() {
        QFETCH(QString, name);
        QFETCH(bool, added);
        Widgets(form()).NameEL->setText(name);
        Widgets(form()).GR->setCurrentText(QStringLiteral("IV"));
        for (int k = 0; k < 5; ++k)
            Widgets(form()).CBE[k]->setText(QStringLiteral("строка %1").arg(k + 1));
        Widgets(form()).SpeedButton3->click();
        // The count is 1 when the person was added and 0 when it was refused.
        QCOMPARE(f_->Tree().Count(), added ? 1u : 0u);
        if (!added)
            return;
        const data::Node *node = f_->Tree().First();
        const data::TPersonNodeData &r = node->Person();
        QCOMPARE(Q(r.Name), name);
        QCOMPARE(r.Group, "IV");
        QCOMPARE(r.Kind, data::nkPerson);
        // The five info edits go into Info1 to Info5 in order, shown here by the first and the
        // last.
        QCOMPARE(Q(r.Info1), QStringLiteral("строка 1"));
        QCOMPARE(Q(r.Info5), QStringLiteral("строка 5"));
        // The new person is focused and selected.
        QCOMPARE(f_->Focused(), node);
        QVERIFY(node->Selected());
    }

    // Two nodes are selected, and the focus is on person.
    void aNewNodeGoesUnderTheFocusedNodeAndTakesTheFocus() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV");
        data::Node &other = f_->AddPerson(QStringLiteral("Петров П.П."), "III");
        other.SetSelected(true);
        person.SetSelected(true);
        f_->Tree().StatesChanged();
        f_->Focus(&person);

        Widgets(form()).NameEL->setText(QStringLiteral("Сидоров С.С."));
        Widgets(form()).GR->setCurrentText(QStringLiteral("Нет"));
        Widgets(form()).SpeedButton3->click();
        QCOMPARE(person.ChildCount(), 1u);
        data::Node *child = person.FirstChild();
        QCOMPARE(child->Person().Group, W(QStringLiteral("Нет")));
        QCOMPARE(f_->Focused(), child);
        QVERIFY(child->Selected());
        // The new child takes the selection only from the node that had the focus, so other stays
        // selected.
        QVERIFY(!person.Selected());  // the previously focused node only
        QVERIFY(other.Selected());

        // A folder under the new person; the hidden "(+)" adds one more
        // without moving the focus or the selection.
        Widgets(form()).NameEL->setText(QStringLiteral("Цех"));
        // SpeedButton1 adds a folder under the focused child, using the editor's name as
        // FolderName, and moves the focus to it.
        Widgets(form()).SpeedButton1->click();
        data::Node *folder = child->FirstChild();
        QVERIFY(folder != nullptr);
        QCOMPARE(Q(folder->Person().FolderName), QStringLiteral("Цех"));
        QCOMPARE(folder->Person().Kind, data::nkFolder);
        QCOMPARE(f_->Focused(), folder);
        Widgets(form()).HHint->click();
        QCOMPARE(folder->ChildCount(), 1u);
        QCOMPARE(Q(folder->FirstChild()->Person().FolderName), QStringLiteral("Цех"));
        QCOMPARE(f_->Focused(), folder);
        QVERIFY(folder->Selected());
        QVERIFY(!folder->FirstChild()->Selected());

        // Without a focused node it goes to the top level.
        f_->Focus(nullptr);
        Widgets(form()).SpeedButton1->click();
        // The three top-level nodes are person, other and the folder just added.
        QCOMPARE(f_->Tree().Root().ChildCount(), 3u);
    }

    // Multi builds a brigade from the permit fields after the person click. With NameEL cleared,
    // the name becomes "@" plus the PRO text. Info1 is "###" plus the manager text "мастер Иванов
    // И.И.". Info2 to Info5 are the four roles as "name##group". Group holds the members as
    // "name##group##note##" for each row.
    void aBrigadeKeepsTheRolesTheMembersAndTheDescription() {
        f_->Click(f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", QStringLiteral("мастер")));
        FillPermit();
        Widgets(form()).NameEL->clear();
        Widgets(form()).Multi->click();
        const data::Node *node = f_->Focused();
        QVERIFY(node != nullptr);
        const data::TPersonNodeData &r = node->Person();
        QCOMPARE(r.Kind, data::nkBrigade);
        QCOMPARE(Q(r.Name), QStringLiteral("@Произв П.П."));
        QCOMPARE(Q(r.Info1), QStringLiteral("###мастер Иванов И.И."));
        QCOMPARE(Q(r.Info2), QStringLiteral("Руков Р.Р.##V"));
        QCOMPARE(Q(r.Info3), QStringLiteral("Допуск Д.Д.##IV"));
        QCOMPARE(Q(r.Info4), QStringLiteral("Произв П.П.##III"));
        QCOMPARE(Q(r.Info5), QStringLiteral("Наблюд Н.Н.##II"));
        QCOMPARE(Q(r.Group), QStringLiteral("Член А.А.##III##x##Член Б.Б.##II####"));
        QVERIFY(r.FolderName.empty());
    }

    // CeepChange writes the editor into the focused node in a way that depends on the node's kind.
    // A person takes name, group and info texts. A folder takes only FolderName. A brigade takes
    // the name and the current permit roles, and stays a brigade.
    void savingChangesByKind() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", "old 1");
        person.Person().Info2 = W(QStringLiteral("Доп. сведения"));
        data::Node &folder = f_->AddFolder(QStringLiteral("Цех"));
        data::Node &brigade = f_->AddBrigade(QStringLiteral("Бригада"), "", {}, "");
        Widgets(form()).NameEL->setText(QStringLiteral("Новое имя"));
        Widgets(form()).GR->setCurrentText(QStringLiteral("II"));
        for (int k = 0; k < 5; ++k)
            Widgets(form()).CBE[k]->setText(QStringLiteral("new %1").arg(k + 1));

        Widgets(form()).CeepChange->click();  // nothing focused: nothing changes
        QCOMPARE(Q(person.Person().Name), QStringLiteral("Иванов И.И."));

        f_->Focus(&person);
        Widgets(form()).CeepChange->click();
        QCOMPARE(Q(person.Person().Name), QStringLiteral("Новое имя"));
        QCOMPARE(person.Person().Group, "II");
        QCOMPARE(person.Person().Info1, "new 1");
        // The test expects Info2 to keep its old text, even though CBE[1] holds "new 2".
        QCOMPARE(Q(person.Person().Info2), QStringLiteral("Доп. сведения"));  // kept
        QCOMPARE(person.Person().Info5, "new 5");
        // The view's model must show the new name as well.
        const QModelIndex shown = form().PersonsView().Model().IndexOf(&person);
        QCOMPARE(shown.data().toString(), QStringLiteral("Новое имя"));

        f_->Focus(&folder);
        Widgets(form()).CeepChange->click();
        QCOMPARE(Q(folder.Person().FolderName), QStringLiteral("Новое имя"));
        QVERIFY(folder.Person().Name.empty());

        FillPermit();
        f_->Focus(&brigade);
        Widgets(form()).CeepChange->click();
        QCOMPARE(Q(brigade.Person().Name), QStringLiteral("Новое имя"));
        // The brigade picks up the PRO role that FillPermit set, as "name##group".
        QCOMPARE(Q(brigade.Person().Info4), QStringLiteral("Произв П.П.##III"));
        QCOMPARE(brigade.Person().Kind, data::nkBrigade);
    }

    // Kinds 0 and 1 ask about the folder by its FolderName in quotes. Kinds 10 and 4 ask about the
    // node by Name, with a brigade or person wording. Each text uses "\n\r" line breaks.
    void deletingAsksOnceByKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("question");
        QTest::newRow("folder") << 0
                                << QStringLiteral(
                                       "Вы действительно хотите\n\rудалить папку \n\r\"Цех\"?");
        QTest::newRow("open folder")
            << 1 << QStringLiteral("Вы действительно хотите\n\rудалить папку \n\r\"Цех\"?");
        QTest::newRow("brigade")
            << 10 << QStringLiteral("Вы действительно хотите\n\rудалить список бригады \n\rИмя?");
        QTest::newRow("person") << 4
                                << QStringLiteral(
                                       "Вы действительно хотите\n\rудалить персонажа \n\rИмя?");
    }
    void deletingAsksOnceByKind() {
        QFETCH(int, kind);
        QFETCH(QString, question);
        // Only the two folder rows get a FolderName, so the other questions can show only Name.
        data::Node &node = f_->AddFolder(kind <= 1 ? QStringLiteral("Цех") : QString());
        node.Person().Name = W(QStringLiteral("Имя"));
        node.Person().Kind = kind;
        f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", {}, &node);
        f_->AddBrigade(QStringLiteral("Бригада"), {}, {}, {});
        // Moves the brigade, which is the next sibling of node, to be node's last child. Node then
        // holds two children, and the tree holds three nodes in all.
        f_->Tree().MoveTo(*node.NextSibling(), &node, data::AttachMode::AddChildLast);
        f_->Focus(&node);
        {
            MessageAnswers catcher(QMessageBox::Cancel);
            // Cancel asks one question and keeps all three nodes.
            Widgets(form()).SpeedButton4->click();
            QCOMPARE(catcher.texts, QStringList{question});
            QCOMPARE(catcher.captions, QStringList{QStringLiteral("Warning")});
            QCOMPARE(f_->Tree().Count(), 3u);
        }
        MessageAnswers catcher(QMessageBox::Yes);
        // Yes removes the node with both children after asking a single question. With nothing
        // focused afterwards, another click asks nothing.
        Widgets(form()).SpeedButton4->click();
        QCOMPARE(catcher.texts.size(), 1);
        QCOMPARE(f_->Tree().Count(), 0u);
        Widgets(form()).SpeedButton4->click();  // nothing focused now
        QCOMPARE(catcher.texts.size(), 1);
    }

    // After a delete nothing is focused or selected: saving the editor and
    // adding act as without a focused node, never on a neighbour.
    void afterADeleteSaveAndAddTouchNoNeighbour_data() {
        QTest::addColumn<int>("deleted");  // the row clicked and deleted
        QTest::newRow("the first of three") << 0;
        QTest::newRow("the middle one") << 1;
        QTest::newRow("the last of three") << 2;
    }
    // Deletes the first, middle or last of three top-level persons. It then checks that nothing is
    // left focused or selected, in either the tree or the view.
    void afterADeleteSaveAndAddTouchNoNeighbour() {
        QFETCH(int, deleted);
        data::Node *rows[] = {
            &f_->AddPerson(QStringLiteral("Иванов Пётр"), "III", "слесарь"),
            &f_->AddPerson(QStringLiteral("Иванов П.П."), "IV", "мастер"),
            &f_->AddPerson(QStringLiteral("Петров С.С."), "II", "электрик"),
        };
        // After the swap, rows[0] is the node to delete. The other two keep their order in the
        // tree.
        std::swap(rows[0], rows[deleted]);  // rows[0] is the one to delete
        const QString name = Q(rows[0]->Person().Name);
        f_->Click(*rows[0]);
        QCOMPARE(f_->Focused(), rows[0]);
        {
            MessageAnswers catcher(QMessageBox::Yes);
            QTest::mouseClick(Widgets(form()).SpeedButton4, Qt::LeftButton);
            QCOMPARE(catcher.texts.size(), 1);
        }
        QCOMPARE(f_->Tree().Count(), 2u);
        QCOMPARE(f_->Focused(), nullptr);
        QVERIFY(!Widgets(form()).VT->currentIndex().isValid());
        QVERIFY(f_->Tree().SelectedNodes().empty());
        QVERIFY(Widgets(form()).VT->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(Widgets(form()).NameEL->text(), name);  // the editor still shows it

        // Lists the nodes in tree order as "name|group|info1|level", so any change to a neighbour
        // or any move of a node shows up.
        const auto names = [this] {
            QStringList list;
            for (const data::Node *n = f_->Tree().First(); n != nullptr; n = data::Tree::Next(*n))
                list << Q(n->Person().Name) + "|" + Q(n->Person().Group) + "|" +
                            Q(n->Person().Info1) + "|" + QString::number(n->Level());
            return list;
        };
        const QStringList before = names();
        // With no focused node, saving leaves every node as it was.
        QTest::mouseClick(Widgets(form()).CeepChange, Qt::LeftButton);
        QCOMPARE(names(), before);

        // A new person goes to the top level, not under a neighbour.
        QTest::mouseClick(Widgets(form()).SpeedButton3, Qt::LeftButton);
        QCOMPARE(f_->Tree().Count(), 3u);
        QCOMPARE(names().mid(0, 2), before);
        // The added person carries the deleted node's name, which is still in the editor, and sits
        // at level 0.
        QVERIFY2(names().last().startsWith(name + "|") && names().last().endsWith("|0"),
                 qPrintable(names().last()));
    }

    // A left click on a person fills the editor from the record. Info edits with no data are
    // cleared and the check boxes are unticked. The role commands then act on name, group and
    // "Info1 Name", and the role popup stays shut.
    void aClickOnAPersonShowsItInTheEditor() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", "мастер");
        person.Person().Info3 = "3";
        f_->Click(f_->AddFolder(QStringLiteral("Цех")));
        Widgets(form()).CB[1]->setChecked(true);
        Widgets(form()).CBE[4]->setText(QStringLiteral("stale"));
        f_->Click(person);
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Иванов И.И."));
        QCOMPARE(Widgets(form()).NameEL1->text(), QStringLiteral("Иванов И.И."));
        QCOMPARE(Widgets(form()).GR->currentText(), QStringLiteral("IV"));
        QCOMPARE(Widgets(form()).CBE[0]->text(), QStringLiteral("мастер"));
        QCOMPARE(Widgets(form()).CBE[2]->text(), QStringLiteral("3"));
        QCOMPARE(Widgets(form()).CBE[4]->text(), QString());
        QVERIFY(!Widgets(form()).CB[1]->isChecked());
        QVERIFY(EditorSendsItsName(form()));
        QCOMPARE(ActedOn(form()), (QStringList{QStringLiteral("Иванов И.И."), "IV",
                                               QStringLiteral("мастер Иванов И.И.")}));
        QVERIFY(!Widgets(form()).SelectF->isVisible());

        // A group the list does not hold leaves the list without a choice.
        person.Person().Group = "IIII";
        f_->Click(person);
        // An index of -1 means no entry is chosen.
        QCOMPARE(Widgets(form()).GR->currentIndex(), -1);
        person.Person().Group = W(QStringLiteral("Нет"));
        f_->Click(person);
        QCOMPARE(Widgets(form()).GR->currentText(), QStringLiteral("Нет"));
    }

    // A folder shows its FolderName and the group "Нет". The role commands keep acting on the
    // person clicked before it.
    void aClickOnAFolderShowsItsName() {
        data::Node &folder = f_->AddFolder(QStringLiteral("Цех"));
        f_->Click(f_->AddPerson(QStringLiteral("Петров П.П."), "III", QStringLiteral("монтёр")));
        f_->Click(folder);
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Цех"));
        QCOMPARE(Widgets(form()).GR->currentText(), QStringLiteral("Нет"));
        Widgets(form()).NameEL->setText(QStringLiteral("Иванов И.И."));
        // After a folder has been shown, the editor does not send its name, even once a name has
        // been typed.
        QVERIFY(!EditorSendsItsName(form()));
        QCOMPARE(ActedOn(form()), (QStringList{QStringLiteral("Петров П.П."), "III",
                                               QStringLiteral("монтёр Петров П.П.")}));
    }

    // A right click on a person opens SelectF once. A context-menu event that follows does not
    // open it a second time, and the brigade menu Insert_BRG never appears for a person.
    void aRightClickOnAPersonOpensTheRolePopupOnce() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", "мастер");
        QSignalSpy shown(Widgets(form()).SelectF, &QMenu::aboutToShow);
        f_->Click(person, Qt::RightButton);
        QCOMPARE(shown.count(), 1);
        QVERIFY(Widgets(form()).SelectF->isVisible());
        const QPoint at = f_->CentreOf(person);
        QContextMenuEvent menuKey(QContextMenuEvent::Mouse, at,
                                  Widgets(form()).VT->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Widgets(form()).VT->viewport(), &menuKey);
        QCOMPARE(shown.count(), 1);
        Widgets(form()).SelectF->hide();
        QVERIFY(!Widgets(form()).Insert_BRG->isVisible());
        QCOMPARE(ActedOn(form()).value(0), QStringLiteral("Иванов И.И."));
    }

    void releasingOverEmptySpaceChangesNothing() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", "мастер");
        f_->Click(person);
        Widgets(form()).NameEL->setText(QStringLiteral("typed"));
        // A point 5 pixels above the bottom of the viewport, below the last row, so the release
        // lands on no node.
        const QPoint below(10, Widgets(form()).VT->viewport()->height() - 5);
        QTest::mouseClick(Widgets(form()).VT->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("typed"));
        QCOMPARE(ActedOn(form()).value(0), QStringLiteral("Иванов И.И."));
    }

    // Clicking brigade A keeps the earlier permit fields aside and loads A's roles, members and
    // manager text. Brigade B then replaces them. A person click restores the fields kept before
    // A, not A's, and does this only once.
    void savedBrigadesAndBackToTheEditedBrigade() {
        data::Node &a = f_->AddBrigade(
            QStringLiteral("Бригада А"), QStringLiteral("мастер Иванов И.И."),
            {std::begin(kRoles), std::end(kRoles)}, QStringLiteral("A##III####B##IV##C##"));
        data::Node &b = f_->AddBrigade(QStringLiteral("Бригада Б"), QStringLiteral("###x"),
                                       {QStringLiteral("R##V"), QStringLiteral("D##IV"),
                                        QStringLiteral("P##III"), QStringLiteral("N##II")},
                                       QStringLiteral("Z##I##z##"));
        data::Node &person = f_->AddPerson(QStringLiteral("Петров П.П."), "III", "монтёр");
        f_->Click(f_->AddPerson(QStringLiteral("Кузнецов К.К."), "II", QStringLiteral("прежний")));
        FillPermit();
        const QStringList roles = RoleTexts();
        const QStringList members = f_->Members();

        f_->Click(a);
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Бригада А"));
        QCOMPARE(RoleTexts(),
                 (QStringList{QStringLiteral("Иванов И.И."), "IV", QStringLiteral("Сидоров С.С."),
                              "IV", QStringLiteral("Петров П.П."), "III", "", ""}));
        // "A##III####B##IV##C##" is split into rows of three: "A|III|" and then "B|IV|C".
        QCOMPARE(f_->Members(), (QStringList{"A|III|", "B|IV|C"}));
        QCOMPARE(Q(form().PermitEntries().ManagerText), QStringLiteral("мастер Иванов И.И."));
        // The role commands take the brigade's description; the fields are
        // loaded again from brigade B below.
        QCOMPARE(ActedOn(form()).value(2), QStringLiteral("мастер Иванов И.И."));

        f_->Click(b);
        QCOMPARE(RoleTexts(), (QStringList{"R", "V", "D", "IV", "P", "III", "N", "II"}));
        QCOMPARE(f_->Members(), QStringList{"Z|I|z"});
        // The manager text does not come back with the fields and stays the one from B.
        QCOMPARE(form().PermitEntries().ManagerText, "x");  // every "###" removed

        // The fields from before brigade A come back, not those of A.
        f_->Click(person);
        QCOMPARE(RoleTexts(), roles);
        QCOMPARE(f_->Members(), members);
        QCOMPARE(form().PermitEntries().ManagerText, "x");
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Петров П.П."));
        // The description kept aside with the fields comes back with them.
        QCOMPARE(ActedOn(form()), (QStringList{QStringLiteral("Петров П.П."), "III",
                                               QStringLiteral("прежний Кузнецов К.К.")}));
        // Put back once: the next click leaves the fields as they are.
        const QStringList now = RoleTexts();
        f_->SetMember(1, QStringLiteral("Новый Н.Н."));
        f_->Click(person);
        QCOMPARE(RoleTexts(), now);
        QCOMPARE(f_->Cell(1, 1), QStringLiteral("Новый Н.Н."));
    }

    // A right click on the focused brigade opens Insert_BRG instead of the role popup and changes
    // no field. Nothing is kept aside by this, so the person click that follows restores nothing.
    void aRightClickOnTheFocusedBrigadeOffersAssignAndLoadsNothing() {
        data::Node &brigade = f_->AddBrigade(QStringLiteral("Бригада"), "d",
                                             {std::begin(kRoles), std::end(kRoles)}, "A##I##a##");
        data::Node &person = f_->AddPerson(QStringLiteral("Петров П.П."), "III");
        FillPermit();
        const QStringList members = f_->Members();
        QSignalSpy roles(Widgets(form()).SelectF, &QMenu::aboutToShow);
        f_->Focus(&brigade);
        f_->Click(brigade, Qt::RightButton);
        QVERIFY(Widgets(form()).Insert_BRG->isVisible());
        QCOMPARE(roles.count(), 0);
        Widgets(form()).Insert_BRG->hide();
        QCOMPARE(f_->Members(), members);
        // Nothing was kept aside to be put back by a click on a person.
        f_->SetMember(1, QStringLiteral("Новый Н.Н."));
        f_->Click(person);
        QCOMPARE(f_->Cell(1, 1), QStringLiteral("Новый Н.Н."));

        // Loaded by a left click and kept with "Назначить": the next click on
        // a person leaves the loaded brigade in the fields.
        f_->Click(brigade);
        QCOMPARE(f_->Members(), QStringList{"A|I|a"});
        // Triggering "Назначить" keeps the loaded brigade, so the next person click does not bring
        // back the earlier fields. PRO still shows the brigade's producer.
        Widgets(form()).MenuItem46->trigger();
        f_->Click(person);
        QCOMPARE(f_->Members(), QStringList{"A|I|a"});
        QCOMPARE(Widgets(form()).PRO->currentText(), QStringLiteral("Петров П.П."));
    }

    // A right click leaves focus and selection where they are: what it
    // offers acts on the node under the mouse, and the fields show the
    // focused node as before.
    void aRightClickMovesNeitherFocusNorSelection_data() {
        QTest::addColumn<QString>("under");  // what is under the mouse
        QTest::addColumn<bool>("roles");     // SelectF opens
        QTest::newRow("another brigade") << "brigade" << false;
        QTest::newRow("a person") << "person" << true;
        QTest::newRow("a folder") << "folder" << false;
    }
    // Brigade A is loaded with a left click first. A right press and release then goes to another
    // brigade, a person or a folder.
    void aRightClickMovesNeitherFocusNorSelection() {
        QFETCH(QString, under);
        QFETCH(bool, roles);
        data::Node &a = f_->AddBrigade(QStringLiteral("Бригада А"), "d",
                                       {std::begin(kRoles), std::end(kRoles)}, "A##I##a##");
        data::Node &b = f_->AddBrigade(QStringLiteral("Бригада Б"), "e",
                                       {QStringLiteral("R##V"), QStringLiteral("D##IV"),
                                        QStringLiteral("P##III"), QStringLiteral("N##II")},
                                       "B##II##b##");
        data::Node &person = f_->AddPerson(QStringLiteral("Петров П.П."), "III", "монтёр");
        data::Node &folder = f_->AddFolder(QStringLiteral("Цех"));
        // Chooses the right-click target from the data row.
        data::Node &target = under == "brigade" ? b : under == "person" ? person : folder;
        FillPermit();
        const QStringList before = f_->Members();
        f_->Click(a);
        const QStringList loaded = RoleTexts();
        QSignalSpy rolePopup(Widgets(form()).SelectF, &QMenu::aboutToShow);

        const QPoint at = f_->CentreOf(target);
        QTest::mousePress(Widgets(form()).VT->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(Widgets(form()).VT->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(f_->Focused(), &a);
        QVERIFY(a.Selected());
        QVERIFY(!target.Selected());
        QCOMPARE(Widgets(form()).VT->selectionModel()->selectedRows().size(), 1);
        // Insert_BRG is not shown, because the target is not the focused brigade, not even when it
        // is brigade B.
        QVERIFY(!Widgets(form()).Insert_BRG->isVisible());  // only on the focused brigade
        QCOMPARE(rolePopup.count(), roles ? 1 : 0);
        Widgets(form()).SelectF->hide();
        // Brigade A stays in the fields, not the fields from before it.
        QCOMPARE(RoleTexts(), loaded);
        QCOMPARE(f_->Members(), QStringList{"A|I|a"});
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Бригада А"));
        // Only a person target opens the role popup, and the popup acts on that person's name,
        // group and description.
        if (roles) {
            QCOMPARE(ActedOn(form()), (QStringList{QStringLiteral("Петров П.П."), "III",
                                                   QStringLiteral("монтёр Петров П.П.")}));
        }

        // "Назначить" keeps the brigade that has the focus.
        Widgets(form()).MenuItem46->trigger();
        f_->Click(person);
        QCOMPARE(f_->Members(), QStringList{"A|I|a"});
        QVERIFY(f_->Members() != before);
    }

    // The role popup acts on the person under the mouse even when the load
    // of the focused person puts the fields from before a brigade back.
    void theRolePopupActsOnThePersonUnderTheMouse() {
        // The focus is moved to another person after brigade loads. A right click on a third
        // person then restores the fields kept before the brigade, because of the focused person.
        // The editor shows the focused Сидоров, and the popup acts on the clicked Петров.
        data::Node &brigade = f_->AddBrigade(QStringLiteral("Бригада"), "d",
                                             {std::begin(kRoles), std::end(kRoles)}, "A##I##a##");
        data::Node &shown = f_->AddPerson(QStringLiteral("Сидоров С.С."), "IV", "мастер");
        data::Node &clicked = f_->AddPerson(QStringLiteral("Петров П.П."), "III", "монтёр");
        FillPermit();
        const QStringList members = f_->Members();
        f_->Click(brigade);
        f_->Focus(&shown);  // as a search hit leaves it
        f_->Click(clicked, Qt::RightButton);
        // The popup may open after the click has returned, so the check polls until it appears.
        QTRY_VERIFY(Widgets(form()).SelectF->isVisible());
        QCOMPARE(f_->Members(), members);  // put back
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Сидоров С.С."));
        Widgets(form()).SelectF->hide();
        QCOMPARE(ActedOn(form()), (QStringList{QStringLiteral("Петров П.П."), "III",
                                               QStringLiteral("монтёр Петров П.П.")}));
    }

    void withoutAMouseDownSinceTheLastBrigadeNeitherFolderNorBrigadeLoads() {
        data::Node &brigade = f_->AddBrigade(QStringLiteral("Бригада"), "d",
                                             {std::begin(kRoles), std::end(kRoles)}, "A##I##a##");
        data::Node &folder = f_->AddFolder(QStringLiteral("Цех"));
        FillPermit();
        f_->Click(brigade);
        // A release without a press on the tree: the folder is read as a
        // person, which puts the fields back.
        f_->Focus(&folder);
        QTest::mouseRelease(Widgets(form()).VT->viewport(), Qt::LeftButton, {},
                            f_->CentreOf(folder));
        // The folder has an empty Name, so read as a person it leaves the editor empty. The fields
        // kept aside before the brigade come back, starting with "Член А.А.|III|x".
        QCOMPARE(Widgets(form()).NameEL->text(), QString());
        QCOMPARE(f_->Members().value(0), QStringLiteral("Член А.А.|III|x"));
        Widgets(form()).NameEL->setText(QStringLiteral("Иванов И.И."));
        QVERIFY(EditorSendsItsName(form()));  // no folder shown
        // The same for the brigade: nothing is loaded.
        f_->Focus(&brigade);
        // Since the fields are already restored, the brigade released on without a press loads
        // nothing.
        QTest::mouseRelease(Widgets(form()).VT->viewport(), Qt::LeftButton, {},
                            f_->CentreOf(brigade));
        QCOMPARE(f_->Members().value(0), QStringLiteral("Член А.А.|III|x"));
    }

    // Arrow keys move the focus and load the new node without any mouse press. Down loads the
    // brigade's member "A|I|a". Up goes back to the person and restores the empty member list that
    // was there before the brigade.
    void aKeyUpLoadsTheFocusedNode() {
        data::Node &person = f_->AddPerson(QStringLiteral("Иванов И.И."), "IV", "мастер");
        data::Node &brigade = f_->AddBrigade(QStringLiteral("Бригада"), "d",
                                             {std::begin(kRoles), std::end(kRoles)}, "A##I##a##");
        Widgets(form()).VT->setFocus();
        f_->Focus(&person);
        QTest::keyClick(Widgets(form()).VT, Qt::Key_Down);
        QCOMPARE(f_->Focused(), &brigade);
        QCOMPARE(f_->Members(), QStringList{"A|I|a"});  // no mouse-down needed
        QTest::keyClick(Widgets(form()).VT, Qt::Key_Up);
        QCOMPARE(Widgets(form()).NameEL->text(), QStringLiteral("Иванов И.И."));
        QCOMPARE(f_->Members(), QStringList{});
    }
};

QTEST_MAIN(PersonsTreeEditingTest)
#include "persons_tree_editing_test.moc"
