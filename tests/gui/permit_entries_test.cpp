// What "Заполнить наряд" hands the generator: every field and grid cell of
// the window in its own place, and the settings as the settings dialog
// shows them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "core/generator/permit_generator.h"
#include "core/text/cp1251.h"
#include "form_widgets.h"
#include "generation_window.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"

namespace {

// Converts through UTF-8 to CP1251, the encoding in which the run input keeps its strings, so
// expected texts can be compared with them byte for byte.
std::string W(const QString &text) {
    return text::Utf8ToCp1251(text.toStdString());
}

using Input = generator::RunInput;

// An entry: how the user fills its control and where the run finds it.
struct Entry {
    const char *name;
    // Puts a text into this entry's control of the given form; the control is looked up through
    // Widgets(form) only when called, so one table serves each fresh form.
    std::function<void(TForm1 &, const QString &)> fill;
    // Takes this entry's string back out of the collected run input, still in CP1251.
    std::function<std::string(const Input &)> read;
};

std::function<void(TForm1 &, const QString &)> Line(QLineEdit *FormWidgets::*edit) {
    return [edit](TForm1 &form, const QString &text) { (Widgets(form).*edit)->setText(text); };
}
// Sets the edit text rather than picking a list item, so any value, even one not in the list,
// reaches the combo.
std::function<void(TForm1 &, const QString &)> Combo(QComboBox *FormWidgets::*combo) {
    return
        [combo](TForm1 &form, const QString &text) { (Widgets(form).*combo)->setEditText(text); };
}
std::function<std::string(const Input &)> Field(std::string generator::PermitEntries::*field) {
    return [field](const Input &input) { return input.Entries.*field; };
}
// Cell addresses the grid as column, then row, and the same numbers are reused on the reading side
// below.
std::function<void(TForm1 &, const QString &)> Cell(StringGrid *FormWidgets::*grid, int col,
                                                    int row) {
    return [grid, col, row](TForm1 &form, const QString &text) {
        (Widgets(form).*grid)->SetCells(col, row, text);
    };
}

using P = generator::PermitEntries;
using data::BrigadeRow;
using data::MeasuresRow;

// Built once and kept for the whole process; an entry's index is its identity, used both for the
// data row and for the value typed.
const std::vector<Entry> &Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list = {
            {"Organisation", Line(&FormWidgets::Organisation), Field(&P::Organisation)},
            {"Podrasdelenie", Line(&FormWidgets::Podrasdelenie), Field(&P::Podrasdelenie)},
            {"Dopoln", Line(&FormWidgets::Dopoln), Field(&P::Dopoln)},
            {"RUC", Combo(&FormWidgets::RUC), Field(&P::RUC)},
            {"GRR", Combo(&FormWidgets::GRR), Field(&P::GRR)},
            {"DOP", Combo(&FormWidgets::DOP), Field(&P::DOP)},
            {"GRO", Combo(&FormWidgets::GRO), Field(&P::GRO)},
            {"PRO", Combo(&FormWidgets::PRO), Field(&P::PRO)},
            {"GRP", Combo(&FormWidgets::GRP), Field(&P::GRP)},
            {"NAB", Combo(&FormWidgets::NAB), Field(&P::NAB)},
            {"GRN", Combo(&FormWidgets::GRN), Field(&P::GRN)},
            {"GIV", Combo(&FormWidgets::GIV), Field(&P::GIV)},
            {"GRG", Combo(&FormWidgets::GRG), Field(&P::GRG)},
            {"Assignment", Line(&FormWidgets::Assignment), Field(&P::Assignment)},
            {"Memo1",
             [](TForm1 &form, const QString &text) {
                 // A second line is added so the read side can check that the memo's line breaks
                 // come through as CR LF.
                 Widgets(form).Memo1->setPlainText(text + QStringLiteral("\nвторая строка"));
             },
             [](const Input &input) {
                 // The memo's lines end in CR LF, as the core keeps them.
                 const std::string ending = W(QStringLiteral("\r\nвторая строка"));
                 const std::string &memo = input.Entries.Memo1;
                 // Without the expected ending, the whole memo is returned under a marker, so the
                 // comparison fails and prints what arrived.
                 return memo.ends_with(ending) ? memo.substr(0, memo.size() - ending.size())
                                               : "no second line: " + memo;
             }},
            {"DataN", Line(&FormWidgets::DataN), Field(&P::DataN)},
            {"TimeN", Line(&FormWidgets::TimeN), Field(&P::TimeN)},
            {"DataE", Line(&FormWidgets::DataE), Field(&P::DataE)},
            {"TimeE", Line(&FormWidgets::TimeE), Field(&P::TimeE)},
            {"DataG", Line(&FormWidgets::DataG), Field(&P::DataG)},
            {"TimeG", Line(&FormWidgets::TimeG), Field(&P::TimeG)},
        };
        // Grid columns 1 to 3 map in order to these members; index col - 1 picks the pair.
        const std::pair<const char *, std::string BrigadeRow::*> brigadeColumns[] = {
            {"name", &BrigadeRow::Name},
            {"group", &BrigadeRow::Group},
            {"info", &BrigadeRow::Info}};
        // Only the first and the last row are checked, so an off-by-one shift at either end of the
        // grid shows as a wrong value.
        for (const int row : {1, data::kBrigadeRows}) {
            for (int col = 1; col <= 3; ++col) {
                const auto member = brigadeColumns[col - 1].second;
                list.push_back({brigadeColumns[col - 1].first,
                                Cell(&FormWidgets::Brg_Table, col, row),
                                [row, member](const Input &input) {
                                    // Grid row N is expected in Brg_Table[N], the same index, not
                                    // N - 1.
                                    return input.Entries.Brg_Table[row].*member;
                                }});
            }
        }
        const std::pair<const char *, std::string MeasuresRow::*> measuresColumns[] = {
            {"installation", &MeasuresRow::Installation}, {"measures", &MeasuresRow::Measures}};
        // The measures grid gets the same treatment with two columns and its own last row.
        for (const int row : {1, data::kMeasuresRows}) {
            for (int col = 1; col <= 2; ++col) {
                const auto member = measuresColumns[col - 1].second;
                list.push_back({measuresColumns[col - 1].first,
                                Cell(&FormWidgets::Obj_Table, col, row),
                                [row, member](const Input &input) {
                                    return input.Entries.Obj_Table[row].*member;
                                }});
            }
        }
        return list;
    }();
    return entries;
}

// The grid entries share names; the value typed names the entry by its place.
QString ValueOf(std::size_t entry) {
    // For example, entry 0 types "значение 0 {Organisation}"; two grid entries both named "name"
    // still differ by their index.
    return QStringLiteral("значение %1 {%2}").arg(entry).arg(Entries()[entry].name);
}

// A setting the run reads from a check box of the settings dialog.
struct CheckedSetting {
    const char *name;
    // Check box in the settings dialog paired with the Settings flag it must set.
    QCheckBox *TForm2::*box;
    bool data::Settings::*setting;
};
// Each of these five rows ticks one box and expects only its own flag to turn true.
const CheckedSetting kCheckedSettings[] = {
    {"LineCell", &TForm2::LineCell, &data::Settings::FillWithDashes},
    {"CheckBox2", &TForm2::CheckBox2, &data::Settings::PrefixSubdivision},
    {"CheckBox3", &TForm2::CheckBox3, &data::Settings::IssuerInstructsSelf},
    {"GruppaB", &TForm2::GruppaB, &data::Settings::GroupsInAllTables},
    {"CheckBox5", &TForm2::CheckBox5, &data::Settings::SeparateInstructionTables},
};

}  // namespace

class PermitEntriesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GenerationWindow> window_;
    // Both point into window_ and are valid only between init and cleanup.
    TForm1 *form_ = nullptr;
    TForm2 *settings_ = nullptr;

  private slots:
    void init() {
        // A new window for every test function and data row, so no control keeps a value from an
        // earlier row.
        window_ = std::make_unique<GenerationWindow>();
        form_ = &window_->form;
        settings_ = &window_->settings;
    }
    void cleanup() { window_.reset(); }

    // Every control holds a value of its own: each reaches the run in its
    // own place, a swap or a lost row shows in two rows of the table.
    void everyEntryReachesItsOwnPlace_data() {
        QTest::addColumn<int>("entry");
        for (std::size_t i = 0; i < Entries().size(); ++i)
            QTest::newRow(qPrintable(ValueOf(i))) << int(i);
    }
    void everyEntryReachesItsOwnPlace() {
        QFETCH(int, entry);
        // All entries are filled every time, each with a distinct value, and only one is checked;
        // a swapped pair then fails two rows.
        for (std::size_t i = 0; i < Entries().size(); ++i)
            Entries()[i].fill(*form_, ValueOf(i));
        const Input input = form_->GeneratorInput();
        const Entry &checked = Entries()[static_cast<std::size_t>(entry)];
        // Converted back to UTF-8 so a failure prints readable text.
        QCOMPARE(QString::fromStdString(text::Cp1251ToUtf8(checked.read(input))),
                 ValueOf(static_cast<std::size_t>(entry)));
    }

    // The permit prints the addition to the department first, with nothing
    // between: the window shows it, and Tab goes, in that order, and says so.
    void theHeadReadsAsItPrints() {
        form_->show();
        form_->activateWindow();
        // The form must be active for the Tab key below to move focus.
        QVERIFY(QTest::qWaitForWindowActive(form_));
        Widgets(*form_).Dopoln->setText(QStringLiteral("РЭС-2"));
        Widgets(*form_).Podrasdelenie->setText(QStringLiteral("участок 3"));

        std::string document;
        generator::RunCallbacks callbacks;
        // Every question is answered Yes, nothing is opened, and the written bytes are kept in
        // memory instead of on disk.
        callbacks.AskYesCancel = [](std::string_view, std::string_view) { return true; };
        callbacks.ShellOpen = [](const std::filesystem::path &) {};
        callbacks.WriteFile = [&document](const std::filesystem::path &, std::string_view bytes) {
            document = bytes;
            return io::Status();
        };
        generator::PermitGenerator generator;
        // Compared as ints so the outcome prints as a number when it differs.
        QCOMPARE(int(generator.Run(form_->GeneratorInput(), callbacks).Outcome),
                 int(generator::RunOutcome::Written));
        // The two values must appear joined, with the addition first, in the written CP1251 bytes.
        QVERIFY(document.find(W(QStringLiteral("РЭС-2участок 3"))) != std::string::npos);

        // Left to right on one line, as printed.
        const QRect first = Widgets(*form_).Dopoln->geometry();
        const QRect second = Widgets(*form_).Podrasdelenie->geometry();
        // Same top means both fields sit on one line.
        QCOMPARE(first.top(), second.top());
        QVERIFY2(first.right() < second.left(),
                 qPrintable(QStringLiteral("%1 %2").arg(first.right()).arg(second.left())));
        Widgets(*form_).Dopoln->setFocus();
        QTest::keyClick(Widgets(*form_).Dopoln, Qt::Key_Tab);
        // Tab from the addition must land on the department field next.
        QCOMPARE(QApplication::focusWidget(), Widgets(*form_).Podrasdelenie);
        // Emptied so the placeholder is what the field shows.
        Widgets(*form_).Dopoln->clear();
        const QString placeholder = Widgets(*form_).Dopoln->placeholderText();
        QVERIFY(placeholder.contains(QStringLiteral("первым")));
        // The field must be wide enough that the whole placeholder fits without being cut.
        QVERIFY(Widgets(*form_).Dopoln->width() >
                Widgets(*form_).Dopoln->fontMetrics().horizontalAdvance(placeholder));
        QVERIFY(Widgets(*form_).Dopoln->toolTip().contains(QStringLiteral("печатается первым")));
    }

    // The dialog's controls are the live settings, once the saved ones were
    // handed over to them: each control reaches its own setting, and the
    // stamp is the saved setting whatever its check box shows.
    void theRunReadsTheLiveSettings_data() {
        QTest::addColumn<QString>("control");
        for (const CheckedSetting &s : kCheckedSettings)
            QTest::newRow(s.name) << QString::fromLatin1(s.name);
        QTest::newRow("GRUPPA") << QStringLiteral("GRUPPA");
        QTest::newRow("stz ticked, the stamp saved off") << QStringLiteral("stz");
        QTest::newRow("the stamp saved on, stz not ticked") << QStringLiteral("stamp");
    }
    void theRunReadsTheLiveSettings() {
        QFETCH(QString, control);
        data::Settings saved;
        saved.GroupPrefix = W(QStringLiteral(" сохр."));
        // The saved stamp is on only in the "stamp" row, off in every other.
        saved.InsertStamp = control == QLatin1StringView("stamp");
        form_->Session().Saved = saved;
        // The first call hands the saved settings to the dialog; the flag confirms that happened
        // before the controls are changed.
        form_->GeneratorInput();  // hands the saved settings over to the dialog
        QVERIFY(form_->Session().SettingsApplied);

        // Starts from the saved values; only the control named by the row changes the expectation.
        data::Settings expected = saved;
        for (const CheckedSetting &s : kCheckedSettings) {
            if (control == QLatin1StringView(s.name)) {
                (settings_->*s.box)->setChecked(true);
                expected.*s.setting = true;
            }
        }
        if (control == QLatin1StringView("GRUPPA")) {
            settings_->GRUPPA->setText(QStringLiteral(" гр. в окне"));
            expected.GroupPrefix = W(QStringLiteral(" гр. в окне"));
        }
        // stz is ticked only in the "stz" row, yet expected.InsertStamp keeps the saved value in
        // every row.
        settings_->stz->setChecked(control == QLatin1StringView("stz"));

        // A second call must read the controls as they are now, not the saved settings again.
        const data::Settings live = form_->GeneratorInput().Live;
        for (const CheckedSetting &s : kCheckedSettings)
            QCOMPARE(live.*s.setting, expected.*s.setting);
        QCOMPARE(live.GroupPrefix, expected.GroupPrefix);
        QCOMPARE(live.InsertStamp, expected.InsertStamp);
        // The whole comparison also catches any field not checked one by one above.
        QVERIFY(live == expected);
    }
};

// Creates the application object and runs every private slot as a test, with init and cleanup
// around each.
QTEST_MAIN(PermitEntriesTest)
#include "permit_entries_test.moc"
