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

constexpr int kMargin = 4;
constexpr int kRow = 22;    // height of an edit or a button row
constexpr int kLabel = 16;  // height of a label row
constexpr int kStep = kRow + 4;

// Places widgets of one row from left to right; a width of 0 takes what is
// left of the row.
class Row {
  public:
    Row(int left, int right, int y, int height = kRow)
        : x_(left), right_(right), y_(y), height_(height) {}

    // A width of -1 takes the widget's preferred width.
    Row &Put(QWidget *widget, int width, int gap = 3) {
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

void TForm1::FormResize() {
    const int W = width();
    const int H = height();
    const int top = 0;  // the form's widgets lie in the area under the menu bar
    const int formHeight = H - menuBar()->height();

    // Trees on the right.
    const int treeWidth = RoundHalfEven(W * 0.31);
    const int treeHeight = RoundHalfEven((H - 120) / 2.0);
    const int treeLeft = W - treeWidth - kMargin;
    VT->setGeometry(treeLeft, top + kMargin, treeWidth, treeHeight);
    VT->header()->resizeSection(0, VT->width() - 40);
    const int strip = VT->y() + VT->height() + 5;
    Row(treeLeft, treeLeft + treeWidth, strip, 24)
        .Put(NameEL1, treeWidth - 5 * 26, 2)
        .Put(SpeedButton1, 24, 2)
        .Put(SpeedButton3, 24, 2)
        .Put(Multi, 24, 2)
        .Put(SpeedButton4, 24, 2)
        .Put(CeepChange, 24, 2);
    VT1->setGeometry(VT->x(), VT->y() + VT->height() + 34, VT->width(),
                     RoundHalfEven((H - 120) / 2.0));
    Row(treeLeft, treeLeft + treeWidth, VT1->y() + VT1->height() + 5, 24)
        .Put(Box, treeWidth - 4 * 26 - 22, 2)
        .Put(SpeedButton5, 24, 2)
        .Put(SpeedButton6, 24, 2)
        .Put(SpeedButton7, 24, 2)
        .Put(SpeedButton2, 24, 2)
        .Put(cbPRS, 20, 0);

    // The form on the left.
    const int left = kMargin;
    const int right = treeLeft - 2 * kMargin;
    const int column = RoundHalfEven((W - VT->width() - 15) / 2.0);  // right column of roles
    const auto label = [this](const char *name) {
        return findChild<QLabel *>(QString::fromLatin1(name));
    };
    const auto centre = [&](QLabel *caption, int y) {
        caption->adjustSize();
        caption->move(
            RoundHalfEven((W - VT->width()) / 2.0) - RoundHalfEven(caption->width() / 2.0), y);
    };

    int y = top + kMargin;
    QLabel *organisation = label("LabelOrganisation");
    QLabel *subdivision = label("LabelPodrasdelenie");
    const int headRest =
        right - left - organisation->sizeHint().width() - subdivision->sizeHint().width() - 4 * 3;
    // The addition shows its placeholder whole.
    const int placeholderWidth =
        Dopoln->fontMetrics().horizontalAdvance(Dopoln->placeholderText()) + 12;
    Row(left, right, y)
        .Put(organisation, -1)
        .Put(Organisation, headRest * 45 / 100)
        .Put(subdivision, -1)
        .Put(Dopoln, std::max(headRest * 25 / 100, placeholderWidth))
        .Put(Podrasdelenie, 0);

    y += kStep;
    centre(Cap, y);
    y += Cap->height();
    centre(Cap1, y);
    y += Cap1->height() + 2;

    const int groupWidth = 48;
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
    roleRow("LabelRUC", RUC, GRR, Label6, DOP, GRO);
    roleRow("LabelPRO", PRO, GRP, Label7, NAB, GRN);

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
    const int shared = formHeight - brigadeTop - middleRows - bottomRows;
    const int editorHeight = 6 * 24;
    const int brigadeHeight = std::max(editorHeight, shared * 2 / 5);
    const int measuresHeight = std::max(60, shared - brigadeHeight);

    Brg_Table->setGeometry(left, brigadeTop, arrowsLeft - 3 - left, brigadeHeight);
    Brg_Table->SetColWidth(3, Brg_Table->width() - 172);
    int arrowY = brigadeTop + 24;
    for (QPushButton *arrow : {Button3, Button2, Button4}) {
        arrow->setGeometry(arrowsLeft, arrowY, 25, 25);
        arrowY += 29;
    }
    Row(editorLeft, right, brigadeTop).Put(NameEL, editorWidth - groupWidth - 3).Put(GR, 0);
    for (int k = 0; k < 5; ++k) {
        Row(editorLeft, right, brigadeTop + 24 * (k + 1)).Put(CB[k], 18, 2).Put(CBE[k], 0);
    }
    y = brigadeTop + brigadeHeight + 4;

    // Task, dates and durations.
    QLabel *task = label("LabelAssignment");
    Row(left, right, y)
        .Put(task, -1)
        .Put(Assignment, right - left - task->sizeHint().width() - Button6->sizeHint().width() - 6)
        .Put(Button6, 0);
    y += kStep;
    const int dateLabel = label("LabelEnd")->sizeHint().width();
    Row(left, right, y)
        .Put(label("LabelStart"), dateLabel)
        .Put(DataN, 66)
        .Put(label("LabelTimeN"), -1)
        .Put(TimeN, 60, 12)
        .Put(label("LabelDays"), 0);
    y += kStep;
    Row(left, right, y)
        .Put(label("LabelEnd"), dateLabel)
        .Put(DataE, 66)
        .Put(label("LabelTimeE"), -1)
        .Put(TimeE, 60, 12)
        .Put(Button15, 34)
        .Put(Button7, 34)
        .Put(Button8, 34)
        .Put(Button9, 34);
    y += kStep;

    // Measures table.
    centre(Cap2, y + 3);
    Temp->setGeometry(right - 44, y, 44, kRow);
    Button12->setGeometry(Temp->x() - 3 - Button12->sizeHint().width(), y,
                          Button12->sizeHint().width(), kRow);
    y += kStep;
    Obj_Table->setGeometry(left, y, right - left, measuresHeight);
    y += measuresHeight + 4;

    // Special instructions.
    Row(left, right, y).Put(label("LabelMemo1"), -1, 8).Put(DeleteFold, -1).Put(Button5, -1);
    y += kStep;
    Memo1->setGeometry(left, y, right - left, memoHeight);
    y += memoHeight + 4;

    // Issue and the launch button.
    QLabel *issuer = label("LabelGIV");
    QLabel *issueDate = label("LabelIssue");
    QLabel *issueTime = label("LabelTimeG");
    const int issueFixed = issuer->sizeHint().width() + groupWidth + issueDate->sizeHint().width() +
                           66 + issueTime->sizeHint().width() + 60 + 56 + 8 * 3;
    Row(left, right, y)
        .Put(issuer, -1)
        .Put(GIV, right - left - issueFixed)
        .Put(GRG, groupWidth, 6)
        .Put(issueDate, -1)
        .Put(DataG, 66)
        .Put(issueTime, -1)
        .Put(TimeG, 60)
        .Put(Button10, 0);
    SpeedButton8->setGeometry(left, formHeight - 28 - 8, right - left, 28);

    Label6->move(column, Label6->y());
    Label7->move(column, Label7->y());
}
