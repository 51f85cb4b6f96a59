#pragma once

// When the program may replace its files on disk. A database file that
// failed to load (or loaded only partly) is replaced only when the user
// agrees, and its previous contents are kept aside first; a file changed on
// disk since the program loaded or last saved it (another copy of the
// program saved it) is replaced only when the user agrees; so is a
// config.cfg that was too large to read. The questions go to callbacks; the
// texts of the questions, warnings and refusals are UTF-8 and name the files.
//
// The window, for each database file:
//   1. at start-up and on a reload, NoteStamp with the file's stamp taken
//      just before the read, then NoteNewFile (there was none),
//      NoteNotLoaded (the load threw) or NoteLoad (how it went; it gives
//      the warning to show);
//   2. before a save, MayOverwrite, then MayReplaceOnDisk; each refusal that
//      is not just the user's "Отмена" goes to errors; after the save,
//      NoteSaved.
// For config.cfg: ReadSettings at start-up (it gives the warning to show);
// at close MayReplaceSettings, then the write and NoteSettingsWritten.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/format/config_file.h"
#include "core/format/database.h"
#include "core/io/file_stamp.h"
#include "core/io/result.h"
#include "core/text/utf8_text.h"

namespace data {

// How a database file came into its tree.
enum class LoadState : std::uint8_t {
    Loaded,     // read whole, or there was none: a save replaces it unasked
    Partly,     // nodes came out of it before a fault
    NotLoaded,  // nothing of it is in the tree
};

struct SaveQuestions {
    using Asker = std::function<bool(const text::Utf8Text &caption, const text::Utf8Text &text)>;
    // A warning with the buttons Yes and Cancel, Cancel the default; true
    // for Yes. Left empty, it counts as Cancel.
    Asker AskYesCancel;
    // A warning with the buttons Yes and No, No the default; true for Yes.
    // Left empty, it counts as No.
    Asker AskYesNo;
};

// Why saves did not happen, one text to a file, for the user.
using SaveErrors = std::vector<text::Utf8Text>;

// Whether the failure is that of a file that did not open at all.
bool IsOpenFailure(const io::Failure &error, DatabaseFile file);

class SaveRules {
  public:
    // ---- the database files ----
    // The file as it was on disk just before it was read (nullopt: none).
    void NoteStamp(DatabaseFile file, const std::optional<io::FileStamp> &stamp);
    // There was no file: its save makes a new one unasked.
    void NoteNewFile(DatabaseFile file);
    // The load threw and the tree was emptied.
    void NoteNotLoaded(DatabaseFile file);
    // How the load into its tree went; the warning to show when it failed.
    std::optional<text::Utf8Text> NoteLoad(Databases &databases, DatabaseFile file,
                                           const io::Status &loaded);
    LoadState StateOf(DatabaseFile file) const { return loadState_[Index(file)]; }

    // Whether the file may be written: when it failed to load, asks first
    // (Yes and Cancel) and keeps the old file aside.
    [[nodiscard]] bool MayOverwrite(DatabaseFile file, const SaveQuestions &questions,
                                    SaveErrors &errors);
    // Whether the file may be replaced by its tree: when it changed on disk
    // since it was loaded or last saved, asks first (Yes and No).
    [[nodiscard]] bool MayReplaceOnDisk(Databases &databases, DatabaseFile file,
                                        const SaveQuestions &questions, SaveErrors &errors);
    // The file was saved: takes its stamp now.
    void NoteSaved(DatabaseFile file);

    // ---- config.cfg ----
    // Reads it into settings and window, its stamp taken first; the warning
    // to show when it was too large to read (then it counts as absent). Any
    // other file that cannot be read gives the defaults without a word.
    std::optional<text::Utf8Text> ReadSettings(data::Settings &settings,
                                               data::ConfigWindow &window);
    // Whether config.cfg may be replaced by bytes: asks first (Yes and No)
    // when it was too large to read at start-up and still is, or changed on
    // disk since.
    [[nodiscard]] bool MayReplaceSettings(const std::string &bytes, const SaveQuestions &questions,
                                          SaveErrors &errors);
    // config.cfg was written: takes its stamp now.
    void NoteSettingsWritten();

  private:
    static std::size_t Index(DatabaseFile file) { return static_cast<std::size_t>(file); }

    std::array<LoadState, 3> loadState_{};  // by DatabaseFile
    // Each file as it was on disk when it was loaded or last saved
    // (nullopt: there was none).
    std::array<std::optional<io::FileStamp>, 3> onDisk_{};
    // config.cfg as it was on disk when it was read or last written, and
    // whether it was too large to read.
    std::optional<io::FileStamp> settingsOnDisk_;
    bool settingsRefused_ = false;
};

}  // namespace data
