// Two copies of the program on one working folder: the second is told at
// start-up, and no save replaces a file that the other copy saved since it
// was loaded without asking ("Нет" is the default).
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>
#include <filesystem>

#include "app/startup.h"
#include "core/format/database.h"
#include "core/format/tree_file.h"
#include "core/io/folder_lock.h"
#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "working_folder.h"

namespace {

std::string OrganisationOnDisk() {
    data::Databases db;
    if (!data::LoadDatabaseFile(db, data::DatabaseFile::State).Ok())
        return "<not loaded>";
    const data::TStateRecord *state = data::StateRecordOf(db.VT4);
    return state != nullptr ? state->Organisation : "<no state>";
}

std::vector<std::string> PersonsOnDisk() {
    data::Databases db;
    if (!data::LoadDatabaseFile(db, data::DatabaseFile::Persons).Ok())
        return {"<not loaded>"};
    std::vector<std::string> names;
    for (const data::Node *node = db.VT.First(); node != nullptr; node = data::Tree::Next(*node))
        names.push_back(node->Person().Name);
    return names;
}

#ifndef _WIN32
// Whether the system's table of locks shows a lock of the process.
bool HoldsALock(qint64 pid) {
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QString mine = QStringLiteral(" %1 ").arg(pid);
    for (const QByteArray &line : locks.readAll().split('\n')) {
        if (line.contains("FLOCK") && QString::fromLatin1(line).contains(mine))
            return true;
    }
    return false;
}
#endif

}  // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;

  private slots:
    void init() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanup() { folder_.reset(); }

    void theFirstCopyOpensTheFolderWithoutAQuestion() {
        MessageAnswers catcher;
        io::FolderLock lock;
        QVERIFY(MayOpenWorkingFolder(lock));
        QCOMPARE(catcher.texts, QStringList{});
        io::FolderLock second;
        QCOMPARE(second.Take("."), io::FolderLock::State::HeldElsewhere);  // the first holds it
    }

    void aSecondCopyIsAskedAndStopsUnlessTheUserGoesOn_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Нет") << QMessageBox::No << false;
        QTest::newRow("Да") << QMessageBox::Yes << true;
    }

    void aSecondCopyIsAskedAndStopsUnlessTheUserGoesOn() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, goesOn);
        io::FolderLock first;
        QCOMPARE(first.Take("."), io::FolderLock::State::Held);
        MessageAnswers catcher(answer);
        io::FolderLock second;
        QCOMPARE(MayOpenWorkingFolder(second), goesOn);
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(
            catcher.texts[0].contains(QStringLiteral("уже открыта в другой копии программы")) &&
                catcher.texts[0].contains(QDir::toNativeSeparators(folder_->Path())),
            qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
    }

#ifndef _WIN32
    // The program itself, started in the folder, holds it: this copy is
    // asked. Killed, it leaves no lock behind. (It reads the system's table
    // of locks; the Windows lock is tested in the core's Windows run.)
    void theRunningProgramHoldsTheFolderUntilItIsKilled() {
        QProcess program;
        program.setWorkingDirectory(folder_->Path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PERMIT_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(HoldsALock(program.processId()), 20000);

        MessageAnswers catcher(QMessageBox::No);
        io::FolderLock mine;
        QVERIFY(!MayOpenWorkingFolder(mine));
        QCOMPARE(catcher.texts.size(), 1);

        program.kill();
        QVERIFY(program.waitForFinished());
        QCOMPARE(mine.Take("."), io::FolderLock::State::Held);
        QVERIFY2(!QFile::exists(QStringLiteral("config.cfg")), "killed before any save");
    }
#endif

    // Copy A saves "AAA" and closes; copy B, started before, closes without a
    // change: it asks before it writes its old state back, and "Нет" keeps
    // what A saved (then B may still close, or stay).
    void aStateSavedByTheOtherCopyIsReplacedOnlyWhenTheUserAgrees_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<std::string>("kept");
        QTest::newRow("Нет") << QMessageBox::No << std::string("AAA");
        QTest::newRow("Да") << QMessageBox::Yes << std::string("B");
    }

    void aStateSavedByTheOtherCopyIsReplacedOnlyWhenTheUserAgrees() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(std::string, kept);
        {
            MessageAnswers none;
            TForm1 first;
            Widgets(first).Organisation->setText(QStringLiteral("B"));
            QVERIFY(first.close());
            QCOMPARE(none.texts, QStringList{});
        }
        MessageAnswers catcher({answer, QMessageBox::Yes});
        TForm1 a;
        TForm1 b;
        Widgets(a).Organisation->setText(QStringLiteral("AAA"));
        QVERIFY(a.close());
        QCOMPARE(catcher.texts, QStringList{});
        QCOMPARE(OrganisationOnDisk(), std::string("AAA"));

        QVERIFY(b.close());
        QVERIFY(catcher.texts.size() >= 1);
        QVERIFY2(catcher.texts[0].contains(QStringLiteral("name.db")) &&
                     catcher.texts[0].contains(QStringLiteral("изменён на диске")),
                 qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.defaults[0], QMessageBox::No);
        QCOMPARE(OrganisationOnDisk(), kept);
        if (answer == QMessageBox::No) {
            QCOMPARE(catcher.texts.size(), 2);
            QVERIFY(
                catcher.texts[1].contains(QStringLiteral("он изменён на диске другой программой")));
            QVERIFY(catcher.texts[1].contains(QStringLiteral("Закрыть программу без сохранения?")));
        } else {
            QCOMPARE(catcher.texts.size(), 1);
        }
    }

    // Copy A is made larger and closes; copy B, started before, closes: it
    // asks before it writes its old window size over A's settings.
    void settingsSavedByTheOtherCopyAreReplacedOnlyWhenTheUserAgrees_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("width");
        QTest::newRow("Нет") << QMessageBox::No << 1000;
        QTest::newRow("Да") << QMessageBox::Yes << 800;
    }

    void settingsSavedByTheOtherCopyAreReplacedOnlyWhenTheUserAgrees() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, width);
        {
            MessageAnswers none;
            TForm1 first;
            QVERIFY(first.close());
        }
        MessageAnswers catcher({answer, QMessageBox::Yes});
        TForm1 a;
        TForm1 b;
        a.resize(1000, 800);
        QVERIFY(a.close());
        QCOMPARE(catcher.texts, QStringList{});
        QVERIFY(b.close());
        QVERIFY(catcher.texts.size() >= 1);
        QVERIFY2(catcher.texts[0].contains(QStringLiteral("\"config.cfg\" изменён на диске")),
                 qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.defaults[0], QMessageBox::No);
        QCOMPARE(catcher.texts.size(), answer == QMessageBox::No ? 2 : 1);
        QFile config(QStringLiteral("config.cfg"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY2(config.readAll().contains(QStringLiteral("width = %1;").arg(width).toLatin1()),
                 "the settings of the copy the user kept");
    }

    // The same for the persons, through "Сохранить всё" while both copies
    // run; a later save of one's own file asks nothing.
    void personsSavedByTheOtherCopyAreKeptOnNo() {
        MessageAnswers catcher({QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
        TForm1 a;
        TForm1 b;
        a.Databases().VT.Add().Person().Name = "Saved by A";
        Widgets(a).MenuItem47->trigger();
        QCOMPARE(catcher.texts, QStringList{});
        b.Databases().VT.Add().Person().Name = "Saved by B";
        Widgets(b).MenuItem47->trigger();
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY2(catcher.texts[0].contains(QStringLiteral("ol.bdl")) &&
                     catcher.texts[0].contains(QStringLiteral("изменён на диске")),
                 qPrintable(catcher.texts[0]));
        QVERIFY2(!catcher.texts[0].contains(QStringLiteral("elt.bde")),
                 "the objects were saved by nobody since");
        QCOMPARE(catcher.defaults[0], QMessageBox::No);
        QVERIFY(catcher.texts[1].contains(QStringLiteral("не сохранён: он изменён на диске")));
        QCOMPARE(PersonsOnDisk(), std::vector<std::string>{"Saved by A"});

        Widgets(b).MenuItem47->trigger();  // asked again: "Да" replaces
        QCOMPARE(catcher.texts.size(), 3);
        QCOMPARE(PersonsOnDisk(), std::vector<std::string>{"Saved by B"});
        b.Databases().VT.Add().Person().Name = "Added by B";
        Widgets(b).MenuItem47->trigger();  // its own file now: no question
        QCOMPARE(catcher.texts.size(), 3);
        QCOMPARE(PersonsOnDisk(), (std::vector<std::string>{"Saved by B", "Added by B"}));
    }
};

QTEST_MAIN(TwoCopiesTest)
#include "two_copies_test.moc"
