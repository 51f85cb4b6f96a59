#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "О программе": a picture and an "OK" button.
class TAb : public QDialog {
    Q_OBJECT
  public:
    explicit TAb(QWidget *parent = nullptr);

    QLabel *Image1;
    QPushButton *Button1;

  private slots:
    void Button1Click() { close(); }
};
