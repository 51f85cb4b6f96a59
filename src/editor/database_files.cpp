// The databases at start-up and shutdown: loading, the state record, and
// saving without ever overwriting a file that failed to load unasked.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>

#include "data/database.h"
#include "data/tree_file.h"
#include "editor/combo_items.h"
#include "editor/main_window.h"
#include "editor/qt_text.h"
#include "editor/question.h"
#include "editor/tree_view_binding.h"
#include "io/files.h"

namespace {

// The three files in the order LoadDatabases clears or loads them: objects, persons, then the
// state.
constexpr data::DatabaseFile kLoadOrder[] = {
    data::DatabaseFile::Objects, data::DatabaseFile::Persons, data::DatabaseFile::State};

QString Message(const data::FileError &error) {
    return QString::fromStdString(error.Text());
}

QString DisplayName(data::DatabaseFile file) {
    // The path passes through its UTF-8 form; the char8_t bytes go over as char with an explicit
    // length, so no terminator is needed.
    const std::u8string name = data::PathOf(file).u8string();
    return QString::fromUtf8(reinterpret_cast<const char *>(name.data()),
                             static_cast<qsizetype>(name.size()));
}

// An item list in the state record's form: each item followed by CR LF.
std::string ListText(const QComboBox &combo) {
    std::string text;
    // Every item, the last one too, ends with CR LF: the items "A" and "B" give "A\r\nB\r\n".
    for (int i = 0; i < combo.count(); ++i)
        text += ToCp1251(combo.itemText(i)) + "\r\n";
    return text;
}

// The items of a list text; a line break ends an item, a last one adds none.
QStringList ListItems(std::string_view text) {
    QStringList items;
    std::size_t start = 0;
    // Any CR or LF ends an item, and CR directly followed by LF counts as one break. For
    // "A\r\nB\nC", A ends at index 1, the LF at 2 is skipped, B ends at 4, and C is left for after
    // the loop.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        items << FromCp1251(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last break becomes a final item, so ListText's trailing CR LF reads back
    // with no extra empty item.
    if (start < text.size())
        items << FromCp1251(text.substr(start));
    return items;
}

// A free name beside the file for keeping its previous contents.
std::filesystem::path AsidePath(const std::filesystem::path &file) {
    std::filesystem::path aside = file;
    aside += ".bak";
    // Tries name.bak, then name.bak2, name.bak3 and so on; nothing is created here, MayOverwrite
    // copies to the name later.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += ".bak" + std::to_string(n);
    }
    return aside;
}

}  // namespace

bool TForm1::BaseFolderExists() const {
    std::error_code ec;
    // Relative to the current working directory; with the error_code overload, a failed check
    // counts as no folder.
    return std::filesystem::is_directory("base", ec);
}

void TForm1::LoadDatabases() {
    // Without the folder every tree is emptied and nothing is read; SaveAtShutdown checks the same
    // folder, so nothing is written.
    if (!BaseFolderExists()) {
        for (data::DatabaseFile file : kLoadOrder)
            data::TreeOf(db_, file).Clear();
        QMessageBox::warning(
            this, QStringLiteral("Внимание!"),
            QStringLiteral("В текущей папке \"%1\" нет папки base.\n"
                           "Базы данных не загружены и не будут сохранены, пока эта папка не "
                           "будет создана.")
                .arg(QDir::toNativeSeparators(QDir::currentPath())));
        return;
    }
    for (data::DatabaseFile file : kLoadOrder)
        LoadDatabaseAtStartUp(file);
}

void TForm1::LoadDatabaseAtStartUp(data::DatabaseFile file) {
    std::error_code ec;
    // A missing file is no error and counts as Loaded, so MayOverwrite later writes it without
    // asking.
    if (!std::filesystem::exists(data::PathOf(file), ec)) {
        // A new database starts empty; a new state file gets its two nodes
        // at shutdown, filled from the window, so that the state is kept.
        if (file == data::DatabaseFile::State) {
            data::NewStateTree(db_.VT4);
            // The flag makes RestoreState leave the widgets as they are instead of filling them
            // from the fresh state tree.
            stateIsNew_ = true;
        } else {
            data::TreeOf(db_, file).Clear();
        }
        loadState_[static_cast<std::size_t>(file)] = LoadState::Loaded;
        return;
    }
    // Drops any depth-limit flags taken before this load, which ReportDepthLimit then asks about.
    ForgetDepthLimit();
    NoteLoad(file, data::LoadDatabaseFile(db_, file));
}

void TForm1::ReloadDatabase(data::DatabaseFile file) {
    ForgetDepthLimit();
    const data::FileResult error = data::LoadDatabaseFile(db_, file);
    // Only an open failure leaves the load state as it was; any other outcome is noted as at
    // start-up.
    if (error && IsOpenFailure(*error, file)) {
        // The tree keeps every node and change: a later save loses nothing.
        QMessageBox::warning(
            this, QStringLiteral("Внимание!"),
            QStringLiteral("Файл не загружен, база осталась как была.\n") + Message(*error));
        return;
    }
    NoteLoad(file, error);
}

bool TForm1::IsOpenFailure(const data::FileError &error, data::DatabaseFile file) {
    // Told apart by exact text: the message must equal kUnableToOpenFile joined with this file's
    // path by WithFileName.
    return error.message == data::WithFileName(data::kUnableToOpenFile, data::PathOf(file));
}

void TForm1::ForgetDepthLimit() {
    for (TreeViewBinding *binding : {vtBinding_, vt1Binding_}) {
        if (binding != nullptr)
            binding->TakeDepthLimitReached();
    }
}

void TForm1::ReportDepthLimit(const std::filesystem::path &file) {
    bool reached = false;
    for (TreeViewBinding *binding : {vtBinding_, vt1Binding_})
        reached = (binding != nullptr && binding->TakeDepthLimitReached()) || reached;
    if (!reached)
        return;
    QMessageBox::warning(
        this, QStringLiteral("Внимание!"),
        QStringLiteral("В файле \"%1\" ветви дерева вложены глубже %2 уровней.\n"
                       "Глубже этого ветви показаны свёрнутыми и не раскрываются; в базе они "
                       "остаются и сохраняются полностью.")
            .arg(QString::fromStdString(io::DisplayPath(file)))
            .arg(TreeViewBinding::kMaxExpandedLevel));
}

void TForm1::NoteLoad(data::DatabaseFile file, const data::FileResult &error) {
    ReportDepthLimit(data::PathOf(file));
    LoadState &state = loadState_[static_cast<std::size_t>(file)];
    if (!error) {
        state = LoadState::Loaded;
        return;
    }
    // Part of the file was read when it opened and nodes came out of it.
    const bool partly = !IsOpenFailure(*error, file) && !data::TreeOf(db_, file).Empty();
    // A file that opens but fails after yielding nodes is Partly; otherwise it is NotLoaded.
    // Either way MayOverwrite asks before saving over it.
    state = partly ? LoadState::Partly : LoadState::NotLoaded;
    QMessageBox::warning(
        this, QStringLiteral("Внимание!"),
        (partly ? QStringLiteral("Файл не загружен полностью.\n")
                : QStringLiteral("Файл не загружен.\n")) +
            Message(*error) +
            QStringLiteral("\n\nПри выходе этот файл будет перезаписан только с вашего согласия."));
}

void TForm1::RestoreState() {
    const data::TStateRecord *state = data::StateRecordOf(db_.VT4);
    if (state == nullptr || stateIsNew_)
        return;
    Organisation->setText(FromCp1251(state->Organisation));
    Dopoln->setText(FromCp1251(state->Addition));
    Podrasdelenie->setText(FromCp1251(state->Subdivision));
    // The manager and admitter combos show their first item; the other three keep their shown
    // text, with no item selected.
    SetComboItems(*RUC, ListItems(state->ManagerList), true);
    SetComboItems(*DOP, ListItems(state->AdmitterList), true);
    SetComboItems(*PRO, ListItems(state->ProducerList), false);
    SetComboItems(*NAB, ListItems(state->ObserverList), false);
    SetComboItems(*GIV, ListItems(state->IssuerList), false);
    // Seven phrases for each insert menu, indexed alike in the widgets and the record.
    for (std::size_t k = 0; k < 7; ++k) {
        wrk[k]->setText(FromCp1251(state->WorkInserts[k]));
        our[k]->setText(FromCp1251(state->InstructionInserts[k]));
    }
}

void TForm1::StoreState() {
    data::TStateRecord *state = data::StateRecordOf(db_.VT4);
    if (state == nullptr)
        return;
    state->Organisation = ToCp1251(Organisation->text());
    state->Addition = ToCp1251(Dopoln->text());
    state->Subdivision = ToCp1251(Podrasdelenie->text());
    state->ManagerList = ListText(*RUC);
    state->AdmitterList = ListText(*DOP);
    state->ProducerList = ListText(*PRO);
    state->ObserverList = ListText(*NAB);
    state->IssuerList = ListText(*GIV);
    for (std::size_t k = 0; k < 7; ++k) {
        state->WorkInserts[k] = ToCp1251(wrk[k]->text());
        state->InstructionInserts[k] = ToCp1251(our[k]->text());
    }
}

bool TForm1::MayOverwrite(data::DatabaseFile file, QStringList &errors) {
    LoadState &state = loadState_[static_cast<std::size_t>(file)];
    // A file that loaded fully, or was missing at start-up, is written without a question.
    if (state == LoadState::Loaded)
        return true;
    const std::filesystem::path path = data::PathOf(file);
    // The backup name is picked first so that the question can show it; the copy is made only
    // after a Yes.
    const std::filesystem::path aside = AsidePath(path);
    const auto answer = AskWarning(
        this, QStringLiteral("Предупреждение!"),
        QStringLiteral("Файл \"%1\" %2.\n"
                       "Сохранить базу поверх него? Прежний файл будет сохранён как \"%3\".")
            .arg(DisplayName(file),
                 state == LoadState::Partly ? QStringLiteral("не был загружен полностью")
                                            : QStringLiteral("не был загружен"),
                 QString::fromStdU16String(aside.filename().u16string())),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return false;
    std::error_code ec;
    std::filesystem::copy_file(path, aside, ec);
    // A failed copy refuses this save, so the old file stays untouched, and its reason joins the
    // errors.
    if (ec) {
        errors << QStringLiteral("Не удалось сохранить копию \"%1\": %2.\nБаза не сохранена.")
                      .arg(DisplayName(file), QString::fromStdString(io::ReasonOf(ec)));
        return false;
    }
    // A later save in the same session, such as after a refused close, then overwrites without
    // asking again.
    state = LoadState::Loaded;
    return true;
}

QStringList TForm1::SaveDatabase(data::DatabaseFile file) {
    QStringList errors;
    if (!MayOverwrite(file, errors))
        return errors;
    // An empty list means saved; a Cancel in MayOverwrite adds no error either.
    if (const data::FileResult error = data::SaveDatabaseFile(db_, file))
        errors << Message(*error);
    return errors;
}

QStringList TForm1::SaveAtShutdown() {
    if (!BaseFolderExists()) {
        // This single message becomes the list that MayCloseAfter shows.
        return {QStringLiteral("Базы данных не сохранены: в текущей папке \"%1\" нет папки base.")
                    .arg(QDir::toNativeSeparators(QDir::currentPath()))};
    }
    StoreState();
    // The state file first, then the objects and the persons, one after
    // another (also the questions about files that failed to load).
    QStringList errors = SaveDatabase(data::DatabaseFile::State);
    errors += SaveBothDatabases();
    return errors;
}

QStringList TForm1::SaveBothDatabases() {
    // As the core's SaveAllDatabases, but each file is tried (a failure
    // does not stop the other) and a file that failed to load is asked for.
    db_.VT1.DeselectAndCollapse();
    db_.VT.DeselectAndCollapse();
    QStringList errors = SaveDatabase(data::DatabaseFile::Objects);
    // The persons file is tried even after the objects file failed.
    errors += SaveDatabase(data::DatabaseFile::Persons);
    return errors;
}

bool TForm1::MayCloseAfter(const QStringList &errors) {
    if (errors.isEmpty())
        return true;
    // The default No keeps the program running if the question is answered with Enter.
    const auto answer = AskWarning(
        this, QStringLiteral("Внимание!"),
        QStringLiteral("Не удалось сохранить:\n\n") + errors.join(QStringLiteral("\n\n")) +
            QStringLiteral("\n\nЗакрыть программу без сохранения? Всё, что не сохранено, "
                           "будет потеряно.\nОтветьте \"Нет\", чтобы продолжить работу, "
                           "устранить причину и закрыть программу снова."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void TForm1::ReportSaveErrors(const QStringList &errors) {
    if (errors.isEmpty())
        return;
    QMessageBox::warning(
        this, QStringLiteral("Внимание!"),
        QStringLiteral("Не удалось сохранить:\n\n") + errors.join(QStringLiteral("\n\n")));
}
