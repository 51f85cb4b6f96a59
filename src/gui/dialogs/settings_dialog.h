#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

// "Настройки": the settings dialog. Its controls hold the live settings once
// the saved ones have been applied to them.
class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget *parent = nullptr);

    QCheckBox *LineCell1;  // standard form; always the opposite of CheckBox5
    QCheckBox *LineCell;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *GruppaB;
    QCheckBox *CheckBox5;
    QCheckBox *stz;
    QLineEdit *GRUPPA;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QPushButton *SpeedButton1;

  private slots:
    void SpeedButton1Click();
    void LineCell1Change(bool checked);
    void CheckBox5Change(bool checked);
};
