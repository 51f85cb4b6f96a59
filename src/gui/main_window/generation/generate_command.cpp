// "Заполнить наряд": hands the permit entries to the generator, asks its
// questions, shows what it hands back and opens the written document.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <filesystem>

#include "core/generator/permit_generator.h"
#include "gui/dialogs/question.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/generation/generation_area.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/objects/objects_area.h"
#include "gui/main_window/persons/persons_area.h"
#include "gui/qt/memo_text.h"
#include "gui/qt/qt_path.h"
#include "gui/qt/qt_text.h"
#include "platform/shell_open.h"
#include "platform/top_level_windows.h"

namespace {

// A dialog text from the generator: Windows-1251 with CR LF line breaks.
QString DialogText(std::string_view text) {
    QString shown = FromCp1251(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

std::string Cell(const StringGrid &grid, int col, int row) {
    return ToCp1251(grid.Cells(col, row));
}

}  // namespace

generator::PermitEntries TForm1::PermitEntries() const {
    generator::PermitEntries e;
    e.Organisation = ToCp1251(Organisation->text());
    e.Podrasdelenie = ToCp1251(Podrasdelenie->text());
    e.Dopoln = ToCp1251(Dopoln->text());
    e.RUC = ToCp1251(RUC->currentText());
    e.GRR = ToCp1251(GRR->currentText());
    e.DOP = ToCp1251(DOP->currentText());
    e.GRO = ToCp1251(GRO->currentText());
    e.PRO = ToCp1251(PRO->currentText());
    e.GRP = ToCp1251(GRP->currentText());
    e.NAB = ToCp1251(NAB->currentText());
    e.GRN = ToCp1251(GRN->currentText());
    e.GIV = ToCp1251(GIV->currentText());
    e.GRG = ToCp1251(GRG->currentText());
    e.Assignment = ToCp1251(Assignment->text());
    e.Memo1 = MemoText(*Memo1);
    e.DataN = ToCp1251(DataN->text());
    e.TimeN = ToCp1251(TimeN->text());
    e.DataE = ToCp1251(DataE->text());
    e.TimeE = ToCp1251(TimeE->text());
    e.DataG = ToCp1251(DataG->text());
    e.TimeG = ToCp1251(TimeG->text());
    for (int row = 1; row <= data::kBrigadeRows; ++row) {
        e.Brg_Table[row] = {Cell(*Brg_Table, 1, row), Cell(*Brg_Table, 2, row),
                            Cell(*Brg_Table, 3, row)};
    }
    for (int row = 1; row <= data::kMeasuresRows; ++row) {
        e.Obj_Table[row] = {Cell(*Obj_Table, 1, row), Cell(*Obj_Table, 2, row)};
    }
    e.ManagerText = persons_->ManagerText();
    e.LastObjectPath = objects_->LastObjectPath();
    e.FirstMemberText = persons_->FirstMemberText();
    return e;
}

GenerationArea::GenerationArea(TForm1 &form, PersonsArea &persons)
    : form_(form),
      persons_(persons),
      generator_(std::make_unique<generator::PermitGenerator>()),
      listWindows_(platform::TopLevelWindows) {}

GenerationArea::~GenerationArea() = default;

generator::RunInput GenerationArea::Input(TForm2 *settingsDialog) {
    SettingsSession &settings = form_.Session();
    generator::RunInput input;
    if (settingsDialog != nullptr) {
        settings.ApplySettingsToDialog(*settingsDialog);
        input.Live = settings.Live(*settingsDialog);
    } else {
        input.Live = settings.Saved;
    }
    input.Entries = form_.PermitEntries();
    // The run reads the persons for the first brigade member's description
    // only, from the first person of that name: that record is all it gets,
    // not a copy of the whole tree.
    const std::string &firstMember = input.Entries.Brg_Table[1].Name;
    for (const data::Node *node = form_.Databases().VT.First(); node != nullptr;
         node = data::Tree::Next(*node)) {
        if (node->HasRecord() && node->Person().Name == firstMember) {
            input.Persons.push_back({node->Person().Name, node->Person().Info1});
            break;
        }
    }
    input.Windows = listWindows_();
    // Empty when the working folder is gone: the document is then named
    // relative to it, and writing it fails with the system's reason.
    std::error_code ec;
    input.CurrentDirectory = std::filesystem::current_path(ec);
    return input;
}

void GenerationArea::Generate(TForm2 *settingsDialog) {
    const generator::RunInput input = Input(settingsDialog);
    generator::RunCallbacks callbacks;
    callbacks.ShowMessage = [this](std::string_view caption, std::string_view text) {
        ShowWarning(&form_, DialogText(caption), DialogText(text));
    };
    callbacks.AskYesCancel = [this](std::string_view caption, std::string_view text) {
        return AskYesOrCancel(&form_, DialogText(caption), DialogText(text));
    };
    callbacks.ShellOpen = [this](const std::filesystem::path &document) {
        platform::ShellOpenFile(document, form_.winId());
    };

    const generator::RunResult result = generator_->Run(input, callbacks);
    form_.RUC->setEditText(FromCp1251(result.RUC));
    form_.DOP->setEditText(FromCp1251(result.DOP));
    persons_.SetFirstMemberText(result.FirstMemberText);
    if (result.Outcome == generator::RunOutcome::WriteFailed) {
        QString text = QStringLiteral("Наряд не записан.\n") + FromUtf8(result.Error.Text());
        if (const QString gone = WorkingFolderGoneNote(); !gone.isEmpty())
            text += QStringLiteral("\n\n") + gone;
        ShowWarning(&form_, QStringLiteral("Внимание!"), text);
    }
}

generator::RunInput TForm1::GeneratorInput() {
    return generation_->Input(dialogs_.Form2);
}

void TForm1::Button1Click() {
    if (generation_ != nullptr)
        generation_->Generate(dialogs_.Form2);
}
