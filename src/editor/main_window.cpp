#include "editor/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>

#include "app/config_file.h"
#include "dialogs/settings_dialog.h"
#include "editor/widget_config_window.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Корвел"));

    QMenu *setup = menuBar()->addMenu(QStringLiteral("Настройка"));
    MenuItem12 = setup->addAction(QStringLiteral("Настройки"));
    MenuItem12->setObjectName(QStringLiteral("MenuItem12"));
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);

    FormCreate();
}

void TForm1::FormCreate() {
    setMinimumSize(800, 700);
    resize(800, 700);
    WidgetConfigWindow window(*this);
    ReadConfig(settings_.Saved, window);
}

void TForm1::MenuItem12Click() {
    if (Form2 == nullptr)
        return;
    settings_.ShowDialog(*Form2);
    update();
}

void TForm1::FormClose() {
    const WidgetConfigWindow window(*this);
    const std::string error = WriteConfig(settings_.Saved, window);
    if (!error.empty()) {
        QMessageBox::warning(
            this, QStringLiteral("Внимание!"),
            QStringLiteral("Настройки не сохранены.\n") + QString::fromStdString(error));
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
}
