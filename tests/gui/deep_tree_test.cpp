#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "core/format/database.h"
#include "core/format/tree_file.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_view_binding.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

constexpr int kDepth = 30000;

std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One chain of nested persons, every one expanded, as a file holds it.
void WriteChain(const std::filesystem::path &file) {
    data::Tree tree(data::TreeKind::Persons);
    data::Node *parent = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        data::Node &node = tree.Add(parent);
        node.Person().Name = "P" + std::to_string(i);
        node.Person().Kind = data::nkPerson;
        node.SetExpanded(i + 1 < kDepth);
        parent = &node;
    }
    QVERIFY(data::SaveTreeFile(tree, file).Ok());
}

// The deepest level the view shows expanded (0 for a top-level row).
int DeepestExpandedLevel(QTreeView &view) {
    int deepest = -1;
    QModelIndex index = view.model()->index(0, 0);
    for (int level = 0; index.isValid() && view.isExpanded(index); ++level) {
        deepest = level;
        index = view.model()->index(0, 0, index);
    }
    return deepest;
}

// The index of the first chain's node at a level.
QModelIndex AtLevel(QAbstractItemModel &model, int level, QModelIndex top = {}) {
    QModelIndex index = model.index(0, 0, top);
    for (int i = 0; i < level; ++i)
        index = model.index(0, 0, index);
    return index;
}

}  // namespace

class DeepTreeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;

  private slots:
    void init() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanup() { folder_.reset(); }

    // The program starts on such a file, shows what it can, says so naming
    // the file, and keeps the file.
    void startsOnAChainOfNestedPersonsAndKeepsTheFile() {
        WriteChain("base/ol.bdl");
        const std::string original = Bytes("base/ol.bdl");
        MessageAnswers catcher;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].contains(QStringLiteral("ol.bdl")));
        QVERIFY(catcher.texts[0].contains(
            QStringLiteral("глубже %1 уровней").arg(TreeViewBinding::kMaxExpandedLevel)));
        QCOMPARE(form.Databases().VT.Count(), static_cast<std::size_t>(kDepth));
        QCOMPARE(DeepestExpandedLevel(*Widgets(form).VT), TreeViewBinding::kMaxExpandedLevel);

        // The hidden button saves without collapsing: the same bytes.
        Widgets(form).SaveVT->click();
        QVERIFY(Bytes("base/ol.bdl") == original);

        // Expanding a deeper node, by hand or with "*", is taken back and
        // leaves the node as the file has it.
        QAbstractItemModel &model = *Widgets(form).VT->model();
        const QModelIndex deep = AtLevel(model, TreeViewBinding::kMaxExpandedLevel + 1);
        data::Node *deepNode = static_cast<data::Node *>(deep.internalPointer());
        QVERIFY(deepNode->Expanded());
        Widgets(form).VT->expand(deep);
        QVERIFY(!Widgets(form).VT->isExpanded(deep));
        QVERIFY(deepNode->Expanded());
        Widgets(form).VT->setCurrentIndex(model.index(0, 0));
        QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
        QCoreApplication::sendEvent(Widgets(form).VT, &star);
        QCoreApplication::processEvents();
        QCOMPARE(DeepestExpandedLevel(*Widgets(form).VT), TreeViewBinding::kMaxExpandedLevel);
        Widgets(form).VT->scrollTo(AtLevel(model, kDepth - 1));
        QCoreApplication::processEvents();
        QCOMPARE(DeepestExpandedLevel(*Widgets(form).VT), TreeViewBinding::kMaxExpandedLevel);
        // A reload says it again.
        Widgets(form).MenuItem13->trigger();
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY(catcher.texts[1].contains(QStringLiteral("ol.bdl")));
        QCOMPARE(DeepestExpandedLevel(*Widgets(form).VT), TreeViewBinding::kMaxExpandedLevel);
        QVERIFY(form.close());
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok());
        QCOMPARE(db.VT.Count(), static_cast<std::size_t>(kDepth));
        QCOMPARE(catcher.texts.size(), 2);
    }

    // "Присоединить" of such a file keeps the running program and its entries.
    void mergingAChainOfNestedPersons() {
        WriteChain("chain.bdl");
        MessageAnswers catcher;
        TForm1 form;
        form.SetFileAsker([this](TForm1::FileQuestion, const QString &) {
            return folder_->FilePath(QStringLiteral("chain.bdl"));
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Widgets(form).Organisation->setText(QStringLiteral("Введено"));
        const std::size_t before = form.Databases().VT.Count();
        Widgets(form).MenuItem5->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(form.Databases().VT.Count(), before + 1 + kDepth);
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].contains(QStringLiteral("chain.bdl")));
        QCOMPARE(Widgets(form).Organisation->text(), QStringLiteral("Введено"));
        // The copies keep their selection where the view can show it.
        const data::Node *merged = form.Databases().VT.Root().LastChild();
        int level = 1;
        for (const data::Node *n = merged->FirstChild(); n != nullptr; n = n->FirstChild(), ++level)
            QCOMPARE(n->Selected(), level <= TreeViewBinding::kMaxExpandedLevel + 1);
        QVERIFY(form.close());
    }
};

QTEST_MAIN(DeepTreeTest)
#include "deep_tree_test.moc"
