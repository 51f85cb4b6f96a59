// Every question names the button that Enter answers: the one that neither
// writes nor deletes. Each question is brought up by its own command and
// answered so that nothing changes.
#include <QComboBox>
#include <QMessageBox>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/model/tree.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"
#include "message_catcher.h"
#include "temp_area_steps.h"
#include "working_folder.h"

namespace {

// Converts a UTF-8 literal to CP1251, the form the names written into the node records below take.
std::string W(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

// Adds a node to the persons tree VT and fills its record. A folder kind gets FolderName; any
// other kind gets Name. RecordChanged then reports the edit to the tree, and the node is focused
// in the persons view so the delete command acts on it.
data::Node &FocusedPerson(TForm1 &form, std::int32_t kind) {
    data::Node &node = form.Databases().VT.Add();
    data::TPersonNodeData &r = node.Person();
    (kind == data::nkFolder ? r.FolderName : r.Name) = W("Иванов И.И.");
    r.Kind = kind;
    form.Databases().VT.RecordChanged(node);
    form.PersonsView().SetFocusedNode(&node);
    return node;
}

// The objects tree VT1 works the other way round: only nkObject gets Name, and every other kind,
// such as a folder, gets FolderName.
data::Node &FocusedObject(TForm1 &form, std::int32_t kind) {
    data::Node &node = form.Databases().VT1.Add();
    data::TObjectNodeData &r = node.Object();
    (kind == data::nkObject ? r.Name : r.FolderName) = W("ТП-10");
    r.Kind = kind;
    form.Databases().VT1.RecordChanged(node);
    form.ObjectsView().SetFocusedNode(&node);
    return node;
}

// Clicks a person of the persons tree: the role commands act on him.
void SelectPerson(TForm1 &form) {
    data::Node &node = FocusedPerson(form, data::nkPerson);
    // The group is set after FocusedPerson has already reported the record, so a second
    // RecordChanged is needed.
    node.Person().Group = "IV";
    form.Databases().VT.RecordChanged(node);
    // The view must be shown and laid out before its visualRect can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QModelIndex index = form.PersonsView().Model().IndexOf(&node);
    // Scrolling first keeps the row's centre inside the viewport, where the click lands.
    Widgets(form).VT->scrollTo(index);
    QTest::mouseClick(Widgets(form).VT->viewport(), Qt::LeftButton, {},
                      Widgets(form).VT->visualRect(index).center());
}

// Focuses a new node of that kind and asks to delete it.
std::function<void(TForm1 &)> DeletePerson(std::int32_t kind) {
    // kind is captured by value because the closure is kept in the static map and runs long after
    // this call.
    return [kind](TForm1 &f) {
        FocusedPerson(f, kind);
        Widgets(f).SpeedButton4->click();
    };
}
std::function<void(TForm1 &)> DeleteObject(std::int32_t kind) {
    return [kind](TForm1 &f) {
        FocusedObject(f, kind);
        Widgets(f).SpeedButton7->click();
    };
}

struct Question {
    // The start of the question's text, to tell it from messages before it.
    QString text;
    // Brings the question up; the test answers it with answer.
    std::function<void(TForm1 &form)> ask;
    // The reply the catcher gives to every box, and also the button expected to be the default of
    // this question.
    QMessageBox::StandardButton answer;
};

// The map is built once on the first call and shared by the data function and the test, which both
// key it by the row name. std::map orders the rows by that name.
const std::map<QString, Question> &Questions() {
    static const std::map<QString, Question> questions = {
        {"delete a person",
         {"Вы действительно хотите\n\rудалить персонажа", DeletePerson(data::nkPerson),
          QMessageBox::Cancel}},
        {"delete a persons folder",
         {"Вы действительно хотите\n\rудалить папку", DeletePerson(data::nkFolder),
          QMessageBox::Cancel}},
        {"delete a saved brigade",
         {"Вы действительно хотите\n\rудалить список бригады", DeletePerson(data::nkBrigade),
          QMessageBox::Cancel}},
        {"delete an object",
         {"Вы действительно хотите\n\rудалить элемент", DeleteObject(data::nkObject),
          QMessageBox::Cancel}},
        {"delete an objects folder",
         {"Вы действительно хотите\n\rудалить папку", DeleteObject(data::nkFolder),
          QMessageBox::Cancel}},
        {"reset the permit",
         {"Вы уверены?", [](TForm1 &f) { Widgets(f).MenuItem40->trigger(); }, QMessageBox::Cancel}},
        {"clear the special instructions",
         {"Очистить \"Отдельные указания\"?", [](TForm1 &f) { Widgets(f).DeleteFold->click(); },
          QMessageBox::Cancel}},
        {"clear the temporary area",
         {"Вы действительно хотите\n\rочистить временную область?",
          [](TForm1 &f) {
              // One row is put in the temporary area before the clear command runs.
              FillTempArea(f, 1, QStringLiteral("A"), QString(), QString());
              Widgets(f).MenuItem25->trigger();
          },
          QMessageBox::Cancel}},
        {"replace the temporary area",
         {"Временная область не пуста.",
          [](TForm1 &f) {
              // The replace question states that the area is not empty, so it is filled first. The
              // focused object gives AddFold something to add.
              FillTempArea(f, 1, QStringLiteral("A"), QString(), QString());
              FocusedObject(f, data::nkObject);
              Widgets(f).AddFold->click();
          },
          QMessageBox::Cancel}},
        {"a person in two roles",
         {"Этот человек уже назначен",
          [](TForm1 &f) {
              SelectPerson(f);
              // DOP already shows the selected person's name, so the mPr command finds him
              // assigned elsewhere.
              Widgets(f).DOP->setEditText(QStringLiteral("Иванов И.И."));
              Widgets(f).mPr->trigger();
          },
          QMessageBox::Cancel}},
        {"a role for a brigade member",
         {"Такая фамилия уже есть\nв членах бригады.",
          [](TForm1 &f) {
              SelectPerson(f);
              // Brigade row 1 holds the same name, so the role command finds him among the brigade
              // members.
              Widgets(f).Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
              Widgets(f).mPr->trigger();
          },
          QMessageBox::Cancel}},
        {"a brigade member twice",
         {"Такая фамилия уже есть. Продолжить?",
          [](TForm1 &f) {
              SelectPerson(f);
              Widgets(f).Brg_Table->SetCells(1, 1, QStringLiteral("Иванов И.И."));
              Widgets(f).mBrg->trigger();
          },
          QMessageBox::Cancel}},
        {"the generation warning",
         {"Обнаружены следующие ошибки:",
          [](TForm1 &f) {
              // The lister is replaced by one that reports no top-level windows, so the outcome
              // doesn't depend on which windows are open during the test.
              f.SetWindowLister([] { return std::vector<data::TopLevelWindow>{}; });
              Widgets(f).SpeedButton8->click();
          },
          QMessageBox::Cancel}},
        {"overwrite a file that failed to load",
         {"Файл \"",
          [](TForm1 &f) {
              // The persons file was broken at start-up (see init).
              f.close();
          },
          QMessageBox::Cancel}},
        {"replace a config.cfg too large to read",
         {"Файл \"config.cfg\" не был прочитан",
          [](TForm1 &f) {
              // config.cfg was too large at start-up (see the test).
              f.close();
          },
          QMessageBox::No}},
        {"replace a config.cfg that another copy wrote",
         {"Файл \"config.cfg\" изменён на диске",
          [](TForm1 &f) {
              // config.cfg is rewritten after the form has read it, so on close the file on disk
              // differs from what was loaded.
              std::ofstream("config.cfg", std::ios::binary) << "fullscreen = yes;\r\n";
              f.close();
          },
          QMessageBox::No}},
        {"close after a failed save",
         {"Не удалось сохранить:",
          [](TForm1 &f) {
              // A directory at the save path makes the save on close fail.
              std::filesystem::create_directory("base/elt.bde");  // cannot become a file
              f.close();
          },
          QMessageBox::No}},
    };
    return questions;
}

}  // namespace

class QuestionDefaultsTest : public QObject {
    Q_OBJECT

  private slots:
    // One row per map entry, with the row name equal to the key, which the test uses to look the
    // question up again.
    void eachQuestionDefaultsToTheAnswerThatChangesNothing_data() {
        QTest::addColumn<QString>("question");
        for (const auto &[name, question] : Questions())
            QTest::newRow(qPrintable(name)) << name;
    }

    void eachQuestionDefaultsToTheAnswerThatChangesNothing() {
        QFETCH(QString, question);
        const Question &q = Questions().at(question);
        // The files for the two start-up cases are written after the folder exists but before
        // TForm1 is built, because the form reads them while it is constructed.
        WorkingFolder folder(WorkingFolder::WithBaseAndPermits);
        if (question == QLatin1StringView("overwrite a file that failed to load"))
            std::ofstream("base/ol.bdl", std::ios::binary) << "not a tree file";
        if (question == QLatin1StringView("replace a config.cfg too large to read")) {
            std::ofstream("config.cfg", std::ios::binary) << "standart = yes;\r\n";
            // 2 << 20 is 2097152 bytes. The short text is padded with zero bytes up to that size,
            // so the read at start-up refuses the file.
            std::filesystem::resize_file("config.cfg", std::uintmax_t{2} << 20);
        }
        // The catcher exists before the form, so the messages shown during construction are caught
        // and answered too.
        MessageCatcher catcher(q.answer);
        TForm1 form;
        form.show();
        q.ask(form);
        // Searches backwards from the last caught text for the latest message that starts with
        // q.text, skipping earlier messages such as the load failure at start-up.
        qsizetype at = catcher.texts.size() - 1;
        while (at >= 0 && !catcher.texts[at].startsWith(q.text))
            --at;
        // On failure, the message lists every caught text, separated by " | ".
        QVERIFY2(at >= 0, qPrintable(catcher.texts.join(QStringLiteral(" | "))));
        // defaults runs in parallel with texts, so index at gives the default button of the
        // matched question.
        QCOMPARE(catcher.defaults[at], q.answer);
        std::error_code ec;
        // Removes the directory left by "close after a failed save". The error_code overload keeps
        // this from throwing in every other row, where the path doesn't exist.
        std::filesystem::remove("base/elt.bde", ec);
        form.close();
    }
};

QTEST_MAIN(QuestionDefaultsTest)
#include "question_defaults_test.moc"
