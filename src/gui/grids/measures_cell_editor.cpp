/*
 * A line-edit delegate that writes each change straight to the cell and remembers the open editor
 * and its index. It keeps the text to restore on Escape. destroyEditor and the QPointer forget the
 * editor once it is gone.
 */
#include "gui/grids/measures_cell_editor.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "gui/qt/one_line_text.h"

QWidget *MeasuresCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const {
    // Qt hands out editors from a const delegate; the signals are its own.
    auto *self = const_cast<MeasuresCellDelegate *>(this);
    auto *editor = new QLineEdit(parent);
    // The frame is removed so the editor fits inside the cell, and KeepOnOneLine is applied to it.
    editor->setFrame(false);
    KeepOnOneLine(*editor);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is mapped to global coordinates before it is passed on through MenuRequested.
    connect(editor, &QWidget::customContextMenuRequested, self, [self, editor](const QPoint &pos) {
        emit self->MenuRequested(editor->mapToGlobal(pos));
    });
    connect(editor, &QLineEdit::textChanged, self, [self, editor](const QString &text) {
        // A commit happens only for the editor still tracked, with a live index, and only when the
        // text differs from the cell. The difference check stops the loop in which a commit leads
        // to setEditorData, which would set the same text again.
        if (editor == self->editor_ && self->index_.isValid() &&
            self->index_.data(Qt::EditRole).toString() != text) {
            emit self->commitData(editor);
        }
    });
    editor_ = editor;
    index_ = index;
    // The saved original is cleared here; setEditorData fills it the first time it writes a
    // differing text. If the cell is empty, the original stays empty.
    original_.clear();
    return editor;
}

void MeasuresCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line == nullptr)
        return QStyledItemDelegate::setEditorData(editor, index);
    // Only a text from elsewhere: setting the same text would move the caret.
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) {
        line->setText(text);
        // The original follows every text written from elsewhere, so Escape restores the latest
        // text the program put in the cell.
        original_ = text;
    }
}

void MeasuresCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const {
    // Only the tracked editor is forgotten, so destroying some other editor keeps the tracking
    // intact.
    if (editor == editor_) {
        editor_ = nullptr;
        index_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void MeasuresCellDelegate::CloseEditor() {
    // The QPointer reads null once the editor has been deleted, so a stale editor is never used.
    if (QLineEdit *editor = editor_) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool MeasuresCellDelegate::eventFilter(QObject *object, QEvent *event) {
    if (event->type() == QEvent::KeyPress && object == editor_ &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Putting back the original fires textChanged, which commits it to the cell. This happens
        // before the base filter handles Escape and closes the editor.
        editor_->setText(original_);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
