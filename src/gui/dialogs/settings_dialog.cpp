/*
 * Builds the "Настройки" dialog as one vertical column: named check boxes, some with captions
 * continued in an indented label, a line edit for the group prefix, two radio buttons and an OK
 * button. Every widget gets an object name through the small helpers, so each can be found by
 * name. The dialog keeps no copy of the settings; other code reads and writes its public controls
 * directly. The window size is fixed once the layout is built. Two slots keep LineCell1 and
 * CheckBox5 opposite to each other.
 */
#include "gui/dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The label is parented to the dialog, so the dialog owns and deletes it; the object name is set
// so the widget can be found by name.
QLabel *NamedLabel(const char *name, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QCheckBox *NamedCheckBox(const char *name, const QString &text, QWidget *parent) {
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A check box whose caption goes on in a label below it.
void AddWithContinuation(QVBoxLayout *layout, QCheckBox *box, QLabel *continuation) {
    layout->addWidget(box);
    // The indent makes the continuation line read as part of the check box's caption rather than
    // as a separate control.
    continuation->setContentsMargins(22, 0, 0, 0);
    layout->addWidget(continuation);
}

}  // namespace

// Apart from the dialog type, the flags ask only for a title bar, a close button and a fixed-size
// frame.
TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Настройки"));
    // Without auto-fill, the Window colour set in the palette below would not be painted behind
    // the widgets.
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    setPalette(cream);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);

    auto *heading = NamedLabel("Label2", QStringLiteral("Параметры заполнения наряда"), this);
    // The same bold font is reused for the import heading further down.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    LineCell1 = NamedCheckBox(
        "LineCell1", QStringLiteral("Использовать стандартную форму бланка, как в ПОТ РМ-016-2001"),
        this);
    // The default pairing is LineCell1 checked and CheckBox5 unchecked. The toggled connections
    // are made only at the end of the constructor, so setting these defaults runs no slot.
    LineCell1->setChecked(true);
    layout->addWidget(LineCell1);

    LineCell = NamedCheckBox(
        "LineCell", QStringLiteral("Заполнять пустое пространство строк таблиц \"минусами\"."),
        this);
    layout->addWidget(LineCell);

    CheckBox2 =
        NamedCheckBox("CheckBox2", QStringLiteral("Добавлять в левую колонку таблицы"), this);
    CheckBox2->setChecked(true);
    AddWithContinuation(
        layout, CheckBox2,
        NamedLabel("Label3",
                   QStringLiteral("\"Меры по подготовке рабочих мест\" название подразделения."),
                   this));

    CheckBox3 = NamedCheckBox(
        "CheckBox3", QStringLiteral("Выдающий наряд, совмещающий Руководителя работ проводит"),
        this);
    AddWithContinuation(layout, CheckBox3,
                        NamedLabel("Label4", QStringLiteral("сам себе инструктаж."), this));

    GruppaB = NamedCheckBox(
        "GruppaB", QStringLiteral("Указывать группы по электробезопасности во всех таблицах."),
        this);
    layout->addWidget(GruppaB);

    CheckBox5 = NamedCheckBox(
        "CheckBox5", QStringLiteral("Бланк наряда имеет отдельные таблицы для оформления"), this);
    AddWithContinuation(
        layout, CheckBox5,
        NamedLabel("Label5",
                   QStringLiteral("инструктажа членам бригады Руководителем и Производителем."),
                   this));

    stz = NamedCheckBox("stz", QStringLiteral("Вставлять штамп:"), this);
    AddWithContinuation(layout, stz,
                        NamedLabel("Label8",
                                   QStringLiteral("\"Не работай на незаземлённых\n"
                                                  "токоведущих частях - это смертельно!\""),
                                   this));

    auto *prefixRow = new QHBoxLayout;
    // The group prefix field is narrow and kept at a fixed width beside its two explanatory
    // labels.
    GRUPPA = new QLineEdit(QStringLiteral(" гр."), this);
    GRUPPA->setObjectName(QStringLiteral("GRUPPA"));
    GRUPPA->setFixedWidth(48);
    auto *prefixLabels = new QVBoxLayout;
    prefixLabels->setSpacing(0);
    prefixLabels->addWidget(
        NamedLabel("Label6", QStringLiteral("- использовать сокращение перед цифрой,"), this));
    prefixLabels->addWidget(
        NamedLabel("Label7", QStringLiteral("обозначающей группу по электробезопасности."), this));
    // Top alignment puts the edit beside the first of the two label lines, not between them.
    prefixRow->addWidget(GRUPPA, 0, Qt::AlignTop);
    // A stretch of 1 gives the labels all the width the edit does not take.
    prefixRow->addLayout(prefixLabels, 1);
    layout->addLayout(prefixRow);

    auto *importHeading = NamedLabel("Label1", QStringLiteral("Настройки импорта"), this);
    importHeading->setFont(bold);
    // The extra gap sets the import section apart from the form section above it.
    layout->addSpacing(6);
    layout->addWidget(importHeading);

    RadioButton1 = new QRadioButton(
        QStringLiteral("Исп. слова \"Отключить\", \"Включить\", \"Наложить\""), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Both radio buttons have the dialog as their parent, so Qt's auto-exclusivity makes them one
    // group; RadioButton1 is the default choice.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(
        QStringLiteral("Исп. слова \"Отключен\", \"Включен\", \"Наложено\""), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);

    // When the fixed size is larger than the layout needs, the stretch takes the extra height and
    // keeps OK at the bottom.
    layout->addStretch(1);
    SpeedButton1 = new QPushButton(QStringLiteral("OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedWidth(90);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);

    // A fixed size, 394 x 382 or as much more as the captions need in full
    // with the font in use.
    setFixedSize(layout->sizeHint().expandedTo(QSize(394, 382)));

    // The connections come after all the defaults are set, so building the dialog never runs these
    // slots.
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm2::SpeedButton1Click);
    connect(LineCell1, &QCheckBox::toggled, this, &TForm2::LineCell1Change);
    connect(CheckBox5, &QCheckBox::toggled, this, &TForm2::CheckBox5Change);
}

void TForm2::SpeedButton1Click() {
    // Closing the dialog ends exec(); SettingsSession::ShowDialog then copies the controls back
    // whatever result exec() returned.
    close();
}

// toggled() fires only on a real change, so the pair settles at once.
void TForm2::LineCell1Change(bool checked) {
    // For example, checking LineCell1 unchecks CheckBox5. Its toggled(false) calls
    // CheckBox5Change(false), which sets LineCell1 to true; LineCell1 is already true, so nothing
    // more fires.
    CheckBox5->setChecked(!checked);
}

void TForm2::CheckBox5Change(bool checked) {
    // This mirrors LineCell1Change, so whichever box the user clicks, the other one follows.
    LineCell1->setChecked(!checked);
}
