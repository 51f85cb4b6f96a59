/*
 * Checks the permit command behind SpeedButton8: each case fills or clears fields of the main
 * form, clicks the button, then checks the document written at kDocument, the urls caught by
 * OpenedUrls, the boxes caught by MessageAnswers, and what the form keeps afterwards. init builds
 * a fresh GenerationWindow before every case and cleanup destroys it, so no document, tree or
 * field carries over from one case to the next. Whether a warning goes on to write the document
 * depends on the button MessageAnswers is constructed with.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "form_widgets.h"
#include "generation_window.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "message_answers.h"
#include "opened_urls.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, so the
// checks on it fail instead of throwing.
std::string Bytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "Наряды/Нaряд-дoпуcк.rtf" with the Latin a, o and c of the document's name.
const std::filesystem::path kDocument =
    std::filesystem::path(u8"Наряды") / std::filesystem::path(u8"Н\u0061ряд-д\u006Fпу\u0063к.rtf");

}  // namespace

// Each slot runs against its own window; form_ and settings_ point into window_ and are valid only
// between init and cleanup.
class GenerateCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GenerationWindow> window_;
    // Not owned: window_ owns the form, and cleanup leaves this pointer dangling until the next
    // init sets it again.
    TForm1 *form_ = nullptr;
    TForm2 *settings_ = nullptr;

    // Fills every field whose absence the validation reports, so a run after this shows no
    // warning; the braces in the assignment let the first case check that they come out escaped.
    void FillPermit() {
        Widgets(*form_).Organisation->setText(QStringLiteral("ООО \"Свет\""));
        Widgets(*form_).PRO->setEditText(QStringLiteral("Сидоров С.С."));
        Widgets(*form_).GIV->setEditText(QStringLiteral("Кузнецов К.К."));
        Widgets(*form_).Assignment->setText(QStringLiteral("ТП-10 - текущий ремонт {щит}"));
        Widgets(*form_).Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
        Widgets(*form_).Brg_Table->SetCells(2, 1, QStringLiteral("III"));
        Widgets(*form_).Obj_Table->SetCells(1, 1, QStringLiteral("ТП-10"));
        Widgets(*form_).Obj_Table->SetCells(2, 1, QStringLiteral("Отключить QF1"));
    }

  private slots:
    void init() {
        window_ = std::make_unique<GenerationWindow>();
        form_ = &window_->form;
        settings_ = &window_->settings;
    }
    void cleanup() { window_.reset(); }

    void aCompletePermitIsWrittenAndOpened() {
        FillPermit();
        OpenedUrls opened({QStringLiteral("file")});
        MessageAnswers catcher;
        Widgets(*form_).SpeedButton8->click();
        QVERIFY(catcher.texts.isEmpty());
        const std::string document = Bytes(kDocument);
        // A compare from position 0 with rfind is a starts-with check: the document opens as RTF
        // and closes with the two braces of its last group.
        QVERIFY(document.rfind("{\\rtf1", 0) == 0);
        QVERIFY(document.size() > 2 && document.substr(document.size() - 2) == "}}");
        QVERIFY(document.find("\\{\xF9\xE8\xF2\\}") != std::string::npos);  // "{щит}" escaped
        QCOMPARE(opened.urls.size(), 1);
        // The expected url is built from the UTF-16 form of the path, so the Cyrillic and Latin
        // letters of the name must survive the conversion unchanged.
        QCOMPARE(opened.urls[0], QUrl::fromLocalFile(QDir::current().absoluteFilePath(
                                     QString::fromStdU16String(kDocument.u16string()))));
#ifdef _WIN32
        // Restored, over the main window.
        QCOMPARE(opened.ShellCalls().size(), std::size_t(1));
        // Windows only: the document is opened through one shell call, owned by the main window's
        // handle.
        QCOMPARE(opened.ShellCalls()[0].owner, reinterpret_cast<HWND>(form_->winId()));
        QCOMPARE(opened.ShellCalls()[0].show, SW_RESTORE);
#endif
        QVERIFY(form_->Session().SettingsApplied);  // the first run hands the settings over
    }

    // The run hands back the text of "#S" for the next placeholder: the first
    // member of the brigade as the table holds it now.
    void theRunKeepsTheFirstMembersTextForThePlaceholder() {
        FillPermit();
        // Empty before the run, so a non-empty value afterwards can only have been set by the run.
        QCOMPARE(form_->PermitEntries().FirstMemberText, std::string());
        OpenedUrls opened({QStringLiteral("file")});
        MessageAnswers catcher;
        Widgets(*form_).SpeedButton8->click();
        QVERIFY(std::filesystem::exists(kDocument));
        const std::string member = form_->PermitEntries().FirstMemberText;
        QVERIFY2(member.find("\xC8\xE2\xE0\xED\xEE\xE2 \xC8.\xC8.") != std::string::npos,
                 member.c_str());  // "Иванов И.И." in Windows-1251
    }

    // "#S" describes the first member by the first person of that name in
    // the persons tree, in depth-first order, folders included.
    void theFirstMembersDescriptionIsThatOfTheFirstPersonOfThatName() {
        // The persons tree is cleared and rebuilt, so only the five nodes below can match the
        // first member.
        data::Tree &vt = form_->Databases().VT;
        vt.Clear();
        const std::string ivanov = "\xC8\xE2\xE0\xED\xEE\xE2 \xC8.\xC8.";  // "Иванов И.И."
        struct Person {
            const char *name;
            const char *info;
            bool inFolder;
        };
        // Depth-first order reaches the two names inside the folder before the one at the top, so
        // a match on the first name in the whole tree must return "the first of that name".
        const Person persons[] = {
            {"Petrov", "first in the tree", false},     {"", "a folder", false},
            {"IVANOV", "the first of that name", true}, {"IVANOV", "the second of that name", true},
            {"IVANOV", "the third, at the top", false},
        };
        data::Node *folder = nullptr;
        for (const Person &person : persons) {
            data::Node &node = vt.Add(person.inFolder ? folder : nullptr);
            const std::string name = person.name;
            node.Person().Name = name == "IVANOV" ? ivanov : name;
            node.Person().Info1 = person.info;
            // An empty name makes a folder and the parent of the following inFolder entries; an
            // inFolder entry listed before it would be added at the top.
            node.Person().Kind = name.empty() ? data::nkFolder : data::nkPerson;
            if (name.empty())
                folder = &node;
        }
        FillPermit();
        OpenedUrls opened({QStringLiteral("file")});
        MessageAnswers catcher;
        Widgets(*form_).SpeedButton8->click();
        QVERIFY(std::filesystem::exists(kDocument));
        const std::string member = form_->PermitEntries().FirstMemberText;
        // The description starts with the person's Info1 text and then the name.
        QVERIFY2(member.rfind("the first of that name " + ivanov, 0) == 0, member.c_str());
    }

    void validationWarningCancelWritesNothingButKeepsTheRoleDefaults() {
        // No FillPermit here: the brigade stays empty, which the warning below must list.
        Widgets(*form_).RUC->setEditText(QString());
        Widgets(*form_).DOP->setEditText(QString());
        MessageAnswers catcher(QMessageBox::Cancel);
        Widgets(*form_).SpeedButton8->click();
        QCOMPARE(catcher.captions, QStringList{QStringLiteral("Предупреждение!")});
        QVERIFY(catcher.texts[0].startsWith(QStringLiteral("Обнаружены следующие ошибки:\n")));
        QVERIFY(catcher.texts[0].contains(QStringLiteral("- не назначены члены бригады;")));
        QVERIFY(catcher.texts[0].endsWith(QStringLiteral("Все равно продолжить?")));
        QVERIFY(!std::filesystem::exists(kDocument));
        // After Cancel the two cleared roles show their default texts again, although nothing was
        // written.
        QCOMPARE(Widgets(*form_).RUC->currentText(), QStringLiteral("Не назначается"));
        QCOMPARE(Widgets(*form_).DOP->currentText(), QStringLiteral("Оперативному персоналу"));
    }

    void validationWarningYesWritesTheDocument() {
        OpenedUrls opened({QStringLiteral("file")});
        MessageAnswers catcher(QMessageBox::Yes);
        Widgets(*form_).SpeedButton8->click();
        // Exactly one box, the warning; answered with Yes, the run writes the document without any
        // further question.
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(std::filesystem::exists(kDocument));
    }

    void anOpenDocumentWindowStopsTheRun() {
        FillPermit();
        // The lister reports a single open window; its title holds Latin letters where the
        // document's name has Cyrillic ones, as the window of the open document does.
        const std::string latin =
            "\xCD\x61\xF0\xFF\xE4-\xE4\x6F\xEF\xF3\x63\xEA.rtf - LibreOffice Writer";
        form_->SetWindowLister([latin] {
            return std::vector<data::TopLevelWindow>{{latin, true, false}};
        });
        MessageAnswers catcher;
        Widgets(*form_).SpeedButton8->click();
        QCOMPARE(catcher.captions, QStringList{QStringLiteral("Внимание!")});
        // The run stops with a box naming that window, and no document is written.
        QCOMPARE(catcher.texts[0],
                 QStringLiteral("Закройте окно \"Нaряд-дoпуcк.rtf - LibreOffice Writer\""));
        QVERIFY(!std::filesystem::exists(kDocument));
    }

    void aMissingFolderIsReportedWithTheBrigadeUntouched() {
        FillPermit();
        // The folder for the permits is removed before the run; the run does not create it again,
        // and the first member's cell is left as it was.
        std::filesystem::remove(u8"Наряды");
        MessageAnswers catcher;
        Widgets(*form_).SpeedButton8->click();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY(catcher.texts[0].startsWith(QStringLiteral("Наряд не записан.")));
        // The path in the system's own form (backslashes on Windows).
        QVERIFY2(catcher.texts[0].contains(
                     QDir::toNativeSeparators(QStringLiteral("Наряды/Нaряд-дoпуcк.rtf"))),
                 qPrintable(catcher.texts[0]));
        QCOMPARE(Widgets(*form_).Brg_Table->Cells(1, 1), QStringLiteral("Иванов И.И."));
        QVERIFY(!std::filesystem::exists(u8"Наряды"));
    }
};

QTEST_MAIN(GenerateCommandTest)
#include "generate_command_test.moc"
