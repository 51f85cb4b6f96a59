#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Additional String Edit": the seven phrases of one typical-insert menu,
// edited in a grid. TForm3 edits "Отдельные указания", TForm4 "Поручается".
class InsertEditor : public QDialog {
    Q_OBJECT
  public:
    InsertEditor(const QString &columnTitle, QWidget *parent);

    QTableWidget *StringGrid1;  // rows 1 to 7 of the phrases
    QPushButton *Button1;       // "OK"

    // The phrase in row 1 to 7.
    QString Phrase(int row) const;
    void SetPhrase(int row, const QString &text);

    // However the dialog closes, a cell being edited keeps what was typed.
    void done(int result) override;

  private slots:
    void Button1Click() { close(); }
};

class TForm3 : public InsertEditor {
    Q_OBJECT
  public:
    explicit TForm3(QWidget *parent = nullptr);
};

class TForm4 : public InsertEditor {
    Q_OBJECT
  public:
    explicit TForm4(QWidget *parent = nullptr);
};
