#pragma once

// Single-line fields hold one line of text. Qt's line edits keep a line
// break that is pasted or dropped into them (they only draw it as a
// space), so it would reach the records and the permit, where readers drop
// it and run the lines together. Here each line break becomes one space the
// moment it arrives; nothing else of the text changes.

#include <QStyledItemDelegate>
#include <QValidator>

class QComboBox;
class QLineEdit;

// The text with each line break (CR LF, CR, LF, and Unicode's line and
// paragraph separators) replaced by one space.
QString OneLine(const QString &text);

class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Always acceptable: the line breaks are replaced, the caret kept in
    // its place among the characters.
    State validate(QString &input, int &pos) const override;
};

// The field, or the editable combo's field, keeps to one line.
void KeepOnOneLine(QLineEdit &edit);
void KeepOnOneLine(QComboBox &combo);

// A grid's cell editors keep to one line.
class OneLineCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
