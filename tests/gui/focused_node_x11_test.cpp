// The trees' focused node stays the user's on a real X server with a window
// manager (run_on_xvfb.sh --wm openbox): the real question box of a delete,
// answered with the mouse or the keys, and the role popup take the focus
// from the tree and give it back, and no command then acts on a node the
// user did not pick. Each case ends with the program's own close, and the
// file it saved is read back.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "core/format/tree_file.h"
#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"
#include "working_folder.h"

namespace {

QString Q(std::string_view cp1251) {
    return QString::fromStdString(text::Cp1251ToUtf8(std::string(cp1251)));
}
std::string W(const QString &text) {
    return text::Utf8ToCp1251(text.toStdString());
}

// One tree in depth-first order: a node is "name" at a level (0 for the top);
// "/" ending a name marks a folder.
struct Row {
    int level;
    const char *name;
};

// The same shape for both trees: first, middle and last nodes, with and
// without children.
const Row kPersons[] = {
    {0, "Участок А/"},    {1, "Иванов П.П."}, {1, "Петров С.С."},
    {1, "Сидоров К.К."},  {0, "Участок Б/"},  {1, "Волков В.В."},
    {0, "Одинокий Е.Е."}, {0, "Участок В/"},  {1, "Кузнецов К.К."},
};
const Row kObjects[] = {
    {0, "ПС-110/"}, {1, "Ячейка 6"}, {1, "Ячейка 7"}, {1, "Ячейка 8"}, {0, "РУ-0,4 кВ/"},
    {1, "Щит 1"},   {0, "ТП-5"},     {0, "ТП-7/"},    {1, "Ввод"},
};

bool IsFolder(const char *name) {
    return std::string_view(name).ends_with('/');
}
QString NameOf(const char *name) {
    QString text = QString::fromUtf8(name);
    if (text.endsWith('/'))
        text.chop(1);
    return text;
}

void Build(data::Tree &tree, const Row *rows, std::size_t count, bool persons) {
    std::vector<data::Node *> parents;
    for (std::size_t i = 0; i < count; ++i) {
        const Row &row = rows[i];
        parents.resize(static_cast<std::size_t>(row.level));
        data::Node &node = tree.Add(parents.empty() ? nullptr : parents.back());
        const std::string name = W(NameOf(row.name));
        if (persons) {
            data::TPersonNodeData &r = node.Person();
            if (IsFolder(row.name)) {
                r.FolderName = name;
            } else {
                r.Name = name;
                r.Group = "IV";
                r.Info1 = W(QStringLiteral("мастер %1").arg(i));
                r.Kind = data::nkPerson;
            }
        } else {
            data::TObjectNodeData &r = node.Object();
            if (IsFolder(row.name)) {
                r.FolderName = name;
                r.Kind = data::nkPathFolder;
            } else {
                r.Name = name;
                r.Kind = data::nkObject;
                r.Measures = W(QStringLiteral("&Ввод %1@Отключить QF%1").arg(i));
                r.Instructions = W(QStringLiteral("указание %1").arg(i));
            }
        }
        node.SetExpanded(true);
        parents.push_back(&node);
    }
}

// Every node, a line each: its level and its whole record.
QStringList Listing(const data::Tree &tree) {
    QStringList lines;
    for (const data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n)) {
        QStringList fields{QString::number(n->Level())};
        if (n->Type() == data::RecordType::Person) {
            const data::TPersonNodeData &r = n->Person();
            for (std::string_view text :
                 {std::string_view(r.FolderName), std::string_view(r.Name),
                  std::string_view(r.Group), r.Info1.View(), r.Info2.View(), r.Info3.View(),
                  r.Info4.View(), r.Info5.View(), r.Spare6.View(), r.Spare7.View()})
                fields << Q(text);
            fields << QString::number(r.Kind);
        } else {
            const data::TObjectNodeData &r = n->Object();
            for (std::string_view text :
                 {std::string_view(r.FolderName), std::string_view(r.Name), r.Measures.View(),
                  r.Instructions.View(), r.Spare3.View()})
                fields << Q(text);
            fields << QString::number(r.Kind);
        }
        lines << fields.join('|');
    }
    return lines;
}

data::Node *Find(const data::Tree &tree, const QString &name) {
    for (data::Node *n = tree.First(); n != nullptr; n = data::Tree::Next(*n)) {
        const std::string text =
            n->Type() == data::RecordType::Person
                ? std::string(n->Person().FolderName.empty() ? n->Person().Name
                                                             : n->Person().FolderName)
                : (n->Object().FolderName.empty() ? n->Object().Name : n->Object().FolderName);
        if (Q(text) == name)
            return n;
    }
    return nullptr;
}

enum class Answer { Mouse, Keys };

// Answers "Да" to the next question box once it is the active window, as
// the user does: a click on the button, or its key (Alt and the underlined
// letter). A box still open a while after the answer is cancelled, and the
// test fails.
class YesAnswerer : public QObject {
  public:
    explicit YesAnswerer(Answer how) : how_(how) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(50);
    }
    bool answered = false;
    bool stuck = false;

  private:
    void Tick() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || !box->isActiveWindow())
            return;
        if (answered) {
            if (++ticksAfter_ > 40) {  // two seconds
                stuck = true;
                box->button(QMessageBox::Cancel)->click();
            }
            return;
        }
        answered = true;
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        if (how_ == Answer::Mouse)
            QTest::mouseClick(yes, Qt::LeftButton);
        else
            QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(QChar(u'Д').unicode()),
                                QStringLiteral("д"), Qt::AltModifier);
    }

    Answer how_;
    QTimer timer_;
    int ticksAfter_ = 0;
};

// Clicks the item of a popup menu once the menu is up.
void ClickMenuItemWhenShown(QMenu &menu, const QString &text) {
    auto *timer = new QTimer(&menu);
    QObject::connect(timer, &QTimer::timeout, &menu, [&menu, text, timer] {
        if (!menu.isVisible())
            return;
        for (QAction *action : menu.actions()) {
            if (action->text().remove('&') == text) {
                timer->stop();
                timer->deleteLater();
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
    });
    timer->start(50);
}

}  // namespace

class FocusedNodeX11Test : public QObject {
    Q_OBJECT

    // The tree's rows, the file they are saved in and the controls that
    // act on the tree.
    struct Side {
        bool persons;
        const Row *rows;
        std::size_t count;
        data::DatabaseFile file;
    };
    static Side PersonsSide() {
        return {true, kPersons, std::size(kPersons), data::DatabaseFile::Persons};
    }
    static Side ObjectsSide() {
        return {false, kObjects, std::size(kObjects), data::DatabaseFile::Objects};
    }

    static QTreeView *ViewOf(TForm1 &form, const Side &side) {
        return side.persons ? Widgets(form).VT : Widgets(form).VT1;
    }

    // Starts the program on the side's tree, saved in its file; the window
    // is active and shows every row.
    static std::unique_ptr<TForm1> Start(const Side &side) {
        data::Tree tree(side.persons ? data::TreeKind::Persons : data::TreeKind::Objects);
        Build(tree, side.rows, side.count, side.persons);
        if (!data::SaveTreeFile(tree, data::PathOf(side.file)).Ok())
            return nullptr;
        auto form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        return form;
    }

    static QPoint PointOf(TForm1 &form, const Side &side, const data::Node &node) {
        QTreeView *view = ViewOf(form, side);
        const TreeModel &model =
            side.persons ? form.PersonsView().Model() : form.ObjectsView().Model();
        const QModelIndex index = model.IndexOf(&node);
        view->scrollTo(index);
        const QRect rect = view->visualRect(index);
        return {rect.left() + 30, rect.center().y()};
    }

    // The nodes of the file the program saved.
    static QStringList Saved(const Side &side) {
        data::Tree tree(side.persons ? data::TreeKind::Persons : data::TreeKind::Objects);
        if (!data::LoadTreeFile(tree, data::PathOf(side.file)).Ok())
            return {QStringLiteral("not loaded")};
        return Listing(tree);
    }

    // The rows as they went in, without the named node and its subtree.
    static QStringList Expected(const Side &side, const QString &deleted) {
        data::Tree tree(side.persons ? data::TreeKind::Persons : data::TreeKind::Objects);
        Build(tree, side.rows, side.count, side.persons);
        if (data::Node *node = Find(tree, deleted))
            tree.Delete(*node);
        return Listing(tree);
    }

    static void AddRows() {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("persons");
        for (const bool persons : {true, false}) {
            const Side side = persons ? PersonsSide() : ObjectsSide();
            for (std::size_t i = 0; i < side.count; ++i) {
                const QString name = NameOf(side.rows[i].name);
                for (const Answer answer : {Answer::Mouse, Answer::Keys}) {
                    const QString row = QStringLiteral("%1, %2, %3")
                                            .arg(persons ? "persons" : "objects", name,
                                                 answer == Answer::Mouse ? "mouse" : "keys");
                    QTest::newRow(qPrintable(row)) << name << int(answer) << persons;
                }
            }
        }
    }

  private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb") ||
            qEnvironmentVariable("PERMIT_TEST_WM").isEmpty()) {
            QSKIP("needs an X server with a window manager");
        }
        InstallButtonCaptions(*qApp);
    }

    // Click a node, delete it with "Да", then "Сохранить изменения", add a
    // node and close: the file holds every other node as it was, and the
    // new node last at the top level, where the user sees it.
    void aDeleteLeavesNoFocusedNode_data() { AddRows(); }
    void aDeleteLeavesNoFocusedNode() {
        QFETCH(QString, deleted);
        QFETCH(int, answer);
        QFETCH(bool, persons);
        const Side side = persons ? PersonsSide() : ObjectsSide();
        WorkingFolder folder(WorkingFolder::WithBase);
        std::unique_ptr<TForm1> form = Start(side);
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TreeViewBinding &binding = persons ? form->PersonsView() : form->ObjectsView();
        QTreeView *view = ViewOf(*form, side);

        data::Node *node = Find(binding.Model().Tree(), deleted);
        QVERIFY(node != nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, PointOf(*form, side, *node));
        QCOMPARE(binding.FocusedNode(), node);
        QVERIFY(view->hasFocus());
        const QString shown = persons ? Widgets(*form).NameEL->text() : Widgets(*form).Box->text();
        QCOMPARE(shown, deleted);

        {
            YesAnswerer yes(static_cast<Answer>(answer));
            QTest::mouseClick(persons ? Widgets(*form).SpeedButton4 : Widgets(*form).SpeedButton7,
                              Qt::LeftButton);
            QVERIFY(yes.answered);
            QVERIFY(!yes.stuck);
        }
        QVERIFY(Find(binding.Model().Tree(), deleted) == nullptr);
        // The box has given the focus back to the tree.
        QTRY_VERIFY(form->isActiveWindow());
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(binding.FocusedNode(), nullptr);
        QVERIFY(!view->currentIndex().isValid());

        QTest::mouseClick(persons ? Widgets(*form).CeepChange : Widgets(*form).SpeedButton2,
                          Qt::LeftButton);
        QTest::mouseClick(persons ? Widgets(*form).SpeedButton3 : Widgets(*form).SpeedButton6,
                          Qt::LeftButton);
        form->close();
        QVERIFY(!form->isVisible());

        QStringList saved = Saved(side);
        QVERIFY(!saved.isEmpty());
        const QString added = saved.takeLast();
        QVERIFY2(added.startsWith("0||" + deleted + "|"), qPrintable(added));
        QCOMPARE(saved, Expected(side, deleted));
    }

    // A role from the popup of a person, with no node focused, then
    // "Сохранить изменения" and close: every node as it was.
    void aRoleFromThePopupLeavesTheFocusAlone() {
        const Side side = PersonsSide();
        WorkingFolder folder(WorkingFolder::WithBase);
        std::unique_ptr<TForm1> form = Start(side);
        QVERIFY(form != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const QString person = QStringLiteral("Петров С.С.");
        data::Node *node = Find(form->Databases().VT, person);
        QVERIFY(node != nullptr);

        ClickMenuItemWhenShown(*Widgets(*form).SelectF, QStringLiteral("Руководитель"));
        QTest::mouseClick(Widgets(*form).VT->viewport(), Qt::RightButton, {},
                          PointOf(*form, side, *node));
        QTRY_COMPARE(Widgets(*form).RUC->currentText(), person);
        QTRY_VERIFY(!Widgets(*form).SelectF->isVisible());
        QTRY_VERIFY(Widgets(*form).VT->hasFocus());
        QCOMPARE(form->PersonsView().FocusedNode(), nullptr);

        QTest::mouseClick(Widgets(*form).CeepChange, Qt::LeftButton);
        form->close();
        QVERIFY(!form->isVisible());
        QCOMPARE(Saved(side), Expected(side, QString()));
    }
};

QTEST_MAIN(FocusedNodeX11Test)
#include "focused_node_x11_test.moc"
