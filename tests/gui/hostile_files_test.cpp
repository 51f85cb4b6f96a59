// Files and folders that must not take the program down: files that are no
// regular files, a database too large to be one, a working folder whose
// name is no valid text or that is removed while the program runs, and a
// command that throws. Every case ends in a message, never in a crash or a
// program that hangs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/format/database.h"
#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "form_widgets.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/command_guard.h"
#include "message_answers.h"
#include "opened_urls.h"
#include "watchdog.h"
#include "working_folder.h"

namespace {

namespace fs = std::filesystem;

// One person, one object and a state file in base/.
void WriteDatabases() {
    data::Databases db;
    db.VT.First()->Person().Name = "Ivanov";
    db.VT1.First()->Object().Name = "TP-10";
    data::NewStateTree(db.VT4);
    data::StateRecordOf(db.VT4)->Organisation = "Svet";
    for (auto file :
         {data::DatabaseFile::Persons, data::DatabaseFile::Objects, data::DatabaseFile::State}) {
        QVERIFY(data::SaveDatabaseFile(db, file).Ok());
    }
}

// Where text laid out in lines width pixels wide breaks inside a number
// ("268 435" at a line's end, "456" on the next); -1 when it nowhere does.
int NumberBreakAt(const QString &text, int width) {
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    int broken = -1;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int at = line.textStart();
        auto digit = [&](int i) { return i >= 0 && i < text.size() && text[i].isDigit(); };
        if (at > 0 && digit(at) && (digit(at - 1) || (text[at - 1].isSpace() && digit(at - 2))))
            broken = at;
    }
    layout.endLayout();
    return broken;
}

QString Joined(const QStringList &texts) {
    return texts.join(QStringLiteral("\n----\n"));
}

#ifndef _WIN32
std::string Bytes(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool AnyContains(const QStringList &texts, const QString &part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString &text) { return text.contains(part); });
}

// A folder made the current directory by its raw name, which Qt could not
// spell; removed with all it holds at the end.
class RawFolder {
  public:
    explicit RawFolder(const std::string &name) : previous_(fs::current_path()) {
        path_ = fs::path(parent_.path().toStdString()) / name;
        fs::create_directories(path_ / "base");
        fs::create_directory(path_ / fs::path(u8"Наряды"));
        fs::current_path(path_);
    }
    ~RawFolder() {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }
    RawFolder(const RawFolder &) = delete;
    RawFolder &operator=(const RawFolder &) = delete;
    const fs::path &Path() const { return path_; }

  private:
    QTemporaryDir parent_;
    fs::path previous_;
    fs::path path_;
};

// "Наряды/Нaряд-дoпуcк.rtf" with the Latin a, o and c of the document's name.
const fs::path kDocument = fs::path(u8"Наряды") / fs::path(u8"Н\u0061ряд-д\u006Fпу\u0063к.rtf");

void FillPermit(TForm1 &form) {
    Widgets(form).PRO->setEditText(QStringLiteral("Сидоров С.С."));
    Widgets(form).GIV->setEditText(QStringLiteral("Кузнецов К.К."));
    Widgets(form).Assignment->setText(QStringLiteral("ТП-10 - текущий ремонт"));
    Widgets(form).Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
    Widgets(form).Obj_Table->SetCells(1, 1, QStringLiteral("ТП-10"));
}
#endif

}  // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

  private slots:
#ifndef _WIN32
    // FIFOs, links and devices of a POSIX system; Windows' pipes and
    // devices are refused by the same check (the core's Windows tests).
    // Each of the program's files as a FIFO (also through a link) or as a
    // device: the window comes up at once, the file is named and refused,
    // and the close leaves it as it is, without a copy.
    void filesThatAreNoRegularFilesAreRefusedAtStartUp_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");  // fifo, link-to-fifo, zero
        QTest::newRow("ol.bdl, a FIFO") << "base/ol.bdl"
                                        << "fifo";
        QTest::newRow("elt.bde, a FIFO") << "base/elt.bde"
                                         << "fifo";
        QTest::newRow("name.db, a FIFO") << "base/name.db"
                                         << "fifo";
        QTest::newRow("ol.bdl, a link to a FIFO") << "base/ol.bdl"
                                                  << "link-to-fifo";
        QTest::newRow("ol.bdl, a link to /dev/zero") << "base/ol.bdl"
                                                     << "zero";
        QTest::newRow("config.cfg, a FIFO") << "config.cfg"
                                            << "fifo";
        QTest::newRow("config.cfg, a link to /dev/zero") << "config.cfg"
                                                         << "zero";
    }

    void filesThatAreNoRegularFilesAreRefusedAtStartUp() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const WorkingFolder folder(WorkingFolder::WithBase);
        WriteDatabases();
        const fs::path path = file.toStdString();
        fs::remove(path);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == "link-to-fifo") {
            QCOMPARE(::mkfifo("fifo", 0600), 0);
            fs::create_symlink(fs::current_path() / "fifo", path);
        } else {
            fs::create_symlink("/dev/zero", path);
        }
        const io_test::Watchdog watchdog("start-up and close with a FIFO or a device");
        MessageAnswers catcher(QMessageBox::Yes);
        {
            TForm1 form;
            if (file == "config.cfg") {
                // As a missing or unreadable config.cfg: the defaults, no message.
                QVERIFY2(catcher.texts.isEmpty(), qPrintable(Joined(catcher.texts)));
                QCOMPARE(Widgets(form).VT->model()->rowCount(), 1);
            } else {
                QTRY_COMPARE(catcher.texts.size(), 1);
                QVERIFY2(
                    catcher.texts[0].contains(file) &&
                        catcher.texts[0].contains(QStringLiteral("не является обычным файлом")),
                    qPrintable(catcher.texts[0]));
            }
            form.close();
        }
        QVERIFY2(AnyContains(catcher.texts, QStringLiteral("не является обычным файлом")),
                 qPrintable(Joined(catcher.texts)));
        if (file != "config.cfg") {
            QVERIFY2(AnyContains(catcher.texts, QStringLiteral("не был загружен и не заменён")),
                     qPrintable(Joined(catcher.texts)));
        }
        QVERIFY(!fs::is_regular_file(path));
        QVERIFY(!fs::exists(path.string() + ".bak"));
    }

    // "Присоединить" and "Импорт" of a FIFO, or of a link to one, answer at
    // once with the file's name and leave the trees as they were.
    void mergingOrImportingAFifoDoesNotBlock_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("import");
        QTest::newRow("persons to merge") << "extract.bdl" << false << false;
        QTest::newRow("objects to merge, through a link") << "extract.bde" << true << false;
        QTest::newRow("persons to import") << "Persons.svg" << false << true;
    }

    void mergingOrImportingAFifoDoesNotBlock() {
        QFETCH(QString, name);
        QFETCH(bool, link);
        QFETCH(bool, import);
        const WorkingFolder folder(WorkingFolder::WithBase);
        WriteDatabases();
        QCOMPARE(::mkfifo("fifo", 0600), 0);
        if (link)
            fs::create_symlink("fifo", name.toStdString());
        else
            fs::rename("fifo", name.toStdString());
        TForm1 form;
        const std::size_t persons = form.Databases().VT.Count();
        const std::size_t objects = form.Databases().VT1.Count();
        const QString chosen = folder.FilePath(name);
        form.SetFileAsker([chosen](TForm1::FileQuestion, const QString &) { return chosen; });
        const io_test::Watchdog watchdog("merging or importing a FIFO");
        MessageAnswers catcher;
        if (import)
            Widgets(form).Import->trigger();
        else
            Widgets(form).MenuItem5->trigger();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains(name) &&
                     catcher.texts[0].contains(QStringLiteral("не является обычным файлом")),
                 qPrintable(catcher.texts[0]));
        if (!import) {
            QCOMPARE(form.Databases().VT.Count(), persons);
            QCOMPARE(form.Databases().VT1.Count(), objects);
        }
    }

#endif

    // A sparse file of 2 GiB with the head of a tree file: refused at once,
    // with its size; the close neither replaces nor copies it.
    void aDatabaseTooLargeIsRefusedUnreadAndKeptUntouched() {
        const WorkingFolder folder(WorkingFolder::WithBase);
        WriteDatabases();
        const std::uintmax_t size = std::uintmax_t{2} << 30;
        fs::resize_file("base/ol.bdl", size);
        const io_test::Watchdog watchdog("a database of 2 GiB");
        MessageAnswers catcher(QMessageBox::Yes);
        {
            TForm1 form;
            QTRY_COMPARE(catcher.texts.size(), 1);
            QVERIFY2(
                catcher.texts[0].contains(QStringLiteral("ol.bdl")) &&
                    catcher.texts[0].contains(QStringLiteral("2\u00A0147\u00A0483\u00A0648 байт")),
                qPrintable(catcher.texts[0]));
            // However narrow the message, no number is broken over two lines.
            for (int width = 30; width <= 600; width += 3)
                QCOMPARE(NumberBreakAt(catcher.texts[0], width), -1);
            form.Databases().VT.Add().Person().Name = "Added";
            form.close();
        }
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY2(catcher.texts[1].contains(QStringLiteral("не был загружен и не заменён")) &&
                     catcher.texts[1].contains(QStringLiteral("файл слишком велик")) &&
                     catcher.texts[1].contains(QStringLiteral("Закрыть программу без сохранения?")),
                 qPrintable(catcher.texts[1]));
        QCOMPARE(fs::file_size("base/ol.bdl"), size);
        QVERIFY(!fs::exists("base/ol.bdl.bak"));
#ifndef _WIN32
        struct stat status {};
        QCOMPARE(::stat("base/ol.bdl", &status), 0);
        QVERIFY2(status.st_blocks < 1024, "the file stays sparse: nothing was written into it");
#endif
    }

    // A sparse config.cfg of 1 GiB: refused at once with its name and size,
    // the settings are the defaults, and the close replaces it only on "Да"
    // ("Нет" keeps it and offers to stay: the settings are not saved).
    void aConfigFileTooLargeIsRefusedAndReplacedOnlyOnYes_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Нет") << QMessageBox::No;
        QTest::newRow("Да") << QMessageBox::Yes;
    }

    void aConfigFileTooLargeIsRefusedAndReplacedOnlyOnYes() {
        QFETCH(QMessageBox::StandardButton, answer);
        const WorkingFolder folder(WorkingFolder::WithBase);
        WriteDatabases();
        { std::ofstream("config.cfg", std::ios::binary) << "standart = yes;\r\n"; }
        const std::uintmax_t size = std::uintmax_t{1} << 30;
        fs::resize_file("config.cfg", size);
        const io_test::Watchdog watchdog("a config.cfg of 1 GiB");
        MessageAnswers catcher({QMessageBox::Ok, answer, QMessageBox::Yes});
        {
            TForm1 form;
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts[0].contains(QStringLiteral("\"config.cfg\"")) &&
                         catcher.texts[0].contains(
                             QStringLiteral("1\u00A0073\u00A0741\u00A0824 байт")) &&
                         catcher.texts[0].contains(QStringLiteral("по умолчанию")),
                     qPrintable(catcher.texts[0]));
            QCOMPARE(form.size(), QSize(800, 700));
            form.close();
        }
        QVERIFY2(catcher.texts.size() >= 2, qPrintable(Joined(catcher.texts)));
        QVERIFY2(catcher.texts[1].contains(QStringLiteral("\"config.cfg\" не был прочитан")) &&
                     catcher.texts[1].contains(QStringLiteral("1\u00A0073\u00A0741\u00A0824 байт")),
                 qPrintable(catcher.texts[1]));
        QCOMPARE(catcher.defaults[1], QMessageBox::No);
        if (answer == QMessageBox::No) {
            QCOMPARE(catcher.texts.size(), 3);
            QVERIFY2(
                catcher.texts[2].contains(QStringLiteral("не был прочитан и не заменён")) &&
                    catcher.texts[2].contains(QStringLiteral("Закрыть программу без сохранения?")),
                qPrintable(catcher.texts[2]));
            QCOMPARE(fs::file_size("config.cfg"), size);
        } else {
            QCOMPARE(catcher.texts.size(), 2);
            QVERIFY(fs::file_size("config.cfg") < 300);
        }
    }

#ifndef _WIN32
    // Neither case exists on Windows: its names are UTF-16, and a folder
    // that is some program's current directory cannot be removed.

    // Linux lets a folder's name hold any bytes: the program works in it,
    // writes and opens the permit, saves, and shows the name with the bytes
    // that are no text replaced.
    void aWorkingFolderWhoseNameIsNoTextWorks() {
        const RawFolder folder("\xFF\xFE \xD1\x80\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x82\xD0\xB0");
        WriteDatabases();
        MessageAnswers catcher;
        OpenedUrls opened({QStringLiteral("file")});
        {
            TForm1 form;
            form.SetWindowLister([] { return std::vector<data::TopLevelWindow>{}; });
            FillPermit(form);
            Widgets(form).Organisation->setText(QStringLiteral("Сохранится"));
            Widgets(form).SpeedButton8->click();
            QVERIFY2(catcher.texts.isEmpty(), qPrintable(Joined(catcher.texts)));
            QVERIFY(Bytes(kDocument).ends_with("}}"));
            QCOMPARE(opened.urls.size(), 1);
            QVERIFY2(opened.urls[0].toEncoded().contains("/%FF%FE%20%D1%80"),
                     opened.urls[0].toEncoded().constData());

            Widgets(form).MenuItem47->trigger();  // "Сохранить всё"
            QVERIFY2(catcher.texts.isEmpty(), qPrintable(Joined(catcher.texts)));
            fs::remove("base/elt.bde");
            fs::create_directory("base/elt.bde");
            Widgets(form).SaveBox->click();
            QCOMPARE(catcher.texts.size(), 1);
            QVERIFY2(catcher.texts[0].contains(QStringLiteral("\uFFFD\uFFFD работа")),
                     qPrintable(catcher.texts[0]));
            fs::remove("base/elt.bde");
            QVERIFY(form.close());
        }
        QCOMPARE(catcher.texts.size(), 1);
        data::Databases db;
        QVERIFY(data::LoadDatabaseFile(db, data::DatabaseFile::State).Ok());
        QCOMPARE(data::StateRecordOf(db.VT4)->Organisation,
                 std::string("\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xF1\xFF"));
    }

    // Qt names a folder by text, so its file dialogs cannot show a working
    // folder whose name is no text: they would open a look-alike, where
    // the bytes that are no text are U+FFFD (here one exists). They start
    // in the folder above instead, and the user is told so first.
    void fileDialogsNeverStartInALookAlikeOfTheWorkingFolder() {
        const RawFolder folder("ab\xFF");
        WriteDatabases();
        const fs::path above = folder.Path().parent_path();
        const fs::path lookAlike = above / "ab\xEF\xBF\xBD";  // U+FFFD in UTF-8
        fs::create_directory(lookAlike);
        MessageAnswers catcher;
        QString started;
        QTimer chooser;
        chooser.setInterval(20);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            started = dialog->directory().absolutePath();
            dialog->selectFile(QStringLiteral("extract"));
            static_cast<QDialog *>(dialog)->accept();  // as "Сохранить" does
        });
        chooser.start();
        {
            TForm1 form;
            form.show();
            Widgets(form).MenuItem17->trigger();  // "Сохранить выделенных отв.лиц"
            form.close();
        }
        QVERIFY2(catcher.texts.size() >= 1, "the user is told before the dialog");
        QVERIFY2(catcher.texts[0].contains(
                     QStringLiteral("не может показать рабочую папку \"%1\"")
                         .arg(QString::fromStdString(io::DisplayPath(folder.Path())))) &&
                     catcher.texts[0].contains(QFile::decodeName(above.c_str())),
                 qPrintable(Joined(catcher.texts)));
        QCOMPARE(started, QFile::decodeName(above.c_str()));
        QVERIFY(fs::is_regular_file(above / "extract.bdl"));
        QVERIFY(fs::is_empty(lookAlike));
    }

    // The working folder removed while the program runs: "Сохранить всё",
    // "Заполнить наряд" and the close each fail with a message, and the close
    // question keeps the program open with everything in it.
    void aWorkingFolderRemovedWhileRunningLosesNothingInMemory() {
        auto folder = std::make_unique<WorkingFolder>(WorkingFolder::WithBaseAndPermits);
        WriteDatabases();
        MessageAnswers catcher({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No});
        TForm1 form;
        form.show();
        form.SetWindowLister([] { return std::vector<data::TopLevelWindow>{}; });
        FillPermit(form);
        Widgets(form).Organisation->setText(QStringLiteral("Введено"));
        fs::remove_all(folder->Path().toStdString());

        Widgets(form).MenuItem47->trigger();  // "Сохранить всё"
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains(QStringLiteral("Рабочая папка программы удалена")),
                 qPrintable(catcher.texts[0]));
        Widgets(form).SpeedButton8->click();
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY2(catcher.texts[1].startsWith(QStringLiteral("Наряд не записан.")) &&
                     catcher.texts[1].contains(QStringLiteral("Рабочая папка программы удалена")),
                 qPrintable(catcher.texts[1]));
        QVERIFY(!form.close());
        QCOMPARE(catcher.texts.size(), 3);
        QVERIFY(catcher.texts[2].contains(QStringLiteral("Закрыть программу без сохранения?")));
        QVERIFY2(catcher.texts[2].contains(QStringLiteral("Рабочая папка программы удалена")) &&
                     !catcher.texts[2].contains(QStringLiteral("нет папки base")),
                 qPrintable(catcher.texts[2]));
        QCOMPARE(catcher.defaults[2], QMessageBox::No);
        QVERIFY(form.isVisible());
        QCOMPARE(Widgets(form).Organisation->text(), QStringLiteral("Введено"));
        QCOMPARE(form.Databases().VT.First()->Person().Name, std::string("Ivanov"));
        folder.reset();
    }

#endif

    // Whatever a command throws is told, and the program goes on: here the
    // file dialog of "Присоединить" fails in three ways.
    void aCommandThatThrowsIsToldAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("no memory") << 0 << QStringLiteral("не хватает памяти");
#ifdef _WIN32
        // The Windows C++ library widens the byte 0xFF of a path to U+00FF.
        const QString name = QStringLiteral("/x/\u00FF");
#else
        const QString name = QStringLiteral("/x/\uFFFD");
#endif
        QTest::newRow("a file system error")
            << 1 << QStringLiteral("нет такого файла или папки (\"%1\")").arg(name);
        QTest::newRow("anything else")
            << 2 << QStringLiteral("внутренняя ошибка программы (broken)");
    }

    void aCommandThatThrowsIsToldAndTheProgramGoesOn() {
        QFETCH(int, failure);
        QFETCH(QString, told);
        const WorkingFolder folder(WorkingFolder::WithBase);
        WriteDatabases();
        TForm1 form;
        const std::size_t persons = form.Databases().VT.Count();
        form.SetFileAsker([failure](TForm1::FileQuestion, const QString &) -> QString {
            if (failure == 0)
                throw std::bad_alloc();
            if (failure == 1) {
                throw fs::filesystem_error(
                    "open", fs::path("/x/\xFF"),
                    std::make_error_code(std::errc::no_such_file_or_directory));
            }
            throw std::runtime_error("broken");
        });
        MessageAnswers catcher;
        Widgets(form).MenuItem5->trigger();  // "Присоединить"
        QCOMPARE(catcher.texts.size(), 1);
        QCOMPARE(catcher.texts[0], QStringLiteral("Команда \"Присоединить\" не выполнена: ") +
                                       told +
                                       QStringLiteral(".\nВсё введённое осталось в программе; "
                                                      "работу можно продолжить и сохранить."));
        QCOMPARE(form.Databases().VT.Count(), persons);
        Widgets(form).MenuItem47->trigger();  // the program goes on
        QCOMPARE(catcher.texts.size(), 1);
    }

    // The message names the command by the caption the user clicked.
    void aFailedCommandIsNamedByItsCaption() {
        QAction menuItem(QStringLiteral("&Сохранить всё"));
        QPushButton spaced(QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"));
        QPushButton arrows(QStringLiteral("<<"));
        QCOMPARE(CommandName(&menuItem), QStringLiteral("Сохранить всё"));
        QCOMPARE(CommandName(&spaced), QStringLiteral("ЗАПОЛНИТЬ НАРЯД"));
        QCOMPARE(CommandName(&arrows), QStringLiteral("<<"));
        QCOMPARE(CommandName(this), QString());
    }

    // A command connected through the guard reads its caption only when it
    // fails: the message names the caption the button has at that moment,
    // and a command that succeeds tells nothing.
    void aGuardedCommandLooksItsCaptionUpOnlyWhenItFails() {
        QWidget window;
        QPushButton button(QStringLiteral("Считать"), &window);
        bool fails = false;
        QObject::connect(&button, &QPushButton::clicked, &window, Guarded(&window, &button, [&] {
            button.setText(QStringLiteral("Save"));
            if (fails)
                throw std::runtime_error("broken");
        }));
        MessageAnswers catcher;
        button.click();
        QCOMPARE(catcher.texts.size(), 0);
        fails = true;
        button.setText(QStringLiteral("Считать"));
        button.click();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].startsWith(QStringLiteral("Команда \"Save\" не выполнена: ")),
                 qPrintable(catcher.texts[0]));
    }
};

QTEST_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
