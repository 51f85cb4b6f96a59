#pragma once

// The permit generator: one Run() per "Заполнить наряд". It holds the
// template and the state that lives between runs, takes the main window's
// entries as plain data and asks its questions through callbacks.
//
// The main window, on each click:
//   1. settings session: ApplySettingsToDialog(), then Live() for RunInput::Live
//      (the dialog's controls, InsertStamp from the saved setting);
//   2. fills RunInput from its fields, grids and shared texts, the persons
//      tree's (Name, Info1) pairs in depth-first order and the platform's list
//      of top-level windows, with the current directory;
//   3. calls Run(input, callbacks); the run may call ShowMessage (document
//      still open, caption "Внимание!"), AskYesCancel (validation,
//      "Предупреждение!") and ShellOpen (the written document); a callback
//      left empty shows nothing, and an empty AskYesCancel counts as Yes;
//   4. whatever the outcome, shows RunResult::RUC and DOP, keeps
//      FirstMemberText and puts Brg_Table back into the grid; on WriteFailed
//      it reports Error.
// Every text in and out is Windows-1251, but for Error, which is the
// failure of the write as io words it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/generator_state.h"
#include "core/generator/permit_entries.h"
#include "core/generator/template_parts.h"
#include "core/io/result.h"
#include "core/model/settings.h"

namespace generator {

struct RunInput {
    PermitEntries Entries;
    data::Settings Live;
    std::vector<PersonRecord> Persons;
    std::vector<TopLevelWindow> Windows;  // in Z order from the top
    std::filesystem::path CurrentDirectory;
};

struct RunCallbacks {
    // A warning with the single button OK.
    std::function<void(std::string_view caption, std::string_view text)> ShowMessage;
    // A warning with Yes and Cancel; true for Yes.
    std::function<bool(std::string_view caption, std::string_view text)> AskYesCancel;
    // Opens the written document with the desktop's application for RTF.
    std::function<void(const std::filesystem::path &document)> ShellOpen;
    // Writes the finished document in one piece; a failure names the file.
    // Empty: io::WriteFileAtomically. The bytes are valid during the call
    // only.
    std::function<io::Status(const std::filesystem::path &, std::string_view)> WriteFile;
};

enum class RunOutcome {
    DocumentOpen,  // a window still shows the previous document; nothing made
    Cancelled,     // the user answered Cancel to the validation warning
    Written,       // the document was written and handed to ShellOpen
    WriteFailed,   // the document could not be written; see Error
};

struct RunResult {
    RunOutcome Outcome = RunOutcome::DocumentOpen;
    std::string RUC, DOP;  // with "Не назначается" / "Оперативному персоналу" for empty
    std::string FirstMemberText;  // "#S", rebuilt by a run that gets past the validation
    BrigadeTable Brg_Table;       // the brigade exactly as the user left it
    std::filesystem::path DocumentPath;
    io::Failure Error;  // WriteFailed: why, naming the file
};

class PermitGenerator {
  public:
    PermitGenerator();  // with the template the program carries
    explicit PermitGenerator(TemplateParts parts);

    RunResult Run(const RunInput &input, const RunCallbacks &callbacks);

    const GeneratorState &State() const { return state_; }

    // Current directory + "Наряды/Нaряд-дoпуcк.rtf" (Latin a, o and c).
    static std::filesystem::path DocumentPath(const std::filesystem::path &currentDirectory);

  private:
    GeneratorState state_;
};

}  // namespace generator
