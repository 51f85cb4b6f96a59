// The proportional layout of the main window: the trees take 0.31 of the
// width on the right, the permit form the rest; both grids stretch.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/rounding.h"

namespace {

// Sets each widget's geometry by hand from the window's current size: the persons and objects
// trees with their button strips down the right edge, then the permit form to their left, filled
// top to bottom by advancing a y cursor in fixed row steps. Row places one line of widgets left to
// right. The brigade and measures grids split whatever height the fixed rows leave, so they alone
// grow vertically.
constexpr int kMargin = 4;
constexpr int kRow = 22;    // height of an edit or a button row
constexpr int kLabel = 16;  // height of a label row
constexpr int kStep = kRow + 4;

// Places widgets of one row from left to right; a width of 0 takes what is
// left of the row.
class Row {
  public:
    // x_ is the next free position and moves right with each Put; right_ is read only when a width
    // of 0 asks for the rest of the row.
    Row(int left, int right, int y, int height = kRow)
        : x_(left), right_(right), y_(y), height_(height) {}

    // A width of -1 takes the widget's preferred width.
    Row &Put(QWidget *widget, int width, int gap = 3) {
        // The -1 case is checked before the 0 case, so a widget whose preferred width is 0 ends up
        // taking the rest of the row.
        if (width < 0)
            width = widget->sizeHint().width();
        if (width == 0)
            width = right_ - x_;
        widget->setGeometry(x_, y_, width, height_);
        x_ += width + gap;
        return *this;
    }

  private:
    int x_, right_, y_, height_;
};

}  // namespace

// Recomputes every position from width() and height() alone; the persons tree is placed first
// because the objects tree, the role column and the centred captions read its geometry back.
void TForm1::FormResize() {
    const PermitFields &permit = permit_;
    const PersonsWidgets &persons = personsWidgets_;
    const ObjectsWidgets &objects = objectsWidgets_;
    const InsertsWidgets &inserts = insertsWidgets_;
    const GenerationWidgets &generation = generationWidgets_;
    const OwnWidgets &own = own_;

    const int W = width();
    const int H = height();
    const int top = 0;  // the form's widgets lie in the area under the menu bar
    const int formHeight = H - menuBar()->height();

    // Trees on the right.
    const int treeWidth = RoundHalfEven(W * 0.31);
    const int treeHeight = RoundHalfEven((H - 120) / 2.0);
    // Each tree is (H - 120) / 2 high and keeps a margin from the right edge: at W = 1000 and H =
    // 720 it is 310 wide, 300 high, with its left edge at 1000 - 310 - 4 = 686.
    const int treeLeft = W - treeWidth - kMargin;
    persons.VT->setGeometry(treeLeft, top + kMargin, treeWidth, treeHeight);
    persons.VT->header()->resizeSection(0, persons.VT->width() - 40);
    const int strip = persons.VT->y() + persons.VT->height() + 5;
    // The name edit leaves room for five 24 px buttons with 2 px gaps, 5 * 26 = 130; at a tree
    // width of 310 it is 180 wide.
    Row(treeLeft, treeLeft + treeWidth, strip, 24)
        .Put(persons.NameEL1, treeWidth - 5 * 26, 2)
        .Put(persons.SpeedButton1, 24, 2)
        .Put(persons.SpeedButton3, 24, 2)
        .Put(persons.Multi, 24, 2)
        .Put(persons.SpeedButton4, 24, 2)
        .Put(persons.CeepChange, 24, 2);
    // The objects tree starts 34 px below the persons tree: 5 px of gap, the 24 px strip and
    // another 5 px.
    objects.VT1->setGeometry(persons.VT->x(), persons.VT->y() + persons.VT->height() + 34,
                             persons.VT->width(), RoundHalfEven((H - 120) / 2.0));
    Row(treeLeft, treeLeft + treeWidth, objects.VT1->y() + objects.VT1->height() + 5, 24)
        .Put(objects.Box, treeWidth - 4 * 26 - 22, 2)
        .Put(objects.SpeedButton5, 24, 2)
        .Put(objects.SpeedButton6, 24, 2)
        .Put(objects.SpeedButton7, 24, 2)
        .Put(objects.SpeedButton2, 24, 2)
        .Put(objects.cbPRS, 20, 0);

    // The form on the left.
    const int left = kMargin;
    const int right = treeLeft - 2 * kMargin;
    // At W = 1000 and a 310 px tree, (1000 - 310 - 15) / 2 = 337.5, which rounds half to even to
    // 338.
    const int column =
        RoundHalfEven((W - persons.VT->width() - 15) / 2.0);  // right column of roles
    const auto label = [this](const char *name) {
        return findChild<QLabel *>(QString::fromLatin1(name));
    };
    // Sizes the caption to its text and centres it on the middle of the area left of the trees: at
    // W = 1000 that middle is 345, so a 100 px caption starts at 295.
    const auto centre = [&](QLabel *caption, int y) {
        caption->adjustSize();
        caption->move(
            RoundHalfEven((W - persons.VT->width()) / 2.0) - RoundHalfEven(caption->width() / 2.0),
            y);
    };

    int y = top + kMargin;
    QLabel *organisation = label("LabelOrganisation");
    QLabel *subdivision = label("LabelPodrasdelenie");
    // What the three edits share after the two labels' preferred widths and four 3 px gaps; the
    // organisation gets 45 %, the addition 25 % or its placeholder's width, whichever is larger,
    // and the subdivision what remains.
    const int headRest =
        right - left - organisation->sizeHint().width() - subdivision->sizeHint().width() - 4 * 3;
    // The addition shows its placeholder whole.
    const int placeholderWidth =
        permit.Dopoln->fontMetrics().horizontalAdvance(permit.Dopoln->placeholderText()) + 12;
    Row(left, right, y)
        .Put(organisation, -1)
        .Put(permit.Organisation, headRest * 45 / 100)
        .Put(subdivision, -1)
        .Put(permit.Dopoln, std::max(headRest * 25 / 100, placeholderWidth))
        .Put(permit.Podrasdelenie, 0);

    y += kStep;
    centre(own.Cap, y);
    y += own.Cap->height();
    centre(own.Cap1, y);
    y += own.Cap1->height() + 2;

    const int groupWidth = 48;
    // One pair of roles: a label row of kLabel, then each role combo beside its group combo, the
    // left column stopping 6 px short of column; y advances by kLabel + kStep = 42.
    const auto roleRow = [&](const char *leftLabel, QComboBox *leftRole, QComboBox *leftGroup,
                             QLabel *rightLabel, QComboBox *rightRole, QComboBox *rightGroup) {
        Row(left, column - 6, y, kLabel).Put(label(leftLabel), 0);
        Row(column, right, y, kLabel).Put(rightLabel, 0);
        y += kLabel;
        Row(left, column - 6, y)
            .Put(leftRole, column - 6 - left - groupWidth - 3)
            .Put(leftGroup, 0);
        Row(column, right, y).Put(rightRole, right - column - groupWidth - 3).Put(rightGroup, 0);
        y += kStep;
    };
    roleRow("LabelRUC", permit.RUC, permit.GRR, own.Label6, permit.DOP, permit.GRO);
    roleRow("LabelPRO", permit.PRO, permit.GRP, own.Label7, permit.NAB, permit.GRN);

    // Brigade with the person editor on its right.
    Row(left, right, y, kLabel).Put(label("LabelBrigade"), 0);
    y += kLabel;
    const int editorWidth = 190;
    const int editorLeft = right - editorWidth;
    const int arrowsLeft = editorLeft - 28;
    const int brigadeTop = y;

    // Heights that the two grids share: what the fixed rows leave.
    const int memoHeight = RoundHalfEven(H * 0.12);
    // Under the brigade: the task, the two date rows and the measures' caption.
    const int middleRows = 4 + 4 * kStep;
    // Under the measures: the memo's caption, the memo, the issue row, the
    // launch button and the gap to the window's edge.
    const int bottomRows = 4 + kStep + memoHeight + 4 + kStep + 28 + 8;
    // With formHeight 700, brigadeTop 200 and H 720 (memo 86): middleRows 108, bottomRows 182, so
    // shared is 700 - 200 - 108 - 182 = 210.
    const int shared = formHeight - brigadeTop - middleRows - bottomRows;
    const int editorHeight = 6 * 24;
    // In the example 210 * 2 / 5 = 84 is below 144, so the brigade gets 144 and the measures 210 -
    // 144 = 66.
    const int brigadeHeight = std::max(editorHeight, shared * 2 / 5);
    // The two floors apply on their own, so on a small window the grids together can take more
    // than shared and the rows under them move down.
    const int measuresHeight = std::max(60, shared - brigadeHeight);

    permit.Brg_Table->setGeometry(left, brigadeTop, arrowsLeft - 3 - left, brigadeHeight);
    permit.Brg_Table->SetColWidth(3, permit.Brg_Table->width() - 172);
    int arrowY = brigadeTop + 24;
    for (QPushButton *arrow : {persons.Button3, persons.Button2, persons.Button4}) {
        arrow->setGeometry(arrowsLeft, arrowY, 25, 25);
        arrowY += 29;
    }
    Row(editorLeft, right, brigadeTop)
        .Put(persons.NameEL, editorWidth - groupWidth - 3)
        .Put(persons.GR, 0);
    for (int k = 0; k < 5; ++k) {
        Row(editorLeft, right, brigadeTop + 24 * (k + 1))
            .Put(persons.CB[k], 18, 2)
            .Put(persons.CBE[k], 0);
    }
    y = brigadeTop + brigadeHeight + 4;

    // Task, dates and durations.
    QLabel *task = label("LabelAssignment");
    // The assignment edit takes the row less the label, Button6's preferred width and two gaps, so
    // the width-0 Button6 ends up at its preferred width.
    Row(left, right, y)
        .Put(task, -1)
        .Put(permit.Assignment,
             right - left - task->sizeHint().width() - inserts.Button6->sizeHint().width() - 6)
        .Put(inserts.Button6, 0);
    y += kStep;
    const int dateLabel = label("LabelEnd")->sizeHint().width();
    Row(left, right, y)
        .Put(label("LabelStart"), dateLabel)
        .Put(permit.DataN, 66)
        .Put(label("LabelTimeN"), -1)
        .Put(permit.TimeN, 60, 12)
        .Put(label("LabelDays"), 0);
    y += kStep;
    Row(left, right, y)
        .Put(label("LabelEnd"), dateLabel)
        .Put(permit.DataE, 66)
        .Put(label("LabelTimeE"), -1)
        .Put(permit.TimeE, 60, 12)
        .Put(own.Button15, 34)
        .Put(own.Button7, 34)
        .Put(own.Button8, 34)
        .Put(own.Button9, 34);
    y += kStep;

    // Measures table.
    centre(own.Cap2, y + 3);
    objects.Temp->setGeometry(right - 44, y, 44, kRow);
    objects.Button12->setGeometry(objects.Temp->x() - 3 - objects.Button12->sizeHint().width(), y,
                                  objects.Button12->sizeHint().width(), kRow);
    y += kStep;
    permit.Obj_Table->setGeometry(left, y, right - left, measuresHeight);
    y += measuresHeight + 4;

    // Special instructions.
    Row(left, right, y)
        .Put(label("LabelMemo1"), -1, 8)
        .Put(inserts.DeleteFold, -1)
        .Put(inserts.Button5, -1);
    y += kStep;
    permit.Memo1->setGeometry(left, y, right - left, memoHeight);
    y += memoHeight + 4;

    // Issue and the launch button.
    QLabel *issuer = label("LabelGIV");
    QLabel *issueDate = label("LabelIssue");
    QLabel *issueTime = label("LabelTimeG");
    // Everything in the issue row but GIV: three labels, the 48 px group combo, the 66 px date,
    // the 60 px time, 56 px for Button10 and eight 3 px gaps; GIV takes the rest.
    const int issueFixed = issuer->sizeHint().width() + groupWidth + issueDate->sizeHint().width() +
                           66 + issueTime->sizeHint().width() + 60 + 56 + 8 * 3;
    Row(left, right, y)
        .Put(issuer, -1)
        .Put(permit.GIV, right - left - issueFixed)
        .Put(permit.GRG, groupWidth, 6)
        .Put(issueDate, -1)
        .Put(permit.DataG, 66)
        .Put(issueTime, -1)
        .Put(permit.TimeG, 60)
        .Put(inserts.Button10, 0);
    // Anchored to the bottom of the form area rather than to y, 8 px above formHeight.
    generation.SpeedButton8->setGeometry(left, formHeight - 28 - 8, right - left, 28);

    own.Label6->move(column, own.Label6->y());
    own.Label7->move(column, own.Label7->y());
}
