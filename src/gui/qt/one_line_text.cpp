/*
 * Turns line breaks into spaces in text entering single-line editors. OneLineAt does the work and
 * moves a caret position along with it. The validator applies it on every edit, and KeepOnOneLine
 * and the delegate install the validator on fields, editable combos and cell editors.
 */
#include "gui/qt/one_line_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text on one line; the position pos (0..size) moved with its
// character.
QString OneLineAt(const QString &text, int &pos) {
    QString line;
    line.reserve(text.size());
    int newPos = pos;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR LF pair becomes one space, so a position after it shifts left by one: "a\r\nb" with
        // pos 4 gives "a b" with pos 3.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            if (i + 1 < pos)
                --newPos;  // the pair becomes one space
            line += u' ';
            ++i;
        } else {
            line += IsLineBreak(text[i]) ? QChar(u' ') : text[i];
        }
    }
    pos = newPos;
    return line;
}

}  // namespace

QString OneLine(const QString &text) {
    int pos = 0;
    return OneLineAt(text, pos);
}

QValidator::State OneLineValidator::validate(QString &input, int &pos) const {
    if (std::any_of(input.cbegin(), input.cend(), IsLineBreak))
        input = OneLineAt(input, pos);
    return Acceptable;
}

void KeepOnOneLine(QLineEdit &edit) {
    edit.setValidator(new OneLineValidator(&edit));
}

void KeepOnOneLine(QComboBox &combo) {
    if (QLineEdit *edit = combo.lineEdit())
        KeepOnOneLine(*edit);
}

QWidget *OneLineCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const {
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Only line-edit editors get the validator; any other editor is returned unchanged.
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        KeepOnOneLine(*edit);
    return editor;
}
