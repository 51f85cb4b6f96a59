#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

// "Поиск": a small dialog on top of the main window that requests searches
// in the persons or the objects tree.
class TForm5 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm5(QWidget *parent = nullptr);

    QComboBox *ComboBox1;  // "Отв. лицах" or "Объектах"
    QLineEdit *Edit1;      // the text to find
    QToolButton *SpeedButton1;
    QCheckBox *CheckBox1;  // case-sensitive

    bool SearchRequested = false;  // a search asked for and not run yet
    bool SearchChanged = false;    // pattern, tree or case option changed
    bool SearchStarted = false;

  signals:
    // The search button was pressed; the main window runs the search.
    void SearchAsked();

  private slots:
    void SpeedButton1Click();
    void Changed() { SearchChanged = true; }
};
