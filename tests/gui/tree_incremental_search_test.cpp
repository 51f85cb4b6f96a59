/*
 * Tests typing into a TreeView: the typed text jumps to the first node whose name begins with it,
 * selects only that node and opens its collapsed parents. A pause longer than the keyboard input
 * interval starts a new search. init gives each test a cleared persons tree, a new model and view,
 * and a TreeViewBinding that passes node states to the view.
 */
#include <QtTest>

#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "gui/trees/tree_incremental_search.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view.h"
#include "gui/trees/tree_view_binding.h"

namespace {

// The name is converted from the UTF-8 literal with Utf8ToCp1251 before it is stored, and the kind
// is set to a person.
data::Node &AddPerson(data::Tree &tree, data::Node *parent, const char *name) {
    data::Node &node = tree.Add(parent);
    node.Person().Name = text::Utf8ToCp1251(name);
    node.Person().Kind = data::nkPerson;
    return node;
}

// Each character goes out as a key click with Key_unknown and its text, so only the text reaches
// the search.
void Type(QWidget &widget, const QString &text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace

class TreeIncrementalSearchTest : public QObject {
    Q_OBJECT

    data::Tree tree_{data::TreeKind::Persons};
    // cleanup resets the view before the model, so the view never outlives the model it shows.
    std::unique_ptr<TreeModel> model_;
    std::unique_ptr<TreeView> view_;

    // Maps the view's current index back to its node.
    data::Node *Current() const { return model_->NodeOf(view_->currentIndex()); }

  private slots:
    void init() {
        tree_.Clear();
        model_ = std::make_unique<TreeModel>(tree_);
        view_ = std::make_unique<TreeView>();
        new TreeViewBinding(*view_, *model_);
    }
    void cleanup() {
        view_.reset();
        model_.reset();
    }

    void typingGoesToTheFirstMatchingNodeAndShowsIt() {
        // Иванов sits under the collapsed Петров, and Ильин is selected beforehand; StatesChanged
        // passes that flag to the view.
        data::Node &petrov = AddPerson(tree_, nullptr, "Петров П.П.");
        data::Node &ivanov = AddPerson(tree_, &petrov, "Иванов И.И.");
        data::Node &ilyin = AddPerson(tree_, nullptr, "Ильин А.А.");
        ilyin.SetSelected(true);
        tree_.StatesChanged();

        // "И" matches Иванов, which comes before Ильин in tree order, so the search opens Петров
        // and moves the selection off Ильин.
        Type(*view_, QStringLiteral("И"));
        QCOMPARE(Current(), &ivanov);
        QVERIFY(ivanov.Selected());
        QVERIFY(!ilyin.Selected());
        QVERIFY(petrov.Expanded());  // the collapsed parent opened
        QVERIFY(view_->isExpanded(model_->IndexOf(&petrov)));

        // The next letter goes on with the same search, from the first node.
        Type(*view_, QStringLiteral("л"));
        // "Ил" now matches only Ильин, and it is the single selected row.
        QCOMPARE(Current(), &ilyin);
        QCOMPARE(view_->selectionModel()->selectedRows().size(), 1);

        // No match leaves the selection alone.
        Type(*view_, QStringLiteral("z"));
        // "Илz" matches nothing, so the current node stays Ильин.
        QCOMPARE(Current(), &ilyin);
    }

    // The space bar is added to the typed text instead of acting on the selection, so "Иванов П"
    // passes over Иванов А.А.
    void aSpaceIsPartOfTheTypedName() {
        data::Node &a = AddPerson(tree_, nullptr, "Иванов А.А.");
        data::Node &p = AddPerson(tree_, nullptr, "Иванов П.П.");
        view_->show();
        Type(*view_, QStringLiteral("Иванов"));
        QCOMPARE(Current(), &a);
        QTest::keyClick(view_.get(), Qt::Key_Space, Qt::NoModifier);  // the space bar
        Type(*view_, QStringLiteral("П"));
        QCOMPARE(Current(), &p);
        QCOMPARE(view_->selectionModel()->selectedRows().size(), 1);
    }

    void aPauseStartsANewSearch() {
        AddPerson(tree_, nullptr, "Петров П.П.");
        data::Node &ilyin = AddPerson(tree_, nullptr, "Ильин А.А.");
        data::Node &pavlov = AddPerson(tree_, nullptr, "Павлов");
        Type(*view_, QStringLiteral("И"));
        QCOMPARE(Current(), &ilyin);
        // Waiting past keyboardInputInterval makes "Па" a new search instead of going on as "ИПа".
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        Type(*view_, QStringLiteral("Па"));
        QCOMPARE(Current(), &pavlov);
    }

    void aFolderFirstIsSelectedByAnyLetter() {
        data::Node &folder = tree_.Add();
        folder.Person().FolderName = text::Utf8ToCp1251("Участок");
        AddPerson(tree_, nullptr, "Иванов И.И.");
        QTest::keyClick(view_.get(), Qt::Key_Q);
        QCOMPARE(Current(), &folder);
        QVERIFY(folder.Selected());
    }

    // Ctrl+A and Alt+A are not added to the search, so no node becomes current; a plain A then
    // finds "Abc".
    void commandKeysAreNotTyped() {
        AddPerson(tree_, nullptr, "Abc");
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::ControlModifier);  // select all
        QTest::keyClick(view_.get(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(Current(), nullptr);
        QTest::keyClick(view_.get(), Qt::Key_A);
        QCOMPARE(Current(), tree_.First());
    }
};

QTEST_MAIN(TreeIncrementalSearchTest)
#include "tree_incremental_search_test.moc"
