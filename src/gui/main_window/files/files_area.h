#pragma once

#include <QStringList>
#include <filesystem>
#include <string>

#include "core/format/config_file.h"
#include "core/format/database.h"
#include "core/format/save_rules.h"

class QPushButton;
class QWidget;
class TreeViewBinding;
namespace data {
class StartUpReads;
struct TStateRecord;
}  // namespace data

// The hidden buttons of the files area: save and reload each tree.
struct FilesWidgets {
    QPushButton *SaveVT = nullptr, *LoadVT = nullptr;    // the persons
    QPushButton *SaveBox = nullptr, *LoadBox = nullptr;  // the objects
};

// The window's parts that the state record keeps: the areas put their
// fields into it and take them back.
struct StateFields {
    std::function<void(data::TStateRecord &)> Store;
    std::function<void(const data::TStateRecord &)> Restore;
};

// The databases of the main window and their files: the load at start-up,
// the state record, the saves (never overwriting unasked a file that failed
// to load or that changed on disk since), reloads, merges, import and export;
// and config.cfg, read at start-up and written at close by the same rules.
class FilesArea {
  public:
    // form: the window that the questions and messages are shown over.
    explicit FilesArea(QWidget &form) : form_(form) {}
    FilesArea(const FilesArea &) = delete;
    FilesArea &operator=(const FilesArea &) = delete;

    data::Databases &Databases() { return db_; }
    // Once the window has made the trees' views and the area's buttons:
    // connects the buttons to the area's commands.
    void Attach(const FilesWidgets &widgets, TreeViewBinding &persons, TreeViewBinding &objects,
                StateFields state);

    // The file dialogs' question: the chosen name, empty when cancelled.
    enum class FileQuestion { Open, Save };
    using AskFile = std::function<QString(FileQuestion, const QString &filter)>;
    // Tests answer the file dialogs themselves.
    void SetFileAsker(AskFile ask) { askFile_ = std::move(ask); }

    // ---- start-up and shutdown ----
    // Takes the objects and the persons from reads where given.
    void LoadDatabases(data::StartUpReads *reads);
    // Puts the state record into the window's fields and lists.
    void RestoreState();
    // Saves the state file, the objects and the persons; the failures.
    QStringList SaveAtShutdown();
    // After failed saves at close: whether the user closes anyway.
    bool MayCloseAfter(const QStringList &errors);
    // Reads config.cfg; one too large to read is named and counts as absent.
    void ReadSettings(data::Settings &settings, data::ConfigWindow &window);
    // Writes config.cfg, asking first when it was too large to read at
    // start-up or changed on disk since; the failures.
    QStringList SaveSettings(const data::Settings &settings, const data::ConfigWindow &window);

    // ---- the commands ----
    void SaveBoth();
    void Save(data::DatabaseFile file);
    // A reload leaves the tree as it is when the file does not open.
    void Reload(data::DatabaseFile file);
    void SaveSelectedPersons();
    void SaveSelectedObjects();
    void Merge();
    void Import();
    void ExportHtml();

  private:
    bool BaseFolderExists() const;
    // At start-up a missing file is a new, empty database.
    void LoadDatabaseAtStartUp(data::DatabaseFile file, data::StartUpReads *reads);
    void LoadAtStartUp(data::DatabaseFile file, data::StartUpReads *reads);
    // Tells the user when a tree view left deep branches of the file
    // collapsed (since ForgetDepthLimit).
    void ForgetDepthLimit();
    void ReportDepthLimit(const std::filesystem::path &file);
    // Remembers how a load went and tells the user when it failed.
    void NoteLoad(data::DatabaseFile file, const io::Status &loaded);
    void StoreState();
    // The rules' questions, asked in message boxes over the window.
    data::SaveQuestions Questions();
    // Whether a file may be written: asks first (and keeps the old file
    // aside) when it failed to load; a failure to keep it goes to errors.
    bool MayOverwrite(data::DatabaseFile file, QStringList &errors);
    // Whether a file may be replaced: asks first when it changed on disk
    // since it was loaded or last saved; "Нет" goes to errors.
    bool MayReplaceOnDisk(data::DatabaseFile file, QStringList &errors);
    // Whether config.cfg may be replaced by bytes; "Нет" goes to errors.
    bool MayReplaceSettings(const std::string &bytes, QStringList &errors);
    QStringList SaveDatabase(data::DatabaseFile file);
    // Deselects and collapses both trees and saves the objects, then the persons.
    QStringList SaveBothDatabases();
    void ReportSaveErrors(const QStringList &errors);
    void ReportFileError(const io::Status &done);
    QString AskFileName(FileQuestion question, const QString &filter);
    data::ChooseFile Chooser(FileQuestion question, const QString &filter);

    QWidget &form_;
    TreeViewBinding *personsView_ = nullptr;
    TreeViewBinding *objectsView_ = nullptr;
    StateFields state_;
    data::Databases db_;
    // How each file loaded and how it was on disk; config.cfg's too.
    data::SaveRules rules_;
    bool stateIsNew_ = false;  // no state file yet: nothing to restore
    AskFile askFile_;
};
