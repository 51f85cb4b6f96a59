// "Заполнить наряд": hands the permit entries to the generator, asks its
// questions, shows what it hands back and opens the written document.
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <utility>

#include "core/generator/permit_generator.h"
#include "core/model/tree.h"
#include "gui/dialogs/question.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/dialogs/settings_session.h"
#include "gui/main_window/generation/generation_area.h"
#include "gui/main_window/permit_fields/permit_adapter.h"
#include "gui/qt/guarded_connect.h"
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

}  // namespace

GenerationArea::GenerationArea(QWidget &window, const GenerationWidgets &widgets,
                               const PermitFields &permit, SettingsSession &settings,
                               const data::Tree &persons, GenerationNeighbours neighbours)
    : window_(window),
      permit_(permit),
      settings_(settings),
      persons_(persons),
      neighbours_(std::move(neighbours)),
      generator_(std::make_unique<generator::PermitGenerator>()),
      listWindows_(platform::TopLevelWindows) {
    for (QPushButton *button : {widgets.SpeedButton8, widgets.Button1})
        ConnectCommand(window_, button, &QPushButton::clicked, [this] { Generate(); });
}

generator::PermitEntries GenerationArea::Entries() const {
    generator::PermitEntries entries = permit_fields::ReadEntries(permit_);
    neighbours_.AddKeptTexts(entries);
    return entries;
}

GenerationArea::~GenerationArea() = default;

generator::RunInput GenerationArea::Input() {
    TForm2 *settingsDialog = neighbours_.SettingsDialog();
    generator::RunInput input;
    if (settingsDialog != nullptr) {
        settings_.ApplySettingsToDialog(*settingsDialog);
        input.Live = settings_.Live(*settingsDialog);
    } else {
        input.Live = settings_.Saved;
    }
    input.Entries = Entries();
    // The run reads the persons for the first brigade member's description
    // only, from the first person of that name: that record is all it gets,
    // not a copy of the whole tree.
    const std::string &firstMember = input.Entries.Brg_Table[1].Name;
    for (const data::Node *node = persons_.First(); node != nullptr;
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

void GenerationArea::Generate() {
    const generator::RunInput input = Input();
    generator::RunCallbacks callbacks;
    callbacks.ShowMessage = [this](std::string_view caption, std::string_view text) {
        ShowWarning(&window_, DialogText(caption), DialogText(text));
    };
    callbacks.AskYesCancel = [this](std::string_view caption, std::string_view text) {
        return AskYesOrCancel(&window_, DialogText(caption), DialogText(text));
    };
    callbacks.ShellOpen = [this](const std::filesystem::path &document) {
        platform::ShellOpenFile(document, window_.winId());
    };

    const generator::RunResult result = generator_->Run(input, callbacks);
    permit_.RUC->setEditText(FromCp1251(result.RUC));
    permit_.DOP->setEditText(FromCp1251(result.DOP));
    neighbours_.SetFirstMemberText(result.FirstMemberText);
    if (result.Outcome == generator::RunOutcome::WriteFailed) {
        QString text = QStringLiteral("Наряд не записан.\n") + FromUtf8(result.Error.Text());
        if (const QString gone = WorkingFolderGoneNote(); !gone.isEmpty())
            text += QStringLiteral("\n\n") + gone;
        ShowWarning(&window_, QStringLiteral("Внимание!"), text);
    }
}
