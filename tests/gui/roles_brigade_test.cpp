/*
 * Tests the role and brigade commands of the main form through its widgets. Each test function,
 * and each data row, gets a fresh PersonsFixture from init(), which owns the form. A test adds
 * persons to the tree, clicks one, prepares combos or brigade rows, and then triggers a QAction,
 * button or picture. A MessageAnswers object, created before the command, records the question
 * texts and gives scripted answers. The checks then read the role combos, their group combos, the
 * brigade rows as "name|group|info" strings from Members(), and the texts in PermitEntries().
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/model/table_rows.h"
#include "form_widgets.h"
#include "message_answers.h"
#include "persons_fixture.h"
#include "persons_probes.h"

namespace {

// The long form comes from the role commands when the name is already a brigade member. The short
// form below comes from the commands that add to the brigade (mBrg, Button3).
const QString kInBrigade = QStringLiteral("Такая фамилия уже есть\nв членах бригады. Продолжить?");
const QString kInBrigadeShort = QStringLiteral("Такая фамилия уже есть. Продолжить?");

// Builds the "already assigned" question for one role. asWhom is UTF-8 and takes the %1 place
// before the closing "Продолжить?".
QString Assigned(const char *asWhom) {
    return QStringLiteral("Этот человек уже назначен\n%1. Продолжить?")
        .arg(QString::fromUtf8(asWhom));
}

// Answers for a run of questions: Yes, except Cancel at cancelAt.
QList<QMessageBox::StandardButton> Answers(int cancelAt) {
    // Gives eight answers, enough for the longest run of questions in these rows, which is four.
    // For example, cancelAt 1 gives Cancel, Yes, Yes, … and Yes at index 0. A cancelAt of -1
    // matches no index, so every answer is Yes.
    QList<QMessageBox::StandardButton> answers;
    for (int k = 0; k < 8; ++k)
        answers << (k == cancelAt ? QMessageBox::Cancel : QMessageBox::Yes);
    return answers;
}

}  // namespace

class RolesBrigadeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PersonsFixture> f_;
    // The name used for the selected person and for every "already holds it" combo, so that the
    // name comparisons match.
    const QString name_ = QStringLiteral("Иванов И.И.");

    TForm1 &form() { return f_->Form(); }
    // Looks a combo up by its object name. The data rows pass those names as strings.
    QComboBox *Combo(const QString &name) { return form().findChild<QComboBox *>(name); }

    // Clicks a new person of the tree: the role commands act on him, with
    // the description "info name".
    void SelectPerson(const QString &name, const QString &group, const QString &info) {
        // AddPerson returns the new node, and Click selects it in the tree. The role commands take
        // their name, group and description from that selection.
        f_->Click(f_->AddPerson(name, group, info));
    }

    QString ManagerText() { return Q(form().PermitEntries().ManagerText); }
    QString FirstMemberText() { return Q(form().PermitEntries().FirstMemberText); }

    // Writes rows 1..count as "Член r", group "I", info "ir". A count of 0 writes nothing.
    void FillRows(int count) {
        for (int r = 1; r <= count; ++r)
            f_->SetMember(r, QStringLiteral("Член %1").arg(r), "I", QStringLiteral("i%1").arg(r));
    }

    // Chooses entry index in a combo's drop-down list with the keyboard.
    void Choose(QComboBox *combo, int index) {
        // The popup is opened, its view is awaited, an entry is made current and Return commits
        // it, as a keyboard user would. The final wait for the view to close lets the later checks
        // see the effect of the choice.
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }

  private slots:
    // Each test and each data row starts from a new fixture, so lists, rows and tree nodes from an
    // earlier row can't leak in.
    void init() {
        f_ = std::make_unique<PersonsFixture>();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }
    void cleanup() { f_.reset(); }

    // Columns: the action, the combo it fills, that role's group combo, and the entry that stays
    // at index 0 of the list.
    void eachPopupItemFillsItsRole_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("firstEntry");
        QTest::newRow("Руководитель") << "mRuk"
                                      << "RUC"
                                      << "GRR" << QStringLiteral("Не назначается");
        QTest::newRow("Производитель") << "mPr"
                                       << "PRO"
                                       << "GRP" << QString();
        QTest::newRow("Выдающий наряд") << "mGN"
                                        << "GIV"
                                        << "GRG" << QString();
        QTest::newRow("Наблюдающий") << "mNab"
                                     << "NAB"
                                     << "GRN" << QString();
        QTest::newRow("Допускающий") << "mDop"
                                     << "DOP"
                                     << "GRO" << QStringLiteral("Оперативному персоналу");
    }
    void eachPopupItemFillsItsRole() {
        QFETCH(QString, action);
        QFETCH(QString, combo);
        QFETCH(QString, group);
        QFETCH(QString, firstEntry);
        // No combo holds the name yet and the brigade is empty, so the command is expected to ask
        // nothing.
        SelectPerson(name_, "III", QStringLiteral("мастер"));
        const QString before = ManagerText();
        MessageAnswers catcher;
        form().findChild<QAction *>(action)->trigger();
        QCOMPARE(catcher.texts, QStringList{});
        QCOMPARE(Combo(combo)->currentText(), name_);
        QCOMPARE(Combo(group)->currentText(), QStringLiteral("III"));
        // The name is inserted after the first entry. For example, RUC ends up as {"Не
        // назначается", name}.
        QCOMPARE(PersonsFixture::Items(*Combo(combo)), (QStringList{firstEntry, name_}));
        // Only the manager command rewrites ManagerText, as "info name" ("мастер Иванов И.И.").
        // Every other role leaves it as it was.
        QCOMPARE(ManagerText(), action == "mRuk" ? QStringLiteral("мастер Иванов И.И.") : before);
    }

    void roleCommandQuestions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("holders");  // combos that show the name already
        QTest::addColumn<bool>("inBrigade");
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<QStringList>("questions");
        // PRO and GIV also show the name, yet mRuk asks only about the brigade, DOP and NAB, in
        // that order.
        QTest::newRow("руководитель: brigade, DOP, NAB; PRO not asked")
            << "mRuk" << QStringList{"PRO", "DOP", "NAB", "GIV"} << true << -1
            << QStringList{kInBrigade, Assigned("допускающим"), Assigned("наблюдающим")};
        QTest::newRow("производитель: own role not asked")
            << "mPr" << QStringList{"RUC", "PRO"} << false << -1 << QStringList{};
        QTest::newRow("выдающий: DOP") << "mGN" << QStringList{"GIV", "DOP"} << false << -1
                                       << QStringList{Assigned("допускающим")};
        QTest::newRow("наблюдающий twice: own role")
            << "mNab" << QStringList{"NAB"} << false << -1 << QStringList{Assigned("наблюдающим")};
        // All four holders are asked about in a fixed order, RUC, PRO, DOP, NAB, whatever order
        // the holders are listed in.
        QTest::newRow("допускающий: all four in order")
            << "mDop" << QStringList{"NAB", "DOP", "PRO", "RUC"} << false << -1
            << QStringList{Assigned("руководителем"), Assigned("производителем"),
                           Assigned("допускающим"), Assigned("наблюдающим")};
        QTest::newRow("cancel on the brigade question")
            << "mRuk" << QStringList{"DOP"} << true << 0 << QStringList{kInBrigade};
        QTest::newRow("cancel on the second role")
            << "mDop" << QStringList{"RUC", "PRO"} << false << 1
            << QStringList{Assigned("руководителем"), Assigned("производителем")};
    }
    void roleCommandQuestions() {
        QFETCH(QString, action);
        QFETCH(QStringList, holders);
        QFETCH(bool, inBrigade);
        QFETCH(int, cancelAt);
        QFETCH(QStringList, questions);
        // Maps each action to its target combo and that role's group combo.
        const QMap<QString, QStringList> targets = {{"mRuk", {"RUC", "GRR"}},
                                                    {"mPr", {"PRO", "GRP"}},
                                                    {"mGN", {"GIV", "GRG"}},
                                                    {"mNab", {"NAB", "GRN"}},
                                                    {"mDop", {"DOP", "GRO"}}};
        QComboBox *target = Combo(targets[action][0]);
        QComboBox *group = Combo(targets[action][1]);
        for (const QString &holder : holders)
            Combo(holder)->setEditText(name_);
        // Captured before the command, so that a cancelled run can be checked to leave the shown
        // text and group as they were.
        const QString shownBefore = target->currentText();
        const QString groupBefore = group->currentText();
        // Brigade row 1 gets the name with group "II", which triggers the brigade question.
        if (inBrigade)
            f_->SetMember(1, name_, "II");
        SelectPerson(name_, "III", QStringLiteral("мастер"));

        MessageAnswers catcher(Answers(cancelAt));
        form().findChild<QAction *>(action)->trigger();
        QCOMPARE(catcher.texts, questions);
        // Every question in the run uses the same caption.
        for (const QString &caption : catcher.captions)
            QCOMPARE(caption, QStringLiteral("Предупреждение!"));
        // The list update stays whatever the answers.
        QCOMPARE(PersonsFixture::Items(*target).value(1), name_);
        // A Cancel anywhere in the run keeps the old shown text and group. Only a full run of Yes
        // answers shows the name and group "III".
        QCOMPARE(target->currentText(), cancelAt < 0 ? name_ : shownBefore);
        QCOMPARE(group->currentText(), cancelAt < 0 ? QStringLiteral("III") : groupBefore);
        QCOMPARE(f_->Cell(1, 1), inBrigade ? name_ : QString());  // the brigade stays
    }

    // The list starts with eight entries, and the name sits at index 5.
    void theListUpdateKeepsTheShownTextAndEightEntries() {
        QComboBox *nab = Combo("NAB");
        nab->clear();
        nab->addItems({"", "A1", "A2", "A3", "A4", name_, "A6", "A7"});
        nab->setCurrentIndex(5);  // the name, chosen from the list
        SelectPerson(name_, "IV", {});
        MessageAnswers catcher(QMessageBox::Yes);
        Widgets(form()).mNab->trigger();
        QCOMPARE(catcher.texts, QStringList{Assigned("наблюдающим")});
        // The name moves to index 1, just after the first entry, and the others keep their order,
        // so the list stays eight entries long.
        QCOMPARE(PersonsFixture::Items(*nab),
                 (QStringList{"", name_, "A1", "A2", "A3", "A4", "A6", "A7"}));
        QCOMPARE(nab->currentText(), name_);

        // A new name also goes to index 1 and pushes the rest down. The list stays at eight
        // entries, so "A7", formerly last, drops off.
        SelectPerson(QStringLiteral("Новый Н.Н."), "IV", {});
        Widgets(form()).mNab->trigger();
        QCOMPARE(PersonsFixture::Items(*nab), (QStringList{"", QStringLiteral("Новый Н.Н."), name_,
                                                           "A1", "A2", "A3", "A4", "A6"}));
    }

    // Each row sets up the brigade and the role combos, then runs mBrg for the selected person
    // with group "IV" and info "мастер".
    void brigadeMember_data() {
        QTest::addColumn<int>("filledRows");     // rows 1..n hold other members
        QTest::addColumn<QList<int>>("nameAt");  // rows that hold the name (row 4 stays empty)
        QTest::addColumn<QStringList>("roles");  // combos showing the name
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("freeRow");  // 0: nothing written
        QTest::addColumn<bool>("first");   // FirstMemberText set
        QTest::newRow("empty brigade")
            << 0 << QList<int>{} << QStringList{} << -1 << QStringList{} << 1 << true;
        // Rows 1–3 are filled, row 4 is empty and row 5 holds "x". The name is in rows 3 and 6.
        // One short question is expected; on Yes row 3 takes the new group, and the name is also
        // written into row 4, the first empty row.
        QTest::newRow("rows 3 and 6, row 4 empty") << 0 << QList<int>{3, 6} << QStringList{} << -1
                                                   << QStringList{kInBrigadeShort} << 4 << false;
        // Only the last row is free, so the name goes there.
        QTest::newRow("all rows but the last occupied")
            << data::kBrigadeRows - 1 << QList<int>{} << QStringList{} << -1 << QStringList{}
            << data::kBrigadeRows << false;
        // With no free row, the expected result has the last row overwritten by the name.
        QTest::newRow("all rows occupied") << data::kBrigadeRows << QList<int>{} << QStringList{}
                                           << -1 << QStringList{} << data::kBrigadeRows << false;
        // GIV shows the name but is not asked about. The other four roles are asked about in the
        // order RUC, PRO, DOP, NAB.
        QTest::newRow("roles in order, GIV not compared")
            << 0 << QList<int>{} << QStringList{"GIV", "NAB", "DOP", "PRO", "RUC"} << -1
            << QStringList{Assigned("руководителем"), Assigned("производителем"),
                           Assigned("допускающим"), Assigned("наблюдающим")}
            << 1 << true;
        // Cancelling the only question writes no row, yet FirstMemberText is still expected to
        // take "мастер Иванов И.И.".
        QTest::newRow("cancel keeps the first member's text")
            << 0 << QList<int>{} << QStringList{"PRO"} << 0
            << QStringList{Assigned("производителем")} << 0 << true;
    }
    void brigadeMember() {
        QFETCH(int, filledRows);
        QFETCH(QList<int>, nameAt);
        QFETCH(QStringList, roles);
        QFETCH(int, cancelAt);
        QFETCH(QStringList, questions);
        QFETCH(int, freeRow);
        QFETCH(bool, first);
        FillRows(filledRows);
        // Builds the layout for the rows with the name: rows 1–3 are filled, row 4 is cleared, row
        // 5 is "x", and then the name overwrites row 3 and adds row 6 with the info "kept".
        if (!nameAt.isEmpty()) {
            FillRows(3);
            f_->SetMember(4, {});
            f_->SetMember(5, "x", "I");
            for (int row : nameAt)
                f_->SetMember(row, name_, "I", "kept");
        }
        for (const QString &role : roles)
            Combo(role)->setEditText(name_);
        // Snapshot of the rows before the command, the base the expected rows are built from.
        const QStringList before = f_->Members();
        SelectPerson(name_, "IV", QStringLiteral("мастер"));
        const QString firstBefore = FirstMemberText();

        MessageAnswers catcher(Answers(cancelAt));
        Widgets(form()).mBrg->trigger();
        QCOMPARE(catcher.texts, questions);
        QCOMPARE(FirstMemberText(), first ? QStringLiteral("мастер Иванов И.И.") : firstBefore);
        QStringList expected = before;
        if (!nameAt.isEmpty())
            expected[2] = name_ + "|IV|kept";  // rewritten on Yes; row 6 is past the scan
        // Empty rows ("||") are added until freeRow exists, and then that row is set to the name
        // with group IV and no info. For example, with an empty brigade and freeRow 1, the
        // expected list is {"Иванов И.И.|IV|"}.
        if (freeRow > 0) {
            while (expected.size() < freeRow)
                expected << "||";
            expected[freeRow - 1] = name_ + "|IV|";
        }
        QCOMPARE(f_->Members(), expected);
        // Adding to the brigade leaves the role lists as they were, so PRO still holds only its
        // empty entry.
        QCOMPARE(PersonsFixture::Items(*Combo("PRO")), QStringList{QString()});  // no list change
    }

    // The name in the editor decides whether Button3 adds a row. "Ким А." is accepted; a
    // five-character name, the placeholder "Фамилия И.О." and an empty name are not. A folder
    // selected in the tree also blocks the add.
    void addFromTheEditor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("added");
        QTest::newRow("usable") << QStringLiteral("Ким А.") << false << true;
        QTest::newRow("five characters") << QStringLiteral("Ким А") << false << false;
        QTest::newRow("untouched") << QStringLiteral("Фамилия И.О.") << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("a folder is shown") << QStringLiteral("Ким А.") << true << false;
    }
    void addFromTheEditor() {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, added);
        f_->SetMember(1, QStringLiteral("Член А.А."), "I");
        if (folder)
            f_->Click(f_->AddFolder(QStringLiteral("Цех")));
        Widgets(form()).NameEL->setText(name);
        Widgets(form()).GR->setCurrentText("III");
        // Lines two and four are ticked, so the info becomes "two, four". The empty third line is
        // not ticked.
        const QString lines[] = {"one", "two", "", "four", "five"};
        for (int k = 0; k < 5; ++k) {
            Widgets(form()).CBE[k]->setText(lines[k]);
            Widgets(form()).CB[k]->setChecked(k == 1 || k == 3);  // CB2 and CB4
        }
        const QString before = FirstMemberText();
        Widgets(form()).Button3->click();
        // Row 1 was written above, so a successful add makes two rows.
        QCOMPARE(f_->Members().size(), added ? 2 : 1);
        if (added)
            QCOMPARE(f_->Members()[1], name + "|III|two, four");

        // "^" with the same editor.
        Widgets(form()).PRO->setEditText("old");
        Widgets(form()).GRP->setEditText("V");
        Widgets(form()).Button4->click();
        QCOMPARE(Widgets(form()).PRO->currentText(),
                 added ? name + " - two, four" : QStringLiteral("old"));
        QCOMPARE(Widgets(form()).GRP->currentText(),
                 added ? QStringLiteral("III") : QStringLiteral("V"));
        // Neither button changes the first member's text.
        QCOMPARE(FirstMemberText(), before);
    }

    // With no line ticked, the entered info is ignored and PRO gets the name alone. PRO's list
    // isn't extended either.
    void sendAsProducerWithoutTickedLinesIsTheNameAlone() {
        Widgets(form()).NameEL->setText(name_);
        Widgets(form()).CBE[0]->setText("info");
        Widgets(form()).Button4->click();
        QCOMPARE(Widgets(form()).PRO->currentText(), name_);
        QCOMPARE(PersonsFixture::Items(*Combo("PRO")), QStringList{QString()});
    }

    // The name is already in row 1 with the note "note".
    void addFromTheEditorAsksAboutANameInTheBrigade() {
        f_->SetMember(1, name_, "I", "note");
        Widgets(form()).NameEL->setText(name_);
        Widgets(form()).GR->setCurrentText("IV");
        {
            MessageAnswers catcher(QMessageBox::Cancel);
            Widgets(form()).Button3->click();
            QCOMPARE(catcher.texts, QStringList{kInBrigadeShort});
        }
        // Cancel leaves the row as it was.
        QCOMPARE(f_->Members(), QStringList{name_ + "|I|note"});
        MessageAnswers catcher(QMessageBox::Yes);
        Widgets(form()).Button3->click();
        // Yes rewrites the existing row's group to IV and keeps its note, then appends a new row
        // with empty info, so the name appears twice.
        QCOMPARE(f_->Members(), (QStringList{name_ + "|IV|note", name_ + "|IV|"}));
    }

    // Rows are 1-based here. The table is 0-based, hence the -1 and +1 when setting and reading
    // currentRow.
    void removeAMember_data() {
        QTest::addColumn<int>("selectedRow");  // 0: no cell selected yet
        QTest::addColumn<int>("removed");      // the row that goes, 0 for none
        QTest::newRow("row 5 of 29") << 5 << 5;
        QTest::newRow("the last row") << data::kBrigadeRows << data::kBrigadeRows;
        QTest::newRow("row 1") << 1 << 1;
        QTest::newRow("nothing selected") << 0 << 0;
    }
    void removeAMember() {
        QFETCH(int, selectedRow);
        QFETCH(int, removed);
        // All kBrigadeRows rows are filled, so the removal can be seen in the last row too.
        FillRows(data::kBrigadeRows);
        QStringList expected = f_->Members();
        if (selectedRow > 0)
            Widgets(form()).Brg_Table->setCurrentCell(selectedRow - 1, 1);
        // With nothing selected, currentRow() is -1, which matches selectedRow 0.
        QCOMPARE(Widgets(form()).Brg_Table->currentRow() + 1, selectedRow);
        if (removed > 0)
            expected.removeAt(removed - 1);
        Widgets(form()).Button2->click();
        QCOMPARE(f_->Members(), expected);
        // The rows after the removed one move up, leaving the last row empty. With nothing
        // removed, the last row keeps "Член 29".
        QCOMPARE(f_->Cell(1, data::kBrigadeRows),
                 removed > 0 ? QString() : QStringLiteral("Член %1").arg(data::kBrigadeRows));
        // The selection stays on the same row number after the removal.
        QCOMPARE(Widgets(form()).Brg_Table->currentRow() + 1, selectedRow);
        QCOMPARE(Widgets(form()).Brg_Table->Cells(1, 0), QStringLiteral("Фамилия И.О."));
    }

    // item indexes MenuItem41_45, whose order is RUC, DOP, PRO, NAB, GIV. This differs from the
    // role order used elsewhere.
    void clearingARoleList_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Руководитель") << 0 << "RUC"
                                      << "GRR" << QStringLiteral("Не назначается");
        QTest::newRow("Допускающий") << 1 << "DOP"
                                     << "GRO" << QStringLiteral("Оперативному персоналу");
        QTest::newRow("Производитель") << 2 << "PRO"
                                       << "GRP" << QString();
        QTest::newRow("Наблюдающий") << 3 << "NAB"
                                     << "GRN" << QString();
        QTest::newRow("Выдающий наряд") << 4 << "GIV"
                                        << "GRG" << QString();
    }
    void clearingARoleList() {
        QFETCH(int, item);
        QFETCH(QString, combo);
        QFETCH(QString, group);
        QFETCH(QString, entry);
        QComboBox *list = Combo(combo);
        list->addItems({"A", "B"});
        list->setEditText("typed");
        Combo(group)->setEditText("II");
        // Clearing resets the list to its single default entry and selects it. The group combo is
        // left untouched.
        Widgets(form()).MenuItem41_45[static_cast<std::size_t>(item)]->trigger();
        QCOMPARE(PersonsFixture::Items(*list), QStringList{entry});
        QCOMPARE(list->currentText(), entry);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(Combo(group)->currentText(), QStringLiteral("II"));
    }

    // Only NAB and DOP are expected to ask their own question after the choice; RUC, PRO and GIV
    // ask nothing.
    void choosingAKnownPersonFromAListRunsTheRoleCommand_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("NAB asks its own question") << "NAB"
                                                   << "GRN" << QStringList{Assigned("наблюдающим")};
        QTest::newRow("DOP asks its own question") << "DOP"
                                                   << "GRO" << QStringList{Assigned("допускающим")};
        QTest::newRow("RUC") << "RUC"
                             << "GRR" << QStringList{};
        QTest::newRow("PRO") << "PRO"
                             << "GRP" << QStringList{};
        QTest::newRow("GIV") << "GIV"
                             << "GRG" << QStringList{};
    }
    void choosingAKnownPersonFromAListRunsTheRoleCommand() {
        QFETCH(QString, combo);
        QFETCH(QString, group);
        QFETCH(QStringList, questions);
        // The known person lives inside a folder with group "II". A different person, "other", is
        // selected, so the command must act on the looked-up person rather than on the selection.
        data::Node &folder = f_->AddFolder(QStringLiteral("Цех"));
        f_->AddPerson(name_, "II", QStringLiteral("мастер"), &folder);
        QComboBox *list = Combo(combo);
        list->addItem(name_);
        SelectPerson("other", "V", "text of");
        const QString before = ManagerText();
        {
            MessageAnswers catcher(QMessageBox::Yes);
            Choose(list, 1);
            // QTRY is used because the role command runs as a result of the popup choice and may
            // not have finished when Choose returns.
            QTRY_COMPARE(list->currentText(), name_);
            QTRY_COMPARE(Combo(group)->currentText(), QStringLiteral("II"));
            QCOMPARE(catcher.texts, questions);
        }
        // The chosen name is not added a second time: the list keeps two entries.
        QCOMPARE(PersonsFixture::Items(*list).value(1), name_);
        QCOMPARE(PersonsFixture::Items(*list).size(), 2);
        const bool manager = combo == "RUC";
        QCOMPARE(ManagerText(), manager ? QStringLiteral("мастер Иванов И.И.") : before);
        // ActedOn reports the name, group and text the command used. The text is "мастер Иванов
        // И.И." for the manager and "text of other" for the other roles.
        QCOMPARE(ActedOn(form()), (QStringList{name_, "II",
                                               manager ? QStringLiteral("мастер Иванов И.И.")
                                                       : QStringLiteral("text of other")}));
    }

    // The name is typed, not chosen, and the popup is closed without a choice. The shown name is
    // still looked up, and DOP's own question is asked. Cancel keeps GRO as it was, while the list
    // still gains the name.
    void closingAListWithoutAChoiceLooksUpTheShownName() {
        f_->AddPerson(name_, "II", QStringLiteral("мастер"));
        QComboBox *dop = Combo("DOP");
        dop->setEditText(name_);
        MessageAnswers catcher(QMessageBox::Cancel);
        dop->showPopup();
        QTRY_VERIFY(dop->view()->isVisible());
        dop->hidePopup();
        QTRY_COMPARE(catcher.texts, QStringList{Assigned("допускающим")});
        QCOMPARE(PersonsFixture::Items(*dop),
                 (QStringList{QStringLiteral("Оперативному персоналу"), name_}));
        QCOMPARE(Combo("GRO")->currentText(), QStringLiteral("IV"));  // cancelled before
    }

    // Persons named like the RUC and DOP default entries count as hits. A name no person carries
    // and a saved brigade's name do not.
    void aLookUpWithoutACommand_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hit");
        QTest::newRow("a name no person carries") << "NAB" << QStringLiteral("Никто Н.Н.") << false;
        QTest::newRow("a saved brigade's name") << "PRO" << QStringLiteral("Бригада") << false;
        QTest::newRow("RUC default") << "RUC" << QStringLiteral("Не назначается") << true;
        QTest::newRow("DOP default") << "DOP" << QStringLiteral("Оперативному персоналу") << true;
    }
    void aLookUpWithoutACommand() {
        QFETCH(QString, combo);
        QFETCH(QString, shown);
        QFETCH(bool, hit);
        f_->AddBrigade(QStringLiteral("Бригада"), "d", {}, {});
        f_->AddPerson(QStringLiteral("Не назначается"), "I");
        f_->AddPerson(QStringLiteral("Оперативному персоналу"), "I");
        QComboBox *list = Combo(combo);
        const QStringList items = PersonsFixture::Items(*list);
        list->setEditText(shown);
        Combo("GRN")->setEditText("II");
        SelectPerson("other", "V", "text of");
        {
            MessageAnswers catcher;
            list->showPopup();
            QTRY_VERIFY(list->view()->isVisible());
            list->hidePopup();
            // The wait gives any pending look-up time to raise a question before the check that
            // none came.
            QTest::qWait(50);
            QCOMPARE(catcher.texts, QStringList{});
        }
        QCOMPARE(list->currentText(), shown);
        QCOMPARE(PersonsFixture::Items(*list), items);
        QCOMPARE(Combo("GRN")->currentText(), QStringLiteral("II"));
        const QStringList actedOn = ActedOn(form());
        // On a hit, the command acts on the person named like the entry, with group "I". Otherwise
        // it stays with the selected "other" and group "V".
        QCOMPARE(actedOn.value(0), hit ? shown : QStringLiteral("other"));
        QCOMPARE(actedOn.value(1), hit ? QStringLiteral("I") : QStringLiteral("V"));
    }

    // Each picture repeats a button. Image3 acts as "<<" (Button3) on a right click too, Image2 as
    // "^" (Button4), and Image4 as ">>", which removes the selected row.
    void thePictureTwinsDoWhatTheirButtonsDo() {
        Widgets(form()).NameEL->setText(name_);
        Widgets(form()).GR->setCurrentText("IV");
        QTest::mouseRelease(Widgets(form()).Image3, Qt::RightButton);  // "<<", whichever button
        QCOMPARE(f_->Members(), QStringList{name_ + "|IV|"});
        QTest::mouseRelease(Widgets(form()).Image2, Qt::LeftButton);  // "^"
        QCOMPARE(Widgets(form()).PRO->currentText(), name_);
        Widgets(form()).Brg_Table->setCurrentCell(0, 0);
        QTest::mouseRelease(Widgets(form()).Image4, Qt::LeftButton);  // ">>"
        QCOMPARE(f_->Members(), QStringList{});
        QVERIFY(Widgets(form()).Image2->isHidden());
    }
};

QTEST_MAIN(RolesBrigadeTest)
#include "roles_brigade_test.moc"
