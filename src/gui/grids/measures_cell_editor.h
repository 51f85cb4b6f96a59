#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

// The cell editor of the measures table. What is typed reaches the cell at
// once, so every command reads the table as the user sees it; a text the
// program writes into the cell shows in the open editor; Escape puts back
// the text the cell had when the editor opened. The editor's right button
// asks for the table's popup menu instead of its own.
class MeasuresCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The open editor, or nullptr.
    QLineEdit *OpenEditor() const { return editor_; }
    // Closes the open editor, its text kept.
    void CloseEditor();

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

  signals:
    // The right button on the editor, at a global position.
    void MenuRequested(const QPoint &globalPos);

  protected:
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex index_;
    mutable QString original_;
};
