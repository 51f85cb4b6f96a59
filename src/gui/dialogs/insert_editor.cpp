/*
 * A fixed-size dialog with a seven-row, one-column grid whose column title comes from the caller.
 * TForm3 and TForm4 differ only in that title and their object name. Phrase and SetPhrase address
 * rows 1 to 7. done first clears the current index, so a cell still being edited is committed
 * before the dialog closes.
 */
#include "gui/dialogs/insert_editor.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/qt/one_line_text.h"

InsertEditor::InsertEditor(const QString &columnTitle, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Additional String Edit"));

    StringGrid1 = new QTableWidget(7, 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({columnTitle});
    StringGrid1->verticalHeader()->setFixedWidth(30);
    StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    StringGrid1->setColumnWidth(0, 350);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setItemDelegate(new OneLineCellDelegate(StringGrid1));
    // Every row gets an item here. This is why SetPhrase writes through item() without a null
    // check, and why it needs a row from 1 to 7.
    for (int row = 0; row < 7; ++row)
        StringGrid1->setItem(row, 0, new QTableWidgetItem);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &InsertEditor::Button1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    // The height is the header plus seven rows plus 4. The width is the 30-pixel row header plus
    // the 350-pixel column plus 4. So all seven rows show with the scroll bars turned off.
    const int gridHeight = StringGrid1->horizontalHeader()->sizeHint().height() +
                           7 * StringGrid1->verticalHeader()->defaultSectionSize() + 4;
    StringGrid1->setFixedSize(30 + 350 + 4, gridHeight);
    setFixedSize(sizeHint());
}

QString InsertEditor::Phrase(int row) const {
    const QTableWidgetItem *cell = StringGrid1->item(row - 1, 0);
    // An empty text is returned when the row has no item, for example a row outside 1 to 7.
    return cell != nullptr ? cell->text() : QString();
}

void InsertEditor::SetPhrase(int row, const QString &text) {
    StringGrid1->item(row - 1, 0)->setText(text);
}

void InsertEditor::done(int result) {
    // Leaving the cell commits its editor.
    StringGrid1->setCurrentIndex(QModelIndex());
    QDialog::done(result);
}

TForm3::TForm3(QWidget *parent)
    : InsertEditor(QStringLiteral("Дополнения к графе \"Отдельные указания\""), parent) {
    setObjectName(QStringLiteral("Form3"));
}

TForm4::TForm4(QWidget *parent)
    : InsertEditor(QStringLiteral("Дополнения к графе \"Поручается\""), parent) {
    setObjectName(QStringLiteral("Form4"));
}
