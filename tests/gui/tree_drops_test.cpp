/*
 * Tests how the tree takes drops: whether the model accepts a drag at a given row and parent,
 * which node and attach mode a pointer position maps to, and what a drop does to the tree, its
 * selection and its expansion. Each test builds a Fixture of one tree kind and adds nodes with
 * Add. It then calls the model's canDropMimeData, the PlaceAt, Drop and AcceptsSource of Drops(),
 * or sends a drop at a viewport point through SendDrop. Outcomes are read as a Names string, in
 * which children follow their parent in parentheses, as in "F(X),C".
 */
#include <QUrl>

#include "tree_fixture.h"

using data::AttachMode;
using tree_test::Add;
using tree_test::Fixture;
using tree_test::Names;
using tree_test::NodesDrag;
using tree_test::W;

// Every slot builds its own fixtures, so no tree, view or selection carries over from one test to
// the next.
class TreeDropsTest : public QObject {
    Q_OBJECT

  private slots:
    // F is added selected, so a drag of the selected nodes must not land anywhere inside F's
    // subtree. The places on C, around C and inside C are refused, while F itself, the top level
    // and empty space accept it.
    void aDragIsRefusedBelowASelectedNode() {
        Fixture f(data::TreeKind::Persons);
        data::Node &folder = Add(f.tree, nullptr, "F", true);
        data::Node &child = Add(f.tree, &folder, "C");
        Add(f.tree, &child, "G");
        Add(f.tree, nullptr, "D");
        const auto drag = NodesDrag();
        const QModelIndex folderIndex = f.model.IndexOf(&folder);
        const QModelIndex childIndex = f.model.IndexOf(&child);
        // Row and parent follow canDropMimeData's usual meaning: row -1 with a parent is a drop
        // onto that parent, and row n is a drop before the parent's n-th child.
        struct Case {
            const char *place;
            int row;
            QModelIndex parent;
            bool accepted;
        };
        // For example, "above the child" is row 0 under F, before C and inside the selected F, so
        // it is refused. "below the last node" is row 2 under the root, after F and D, so it is
        // accepted.
        const Case cases[] = {
            {"on the child", -1, childIndex, false},
            {"above the child", 0, folderIndex, false},
            {"below the child", 1, folderIndex, false},
            {"below the grandchild", 1, childIndex, false},
            {"on the folder itself", -1, folderIndex, true},
            {"above the folder", 0, QModelIndex(), true},
            {"below the last node", 2, QModelIndex(), true},
            {"empty space", -1, QModelIndex(), true},
        };
        for (const Case &c : cases) {
            // Column 0 is passed for every case, and the place name is printed if the answer
            // differs.
            QVERIFY2(f.model.canDropMimeData(drag.get(), Qt::MoveAction, c.row, 0, c.parent) ==
                         c.accepted,
                     c.place);
        }
        // The same through the view: text held over the child is refused.
        f.Refresh();
        f.view.expand(folderIndex);
        QMimeData text;
        text.setText(QStringLiteral("T"));
        // The centre of C's row is a drop onto a node under the selected F, and that is refused
        // even for plain text.
        QCOMPARE(f.SendDrop(text, f.Centre(child)), Qt::IgnoreAction);
        // The centre of F's row means AddChildLast, so T becomes F's last child after C.
        QCOMPARE(f.SendDrop(text, f.Centre(folder)), Qt::CopyAction);
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("F(C(G),T),D"));

        // QMimeData::setHtml sets only the text/html format, which the model does not take, so
        // even a copy onto empty space is refused.
        QMimeData html;
        html.setHtml(QStringLiteral("<b>x</b>"));
        QVERIFY(!f.model.canDropMimeData(&html, Qt::CopyAction, -1, -1, QModelIndex()));
    }

    // PlaceAt turns a viewport point into a target and a mode. The top edge of a row inserts
    // before it, the centre adds a last child, and the bottom edge inserts after it. A point near
    // the viewport's bottom, past every row, gives no target and NoWhere.
    void theDropPlaceFollowsThePointer() {
        Fixture f(data::TreeKind::Objects);
        data::Node &a = Add(f.tree, nullptr, "A");
        Add(f.tree, nullptr, "B");
        const QRect row = f.view.visualRect(f.model.IndexOf(&a));
        struct Case {
            QPoint position;
            data::Node *target;
            AttachMode mode;
        };
        const Case cases[] = {
            {QPoint(row.center().x(), row.top()), &a, AttachMode::InsertBefore},
            {row.center(), &a, AttachMode::AddChildLast},
            {QPoint(row.center().x(), row.bottom()), &a, AttachMode::InsertAfter},
            {QPoint(row.center().x(), f.view.viewport()->height() - 2), nullptr,
             AttachMode::NoWhere},
        };
        for (const Case &c : cases) {
            const TreeViewDrops::Place place = f.Drops().PlaceAt(c.position);
            QCOMPARE(place.target, c.target);
            QCOMPARE(place.mode, c.mode);
        }
    }

    // Drop is called directly with the keys, the actions the source allows and a Place. Ctrl
    // copies and every other case shown moves. For example, Ctrl onto F copies the selected A and
    // B as F's last children and keeps the originals, so four rows end up selected. Without keys,
    // A and B moved after C come out reversed as C,B,A.
    void dragsInsideTheTreeCopyOrMoveTheSelectedNodes() {
        struct Case {
            const char *name;
            Qt::KeyboardModifiers keys;
            AttachMode mode;
            const char *target;
            QString expected;
            int selected;
        };
        const Case cases[] = {
            {"Ctrl onto a folder copies", Qt::ControlModifier, AttachMode::AddChildLast, "F",
             "F(X,A,B),A,B,C", 4},
            {"no keys below a node moves, reversed", Qt::NoModifier, AttachMode::InsertAfter, "C",
             "F(X),C,B,A", 2},
            {"Shift above a node moves", Qt::ShiftModifier, AttachMode::InsertBefore, "X",
             "F(A,B,X),C", 2},
            {"Alt is not seen: a move", Qt::AltModifier, AttachMode::AddChildLast, "C",
             "F(X),C(A,B)", 2},
            {"nowhere changes nothing", Qt::NoModifier, AttachMode::NoWhere, nullptr, "F(X),A,B,C",
             2},
        };
        // A fresh fixture per case makes each case start from F(X),A,B,C with A and B selected.
        for (const Case &c : cases) {
            Fixture f(data::TreeKind::Persons);
            data::Node &folder = Add(f.tree, nullptr, "F");
            data::Node &x = Add(f.tree, &folder, "X");
            Add(f.tree, nullptr, "A", true);
            Add(f.tree, nullptr, "B", true);
            data::Node &last = Add(f.tree, nullptr, "C");
            f.Refresh();
            data::Node *target = nullptr;
            // The letter picks the target node: F is the folder, X its child, and any other letter
            // is C.
            if (c.target != nullptr)
                target = *c.target == 'F' ? &folder : *c.target == 'X' ? &x : &last;
            const auto drag = NodesDrag();
            // Both actions are offered, so only the modifier keys choose between copy and move.
            f.Drops().Drop(*drag, &f.view, c.keys, Qt::CopyAction | Qt::MoveAction,
                           {target, c.mode});
            // On a failure the message shows the case name and the names actually found.
            QVERIFY2(Names(f.tree.Root()) == c.expected,
                     qPrintable(QString(c.name) + ": " + Names(f.tree.Root())));
            // Copies and moved nodes alike are selected, in the view too.
            QCOMPARE(f.view.selectionModel()->selectedRows().size(), c.selected);
            // Walking every node with First and Next counts the Selected flags, which must agree
            // with the rows selected in the view.
            int selectedNodes = 0;
            for (data::Node *n = f.tree.First(); n != nullptr; n = data::Tree::Next(*n))
                selectedNodes += n->Selected() ? 1 : 0;
            QCOMPARE(selectedNodes, c.selected);
        }
    }

    // The persons tree opens the node something is dropped on, so that the
    // nodes that arrived can be seen; the objects tree does not.
    void aDropOpensTheTargetInThePersonsTreeOnly() {
        // Each kind is run once with dropped text and once with a node drag, so the opening is
        // shown not to depend on the kind of payload.
        struct Case {
            const char *name;
            data::TreeKind kind;
            bool text;  // text from another program, else nodes dragged in the tree
            bool opens;
        };
        const Case cases[] = {
            {"persons, nodes", data::TreeKind::Persons, false, true},
            {"persons, text", data::TreeKind::Persons, true, true},
            {"objects, nodes", data::TreeKind::Objects, false, false},
            {"objects, text", data::TreeKind::Objects, true, false},
        };
        for (const Case &c : cases) {
            Fixture f(c.kind);
            data::Node &target = Add(f.tree, nullptr, "F");
            Add(f.tree, &target, "X");
            Add(f.tree, nullptr, "A", true);
            f.Refresh();
            // F starts collapsed, so any expansion seen afterwards comes from the drop.
            QVERIFY(!f.view.isExpanded(f.model.IndexOf(&target)));
            // Both paths add a last child to F: SendDrop at F's centre for text, and Drop with
            // AddChildLast for the selected A.
            if (c.text) {
                QMimeData line;
                line.setText(QStringLiteral("Б"));
                QCOMPARE(f.SendDrop(line, f.Centre(target)), Qt::CopyAction);
            } else {
                const auto drag = NodesDrag();
                f.Drops().Drop(*drag, &f.view, Qt::NoModifier, Qt::MoveAction,
                               {&target, AttachMode::AddChildLast});
            }
            // F now holds X plus one new node, either the moved A or the node made from the text.
            QCOMPARE(target.ChildCount(), 2u);
            // The state is checked on the node's own flag and in the view, since the binding must
            // carry it both ways.
            QVERIFY2(target.Expanded() == c.opens, c.name);
            QVERIFY2(f.view.isExpanded(f.model.IndexOf(&target)) == c.opens, c.name);
        }
    }

    // A is selected, so this is a drop of A onto itself as its own child. It is answered with
    // IgnoreAction and the tree keeps A(X).
    void droppingANodeOntoItselfChangesNothing() {
        Fixture f(data::TreeKind::Objects);
        data::Node &a = Add(f.tree, nullptr, "A", true);
        Add(f.tree, &a, "X");
        f.Refresh();
        const auto drag = NodesDrag();
        QCOMPARE(f.Drops().Drop(*drag, &f.view, Qt::NoModifier, Qt::MoveAction,
                                {&a, AttachMode::AddChildLast}),
                 Qt::IgnoreAction);
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("A(X)"));
    }

    // AcceptsSource refuses a drag that started in another tree's view. It accepts this tree's own
    // view, and a null source, as for a drag from outside the program.
    void aDragFromTheOtherTreeIsRefused() {
        Fixture persons(data::TreeKind::Persons);
        Fixture objects(data::TreeKind::Objects);
        Add(persons.tree, nullptr, "P", true);
        data::Node &object = Add(objects.tree, nullptr, "O", true);
        QVERIFY(!objects.Drops().AcceptsSource(&persons.view));
        QVERIFY(objects.Drops().AcceptsSource(&objects.view));
        QVERIFY(objects.Drops().AcceptsSource(nullptr));
        const auto drag = NodesDrag();
        // Even when Drop is called directly, naming persons.view as the source makes it refuse,
        // and neither tree changes.
        QCOMPARE(objects.Drops().Drop(*drag, &persons.view, Qt::NoModifier, Qt::CopyAction,
                                      {&object, AttachMode::InsertAfter}),
                 Qt::IgnoreAction);
        QCOMPARE(Names(objects.tree.Root()), QStringLiteral("O"));
        QCOMPARE(Names(persons.tree.Root()), QStringLiteral("P"));
    }

    // Dropped text is split at CRLF line ends into one node per line. The trailing line end adds
    // no empty node, and in the objects tree the new nodes are folders, added as A's last
    // children.
    void droppedTextBecomesNodes() {
        Fixture f(data::TreeKind::Objects);
        data::Node &a = Add(f.tree, nullptr, "A");
        Add(f.tree, nullptr, "Z");
        QMimeData lines;
        lines.setText(QStringLiteral("ТП-1\r\nТП-2\r\nТП-3\r\n"));
        QCOMPARE(f.SendDrop(lines, f.Centre(a)), Qt::CopyAction);
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("A(ТП-1,ТП-2,ТП-3),Z"));
        QCOMPARE(a.FirstChild()->Object().Kind, data::nkFolder);

        // A source that offers only a move is told of a move.
        QMimeData one;
        one.setText(QStringLiteral("B"));
        const QRect row = f.view.visualRect(f.model.IndexOf(&a));
        // The top edge of A's row means InsertBefore, so B becomes the first top-level node. With
        // only a move on offer, MoveAction is returned.
        QCOMPARE(f.SendDrop(one, QPoint(row.center().x(), row.top()), Qt::MoveAction),
                 Qt::MoveAction);
        QCOMPARE(Names(f.tree.Root()), QStringLiteral("B,A(ТП-1,ТП-2,ТП-3),Z"));

        // Onto empty space nothing is inserted, and the source keeps its text.
        QCOMPARE(f.SendDrop(one, QPoint(5, f.view.viewport()->height() - 2), Qt::MoveAction),
                 Qt::IgnoreAction);
        // The six nodes are A, its three children, Z and B; the drop onto empty space added none.
        QCOMPARE(f.tree.Count(), 6u);
    }

    // The folder is made with a bare tree.Add and a FolderName. The line holds a name and, after a
    // tab, III; the dropped line must give the folder two children with the names and groups
    // checked below.
    void aNameAndGroupLineOnThePersonsTree() {
        Fixture f(data::TreeKind::Persons);
        data::Node &folder = f.tree.Add();
        folder.Person().FolderName = W("Цех");
        QMimeData line;
        line.setText(QStringLiteral("Иванов И.И.\tIII"));
        // Only the effect on the tree is checked here, not the action returned.
        f.SendDrop(line, f.Centre(folder));
        QCOMPARE(folder.ChildCount(), 2u);
        QCOMPARE(folder.Child(0)->Person().Name, W("Иванов И.И."));
        QCOMPARE(folder.Child(0)->Person().Group, std::string("I"));
        QCOMPARE(folder.Child(1)->Person().Name, std::string("III"));
        QCOMPARE(folder.Child(1)->Person().Group, std::string());
        // The view shows the new nodes.
        QCOMPARE(f.model.rowCount(f.model.IndexOf(&folder)), 2);
    }

    // When URLs and text both come in one drop, the format set first decides. With the URLs first,
    // the drop is handled as files and adds nothing, so the count stays 1. With the text first, B
    // is added and the count is 2.
    void theFirstKnownFormatDecides() {
        struct Case {
            const char *name;
            bool urlsFirst;
            std::size_t nodes;
        };
        const Case cases[] = {{"files first", true, 1}, {"text first", false, 2}};
        for (const Case &c : cases) {
            Fixture f(data::TreeKind::Objects);
            data::Node &a = Add(f.tree, nullptr, "A");
            QMimeData data;
            if (c.urlsFirst)
                data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt"))});
            data.setText(QStringLiteral("B"));
            if (!c.urlsFirst)
                data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt"))});
            f.SendDrop(data, f.Centre(a));
            QVERIFY2(f.tree.Count() == c.nodes, c.name);
        }
        Fixture f(data::TreeKind::Objects);
        data::Node &a = Add(f.tree, nullptr, "A");
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.txt"))});
        // URLs alone add no node and the drop is ignored.
        QCOMPARE(f.SendDrop(files, f.Centre(a)), Qt::IgnoreAction);
        // Nodes dragged from another program's tree carry nothing.
        QCOMPARE(f.SendDrop(*NodesDrag(), f.Centre(a)), Qt::IgnoreAction);
        // Of all these drops none added a node, so only A is left.
        QCOMPARE(f.tree.Count(), 1u);
    }
};

QTEST_MAIN(TreeDropsTest)
#include "tree_drops_test.moc"
