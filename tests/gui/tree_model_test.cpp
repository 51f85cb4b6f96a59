/*
 * Tests TreeModel over a data::Tree, and the TreeViewBinding between a TreeView and that model.
 * QAbstractItemModelTester watches the model while the tree is changed directly by Add, MoveTo,
 * Insert, Delete and a Clear inside a Reset. The other tests check that expanded, selected and
 * focused states pass between nodes and view. They also check that a second click on the focused
 * node opens an editor after a delay.
 */
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QtTest>

#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view.h"
#include "gui/trees/tree_view_binding.h"

namespace {

// Converts a UTF-8 literal with Utf8ToCp1251, the form in which the tree's name fields are set and
// compared here.
std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

data::Node &AddPerson(data::Tree &tree, data::Node *parent, const char *name, const char *group) {
    data::Node &node = tree.Add(parent);
    node.Person().Name = W(name);
    node.Person().Group = group;
    node.Person().Kind = data::nkPerson;
    return node;
}

data::Node &AddFolder(data::Tree &tree, data::Node *parent, const char *name) {
    data::Node &node = tree.Add(parent);
    node.Person().FolderName = W(name);
    return node;
}

}  // namespace

class TreeModelTest : public QObject {
    Q_OBJECT

  private slots:
    // The tester is attached before any change, so every signal the model sends for the tree's
    // operations is checked as it comes.
    void everyTreeOperationKeepsTheModelConsistent() {
        data::Tree tree(data::TreeKind::Persons);
        TreeModel model(tree);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        data::Node &folder = AddFolder(tree, nullptr, "Цех");
        data::Node &a = AddPerson(tree, &folder, "Иванов И.И.", "IV");
        AddPerson(tree, &folder, "Петров П.П.", "Нет");
        data::Node &other = AddFolder(tree, nullptr, "Склад");
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowCount(model.IndexOf(&folder)), 2);
        // Column 0 shows the name and column 1 the group; a folder's group column is empty, and a
        // person has an icon.
        QCOMPARE(model.data(model.IndexOf(&a, 0)).toString(), QStringLiteral("Иванов И.И."));
        QCOMPARE(model.data(model.IndexOf(&a, 1)).toString(), QStringLiteral("IV"));
        QCOMPARE(model.data(model.IndexOf(&folder, 1)).toString(), QString());
        QVERIFY(!model.data(model.IndexOf(&a, 0), Qt::DecorationRole).isNull());

        // After MoveTo succeeds, a's parent index must be that of the other folder.
        QVERIFY(tree.MoveTo(a, &other, data::AttachMode::AddChildLast));
        QCOMPARE(model.parent(model.IndexOf(&a)), model.IndexOf(&other));
        // Inserting before the folder adds a third top-level row, and deleting the other folder
        // together with a leaves two rows.
        tree.Insert(&folder, data::AttachMode::InsertBefore);
        QCOMPARE(model.rowCount(), 3);
        tree.Delete(other);
        QCOMPARE(model.rowCount(), 2);

        // Edits go through the tree's rules: a group that is not one of the
        // known texts becomes "Нет".
        data::Node &b = *folder.FirstChild();
        // setData reports success even when the tree replaces the group with "Нет".
        QVERIFY(model.setData(model.IndexOf(&b, 1), QStringLiteral("VI")));
        QCOMPARE(b.Person().Group, W("Нет"));
        QVERIFY(model.setData(model.IndexOf(&b, 0), QStringLiteral("Сидоров С.С.")));
        QCOMPARE(b.Person().Name, W("Сидоров С.С."));
        {
            // Clear runs inside a Reset guard, and once the guard's scope ends the model must show
            // no rows.
            data::Tree::Reset reset(tree);
            tree.Clear();
        }
        QCOMPARE(model.rowCount(), 0);
    }

    // Expanding and selecting in the view set the node flags. DeselectAndCollapse clears both
    // flags in the view, and flags set inside a Reset reach the view when the guard ends.
    void viewAndNodeStatesFollowEachOther() {
        data::Tree tree(data::TreeKind::Persons);
        TreeModel model(tree);
        TreeView view;
        TreeViewBinding binding(view, model);
        data::Node &folder = AddFolder(tree, nullptr, "Цех");
        data::Node &person = AddPerson(tree, &folder, "Иванов И.И.", "IV");

        view.expand(model.IndexOf(&folder));
        QVERIFY(folder.Expanded());
        view.selectionModel()->select(model.IndexOf(&person),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(person.Selected());

        // States set on the nodes (as by a load or a command) reach the view.
        tree.DeselectAndCollapse();
        QVERIFY(!view.isExpanded(model.IndexOf(&folder)));
        QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
        {
            data::Tree::Reset reset(tree);
            folder.SetExpanded(true);
            folder.SetSelected(true);
        }
        QVERIFY(view.isExpanded(model.IndexOf(&folder)));
        QVERIFY(view.selectionModel()->isSelected(model.IndexOf(&folder)));

        // Setting the focused node through the binding does not select it.
        binding.SetFocusedNode(&person);
        QCOMPARE(binding.FocusedNode(), &person);
        QVERIFY(!person.Selected());
    }

    // The focused node is the user's: a click or a key sets it; the focus
    // coming into the view (as when a box or a popup closes), where Qt makes
    // its first row current, does not.
    void onlyTheUserMovesTheFocusedNode() {
        data::Tree tree(data::TreeKind::Persons);
        TreeModel model(tree);
        TreeView view;
        TreeViewBinding binding(view, model);
        data::Node &first = AddPerson(tree, nullptr, "Иванов И.И.", "IV");
        data::Node &second = AddPerson(tree, nullptr, "Петров П.П.", "III");
        QWidget elsewhere;
        view.resize(300, 200);
        view.show();
        elsewhere.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));

        // Focus given by code leaves no current row and no focused node.
        view.setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(view.hasFocus());
        QCOMPARE(binding.FocusedNode(), nullptr);
        QVERIFY(!view.currentIndex().isValid());

        // Down from no current row goes to the first row, and that makes it the focused node.
        QTest::keyClick(&view, Qt::Key_Down);  // from no row to the first
        QCOMPARE(binding.FocusedNode(), &first);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(model.IndexOf(&second)).center());
        QCOMPARE(binding.FocusedNode(), &second);

        // Deleting the focused node clears both the focused node and the view's current index.
        tree.Delete(second);
        QCOMPARE(binding.FocusedNode(), nullptr);
        QVERIFY(!view.currentIndex().isValid());
        // Switching to another window and back brings the focus in again; QTRY waits because focus
        // arrives through events, and still no row may become current.
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTRY_VERIFY(view.hasFocus());
        QCOMPARE(binding.FocusedNode(), nullptr);
        QVERIFY(!view.currentIndex().isValid());
    }

    // The first click makes the node focused, and the second click on the focused node starts an
    // edit only after a pause. Return commits the edited text to the node's name.
    void clickOnTheFocusedNodeEditsItAfterAPause() {
        data::Tree tree(data::TreeKind::Objects);
        TreeModel model(tree);
        TreeView view;
        TreeViewBinding binding(view, model);
        data::Node &node = tree.Add();
        node.Object().Name = W("ТП-10");
        node.Object().Kind = data::nkObject;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QPoint centre = view.visualRect(model.IndexOf(&node)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
        const auto editor = [&view] { return view.viewport()->findChild<QLineEdit *>(); };
        QVERIFY(editor() == nullptr);  // not at once
        QTRY_VERIFY(editor() != nullptr && editor()->isVisible());
        editor()->setText(QStringLiteral("ТП-11"));
        QTest::keyClick(editor(), Qt::Key_Return);
        QTRY_COMPARE(node.Object().Name, W("ТП-11"));
    }
};

QTEST_MAIN(TreeModelTest)
#include "tree_model_test.moc"
