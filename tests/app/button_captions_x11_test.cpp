// What Qt draws in the program's dialogs under each platform theme that the
// desktop may ask for (PERMIT_TEST_THEME names the one of this run): the
// standard buttons, the button that Enter answers, the file dialogs and the
// context menu of a field.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "app/startup.h"
#include "form_widgets.h"
#include "gui/dialogs/question.h"
#include "gui/main_window/main_window.h"
#include "working_folder.h"

namespace {

const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));

// A menu item's words: without its accelerator mark and its shortcut.
QString Words(const QString &text) {
    return QString(text).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// Every text that Qt writes into a file dialog. The folder, the file names
// and the file types are the user's and the program's, not Qt's.
QStringList QtTextsOf(const QFileDialog &dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << Words(button->text()) << button->toolTip();
    for (const QHeaderView *header : dialog.findChildren<QHeaderView *>()) {
        for (int section = 0; section < header->count(); ++section)
            texts << header->model()->headerData(section, header->orientation()).toString();
    }
    texts.removeAll(QString());
    return texts;
}

// Runs command and collects the texts of the file dialog it opens, which is
// then cancelled.
QStringList FileDialogTexts(const std::function<void()> &command) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialog->setViewMode(QFileDialog::Detail);
            texts = QtTextsOf(*dialog);
            dialog->reject();
        }
    });
    timer.start();
    command();
    return texts;
}

// Runs command and reads the cells of the row that its file dialog, in its
// detail view, shows for the file or folder named name, once its type and
// date are listed; then cancels the dialog.
QStringList RowOf(const std::function<void()> &command, const QString &name) {
    QStringList cells;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialog->setViewMode(QFileDialog::Detail);
        for (const QTreeView *view : dialog->findChildren<QTreeView *>()) {
            const QAbstractItemModel *model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row) {
                if (model->index(row, 0, root).data().toString() != name)
                    continue;
                cells.clear();
                for (int column = 0; column < model->columnCount(root); ++column)
                    cells << model->index(row, column, root).data().toString();
            }
        }
        if (cells.size() > 3 && !cells[2].isEmpty() && !cells[3].isEmpty())
            dialog->reject();
    });
    timer.start();
    command();
    return cells;
}

}  // namespace

class ButtonCaptionsTest : public QObject {
    Q_OBJECT

    QString theme_ = qEnvironmentVariable("PERMIT_TEST_THEME");

  private slots:
    void initTestCase() {
        {
            // Without the translations the theme's own words show that it is in effect.
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), theme_ == QLatin1StringView("gnome")
                                                                  ? QStringLiteral("&Cancel")
                                                                  : QStringLiteral("Cancel"));
        }
        InstallTranslations(*qApp);
    }

    void everyStandardButtonIsRussian() {
        const QMessageBox::StandardButton all[] = {
            QMessageBox::Ok,     QMessageBox::Save,    QMessageBox::SaveAll,
            QMessageBox::Open,   QMessageBox::Yes,     QMessageBox::YesToAll,
            QMessageBox::No,     QMessageBox::NoToAll, QMessageBox::Abort,
            QMessageBox::Retry,  QMessageBox::Ignore,  QMessageBox::Close,
            QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Help,
            QMessageBox::Apply,  QMessageBox::Reset,   QMessageBox::RestoreDefaults,
        };
        QMessageBox box;
        for (const QMessageBox::StandardButton button : all)
            box.addButton(button);
        for (const QMessageBox::StandardButton button : all) {
            const QString text = box.button(button)->text();
            QVERIFY2(!text.isEmpty(), qPrintable(QString::number(button, 16)));
            if (button == QMessageBox::Ok) {
                QCOMPARE(QString(text).remove('&'), QStringLiteral("OK"));
            } else {
                QVERIFY2(!text.contains(kLatin), qPrintable(theme_ + ": " + text));
            }
        }
        // The program's captions win over Qt's own translation.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    }

    // Enter, pressed on whatever has the focus, gives the named answer.
    void enterGivesTheNamedDefault_data() {
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    void enterGivesTheNamedDefault() {
        QFETCH(int, defaultButton);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(300, [] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr ? focus : box, Qt::Key_Return);
            }
        });
        const QMessageBox::StandardButton answer =
            AskWarning(&window, QStringLiteral("Корвел"), QStringLiteral("Вы уверены?"),
                       QMessageBox::Yes | QMessageBox::Cancel,
                       static_cast<QMessageBox::StandardButton>(defaultButton));
        QCOMPARE(int(answer), defaultButton);
    }

    void theProgramsFileDialogsAreRussian() {
#ifdef _WIN32
        QSKIP("Windows shows its own file dialogs, in the language of the system");
#endif
        WorkingFolder folder(WorkingFolder::WithBase);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const std::pair<const char *, std::function<void()>> commands[] = {
            {"Сохранить выделенных", [&form] { Widgets(form).MenuItem17->trigger(); }},
            {"Присоединить", [&form] { Widgets(form).MenuItem5->trigger(); }},
            {"Импорт", [&form] { Widgets(form).Import->trigger(); }},
        };
        for (const auto &[name, command] : commands) {
            const QStringList texts = FileDialogTexts(command);
            QVERIFY2(texts.size() > 10, name);
            for (const QString &text : texts)
                QVERIFY2(!text.contains(kLatin), qPrintable(theme_ + ", " + name + ": " + text));
        }
        // Qt's translation lacks the type of a folder; the program supplies it.
        QCOMPARE(
            RowOf([&form] { Widgets(form).MenuItem5->trigger(); }, QStringLiteral("base")).value(2),
            QStringLiteral("Папка"));
    }

    // Qt's own file model writes sizes and dates in the system's locale (the
    // tests run in C.UTF-8); the program's dialogs write them as in Russia.
    void theFileDialogsWriteSizesAndDatesInRussian_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("size");
        QTest::newRow("1") << 1 << QStringLiteral("1 байт");
        QTest::newRow("3") << 3 << QStringLiteral("3 байта");
        QTest::newRow("12") << 12 << QStringLiteral("12 байт");
        QTest::newRow("22") << 22 << QStringLiteral("22 байта");
        QTest::newRow("1536") << 1536 << QStringLiteral("1,5 кБ");
    }
    void theFileDialogsWriteSizesAndDatesInRussian() {
#ifdef _WIN32
        QSKIP("Windows shows its own file dialogs, in the language of the system");
#endif
        QFETCH(int, bytes);
        QFETCH(QString, size);
        WorkingFolder folder(WorkingFolder::WithBase);
        QFile file(folder.FilePath(QStringLiteral("участки.bde")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(bytes, 'x')), bytes);
        QVERIFY(file.flush());  // the time set below is then the last
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(9, 10)),
                                 QFileDevice::FileModificationTime));
        file.close();
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList row =
            RowOf([&form] { Widgets(form).MenuItem5->trigger(); }, QStringLiteral("участки.bde"));
        QCOMPARE(row.value(1), size);
        QCOMPARE(row.value(3), QStringLiteral("16.12.2026 09:10"));
    }

    // Whatever the system's locale (the tests run in C.UTF-8), dates and
    // numbers read as in Russia.
    void theDefaultLocaleIsRussian() {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QCOMPARE(QLocale().toString(QDate(2026, 12, 16), QStringLiteral("d MMMM yyyy")),
                 QStringLiteral("16 декабря 2026"));
        QCOMPARE(QLocale().toString(QDate(2026, 12, 16), QLocale::ShortFormat),
                 QStringLiteral("16.12.2026"));
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u00A0234,5"));
    }

    void theContextMenuOfAFieldIsRussian() {
        QLineEdit field(QStringLiteral("текст"));
        field.selectAll();
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        int items = 0;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            QVERIFY2(!Words(action->text()).contains(kLatin),
                     qPrintable(theme_ + ": " + action->text()));
        }
        QCOMPARE(items, 7);  // undo, redo, cut, copy, paste, delete, select all
    }
};

QTEST_MAIN(ButtonCaptionsTest)
#include "button_captions_x11_test.moc"
