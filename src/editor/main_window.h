#pragma once

#include <QMainWindow>

#include "dialogs/settings_session.h"

class QAction;
class TForm2;

// The main window, laid out like the permit's first page.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget *parent = nullptr);

    // The settings dialog is created after the main window.
    void SetSettingsDialog(TForm2 *dialog) { Form2 = dialog; }

    SettingsSession &Settings() { return settings_; }

    QAction *MenuItem12 = nullptr;  // "Настройка" > "Настройки"

  public slots:
    void MenuItem12Click();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void FormCreate();
    void FormClose();

    TForm2 *Form2 = nullptr;
    SettingsSession settings_;
};
