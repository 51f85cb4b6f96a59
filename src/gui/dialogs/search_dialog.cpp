/*
 * Builds the search tool window: where to search (persons or objects), the text, a
 * case-sensitivity checkbox and a find button. Editing the text, choosing another place or
 * toggling the checkbox calls Changed. The button sets SearchRequested and SearchStarted and then
 * emits SearchAsked. The window's size is fixed from the layout's size hint.
 */
#include "gui/dialogs/search_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "gui/qt/one_line_text.h"

// A tool window owned by the main window: above it, but not above other
// programs' windows nor the program's own questions.
TForm5::TForm5(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Поиск"));

    auto *label1 = new QLabel(QStringLiteral("Искать в:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Отв. лицах"), QStringLiteral("Объектах")});
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    KeepOnOneLine(*Edit1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton1->setToolTip(QStringLiteral("Найти"));
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto *label2 = new QLabel(QStringLiteral("С учётом регистра"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(CheckBox1);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(Edit1, 1, 0, 1, 2);
    layout->addWidget(SpeedButton1, 1, 2);
    auto *caseRow = new QHBoxLayout;
    caseRow->addWidget(CheckBox1);
    caseRow->addWidget(label2, 1);
    layout->addLayout(caseRow, 2, 0, 1, 3);
    // This is set before setFixedSize, so the size hint already includes the wider edit box. After
    // that the window can no longer grow.
    Edit1->setMinimumWidth(200);
    setFixedSize(sizeHint());

    connect(Edit1, &QLineEdit::textChanged, this, &TForm5::Changed);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm5::Changed);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm5::Changed);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
}

void TForm5::SpeedButton1Click() {
    // Both flags are set before the emit, so a directly connected receiver, which runs inside the
    // emit, already sees them.
    SearchRequested = true;
    SearchStarted = true;
    emit SearchAsked();
}
