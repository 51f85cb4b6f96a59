// When a save may replace a file on disk: a database file that failed to
// load only on Yes and with its old contents kept aside, a file changed on
// disk since only on Yes, config.cfg too large to read only on Yes. Each
// case loads a file, lets the disk change, saves as the window does and
// looks at the questions, the refusals and the disk.
#include "core/format/save_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_text.h"
#include "core/format/tree_file.h"
#include "core/io/file_stamp.h"
#include "core/io/files.h"
#include "fake_config_window.h"
#include "result_text.h"
#include "test_text.h"
#include "tree_builder.h"

namespace data {

void PrintTo(LoadState state, std::ostream *os) {
    const char *names[] = {"Loaded", "Partly", "NotLoaded"};
    *os << names[static_cast<int>(state)];
}

}  // namespace data

namespace {

namespace fs = std::filesystem;
using data::DatabaseFile;
using data::LoadState;
using namespace data_test;

// A scratch current directory with the folder base.
struct WorkFolder : ScratchFolder {
    WorkFolder() { fs::create_directory("base"); }
};

bool Contains(const std::string &text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string Bytes(const fs::path &file) {
    return support::BytesOf(io::ReadWholeFile(file, io::kNoSizeLimit)).value_or("<none>");
}

void Write(const fs::path &file, const std::string &bytes) {
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(file, bytes)), std::nullopt);
}

// The path with ending added to its name, in the system's own form.
fs::path Beside(fs::path path, std::string_view ending) {
    path += ending;
    return path;
}

// A file of size bytes that takes no room on the disk.
void MakeSparse(const fs::path &file, std::uintmax_t size) {
    std::ofstream(file, std::ios::binary) << "head";
    fs::resize_file(file, size);
}

std::string TreeBytes(std::string_view outline, data::TreeKind kind = data::TreeKind::Persons) {
    data::Tree tree(kind);
    tree.Clear();
    Build(tree, outline);
    return data::SaveTree(tree);
}

// The questions as they were asked, each as its buttons and what it is
// about; the answers are given in order, and Cancel or No once they run out.
struct Questions {
    explicit Questions(std::vector<bool> given = {}) : answers(std::move(given)) {}

    std::vector<bool> answers;
    std::vector<std::string> asked;
    std::vector<std::string> texts;

    static std::string About(const std::string &text) {
        if (Contains(text, "не был загружен полностью"))
            return "overwrite partly loaded";
        if (Contains(text, "не был загружен"))
            return "overwrite not loaded";
        if (Contains(text, "не был прочитан при запуске"))
            return "replace unread";
        if (Contains(text, "изменён на диске"))
            return "replace changed";
        return "? " + text;
    }

    bool Answer(std::string buttons, const text::Utf8Text &caption, const text::Utf8Text &text) {
        EXPECT_EQ(caption.Bytes(), "Предупреждение!");
        asked.push_back(buttons + ": " + About(text.Bytes()));
        texts.push_back(text.Bytes());
        const std::size_t n = asked.size() - 1;
        return n < answers.size() && answers[n];
    }

    data::SaveQuestions Callbacks() {
        return {[this](const text::Utf8Text &caption, const text::Utf8Text &text) {
                    return Answer("Да/Отмена", caption, text);
                },
                [this](const text::Utf8Text &caption, const text::Utf8Text &text) {
                    return Answer("Да/Нет", caption, text);
                }};
    }
};

// What a refusal is about.
std::vector<std::string> Refusals(const data::SaveErrors &errors) {
    std::vector<std::string> about;
    for (const text::Utf8Text &error : errors) {
        const std::string &text = error.Bytes();
        if (Contains(text, "не был загружен и не заменён"))
            about.push_back("not replaceable");
        else if (Contains(text, "не был прочитан и не заменён"))
            about.push_back("unread");
        else if (Contains(text, "изменён на диске другой программой"))
            about.push_back("changed");
        else
            about.push_back("? " + text);
    }
    return about;
}

constexpr bool Yes = true;
constexpr bool No = false;

// The cases, and again with Yes those that ask nothing, which are given No:
// the answer that would have been given does not matter.
template <class Case>
std::vector<Case> AlsoAnsweredYes(std::vector<Case> cases) {
    for (std::size_t i = 0, n = cases.size(); i < n; ++i) {
        if (cases[i].asked.empty()) {
            cases.push_back(cases[i]);
            cases.back().answers = {Yes};
        }
    }
    return cases;
}

// ---- the database files ----

// What stands on disk when the save comes.
enum class Disk {
    Unchanged,
    Changed,     // another copy saved other nodes
    SameAsOurs,  // another copy saved just what this save writes
    Removed,
    TooLarge,  // another program put a file too large to read there
};

// What is in a file: the program's tree, what the other copy saved, the
// file as it was loaded (old), the file too large, nothing.
enum class Content { Ours, Theirs, Old, Large, None };

// The contents a case tells apart, and the bound of the file's reader.
struct Contents {
    std::string ours, theirs, old;
    std::uint64_t bound;

    Content Of(const fs::path &file) const {
        if (!fs::exists(file))
            return Content::None;
        if (fs::file_size(file) > bound)
            return Content::Large;
        const std::string bytes = Bytes(file);
        if (bytes == ours)
            return Content::Ours;
        if (bytes == theirs)
            return Content::Theirs;
        return bytes == old ? Content::Old : Content::None;
    }
};

// Changes the file on disk as another program would.
void Change(const fs::path &file, Disk disk, const Contents &contents) {
    switch (disk) {
        case Disk::Unchanged:
            break;
        case Disk::Changed:
            Write(file, contents.theirs);
            break;
        case Disk::SameAsOurs:
            Write(file, contents.ours);
            break;
        case Disk::Removed:
            fs::remove(file);
            break;
        case Disk::TooLarge:
            fs::remove(file);
            MakeSparse(file, contents.bound + 1);
            break;
    }
}

void PrintTo(Disk disk, std::ostream *os) {
    const char *names[] = {"Unchanged", "Changed", "SameAsOurs", "Removed", "TooLarge"};
    *os << names[static_cast<int>(disk)];
}

void PrintTo(Content content, std::ostream *os) {
    const char *names[] = {"Ours", "Theirs", "Old", "Large", "None"};
    *os << names[static_cast<int>(content)];
}

struct DatabaseCase {
    LoadState state;
    Disk disk;
    std::vector<bool> answers;
    std::vector<std::string> asked;
    Content onDisk;
    Content aside;  // in ol.bdl.bak
    std::vector<std::string> refused;
};

void PrintTo(const DatabaseCase &c, std::ostream *os) {
    *os << support::CaseText(c);
}

// The file that loads into each state: whole, cut after its folder's first
// node, no tree file at all.
std::string FileFor(LoadState state) {
    const std::string whole = TreeBytes("F(G),H");
    switch (state) {
        case LoadState::Loaded:
            return whole;
        case LoadState::Partly:
            return whole.substr(0, whole.size() - 3);
        case LoadState::NotLoaded:
            break;
    }
    return "not a tree file";
}

const std::string kTheirs = TreeBytes("T1,T2(T3),T4");

class DatabaseRules : public testing::TestWithParam<DatabaseCase> {};

TEST_P(DatabaseRules, ReplaceTheFileOnlyAsTheyMay) {
    const DatabaseCase &c = GetParam();
    WorkFolder folder;
    const DatabaseFile file = DatabaseFile::Persons;
    const fs::path path = data::PathOf(file);
    const std::string loadedBytes = FileFor(c.state);
    Write(path, loadedBytes);

    // Loaded as the window loads it at start-up.
    data::Databases db;
    data::SaveRules rules;
    rules.NoteStamp(file, io::StampOf(path));
    (void)rules.NoteLoad(db, file, data::LoadDatabaseFile(db, file));
    ASSERT_EQ(rules.StateOf(file), c.state);
    Build(db.VT, "Ours");  // the user adds a node
    const std::string ours = data::SaveTree(db.VT);

    const Contents contents{ours, kTheirs, loadedBytes, data::kMaxDatabaseFileBytes};
    Change(path, c.disk, contents);

    // Saved as the window saves it.
    Questions questions(c.answers);
    data::SaveErrors errors;
    const bool saved = rules.MayOverwrite(file, questions.Callbacks(), errors) &&
                       rules.MayReplaceOnDisk(db, file, questions.Callbacks(), errors);
    if (saved) {
        ASSERT_EQ(support::ErrorOf(data::SaveDatabaseFile(db, file)), std::nullopt);
        rules.NoteSaved(file);
    }
    EXPECT_EQ(questions.asked, c.asked);
    EXPECT_EQ(Refusals(errors), c.refused);

    EXPECT_EQ(contents.Of(path), c.onDisk);
    EXPECT_EQ(contents.Of(Beside(path, ".bak")), c.aside);
    EXPECT_EQ(saved, c.onDisk == Content::Ours);

    // Once saved, the file is the program's: the next save, of more nodes,
    // asks nothing.
    if (saved) {
        Build(db.VT, "More");
        Questions again;
        data::SaveErrors none;
        EXPECT_TRUE(rules.MayOverwrite(file, again.Callbacks(), none) &&
                    rules.MayReplaceOnDisk(db, file, again.Callbacks(), none));
        EXPECT_EQ(again.asked, std::vector<std::string>{});
        EXPECT_EQ(Refusals(none), std::vector<std::string>{});
        EXPECT_EQ(rules.StateOf(file), LoadState::Loaded);
    } else {
        // Asked again at the next save, unless the file is kept aside.
        EXPECT_EQ(rules.StateOf(file), c.aside == Content::None ? c.state : LoadState::Loaded);
    }
}

const std::string kOverwritePartly = "Да/Отмена: overwrite partly loaded";
const std::string kOverwrite = "Да/Отмена: overwrite not loaded";
const std::string kChanged = "Да/Нет: replace changed";
const std::string kUnread = "Да/Нет: replace unread";

std::vector<DatabaseCase> DatabaseCases() {
    using enum LoadState;
    using enum Disk;
    using enum Content;
    std::vector<DatabaseCase> cases = {
        // Loaded whole: only a change on disk is asked about.
        {Loaded, Unchanged, {No}, {}, Ours, None, {}},
        {Loaded, Changed, {Yes}, {kChanged}, Ours, None, {}},
        {Loaded, Changed, {No}, {kChanged}, Theirs, None, {"changed"}},
        {Loaded, SameAsOurs, {No}, {}, Ours, None, {}},
        {Loaded, Removed, {No}, {}, Ours, None, {}},
        {Loaded, TooLarge, {Yes}, {kChanged}, Ours, None, {}},
        {Loaded, TooLarge, {No}, {kChanged}, Large, None, {"changed"}},
    };
    // Loaded partly or not at all: asked first, the old file kept aside on
    // Yes; then a change on disk is asked about as well.
    for (const LoadState state : {Partly, NotLoaded}) {
        const std::string overwrite = state == Partly ? kOverwritePartly : kOverwrite;
        const std::vector<DatabaseCase> more = {
            {state, Unchanged, {Yes}, {overwrite}, Ours, Old, {}},
            {state, Unchanged, {No}, {overwrite}, Old, None, {}},
            {state, Changed, {Yes, Yes}, {overwrite, kChanged}, Ours, Theirs, {}},
            {state, Changed, {Yes, No}, {overwrite, kChanged}, Theirs, Theirs, {"changed"}},
            {state, Changed, {No}, {overwrite}, Theirs, None, {}},
            {state, SameAsOurs, {Yes}, {overwrite}, Ours, Ours, {}},
            {state, Removed, {No}, {}, Ours, None, {}},
            {state, TooLarge, {No}, {}, Large, None, {"not replaceable"}},
        };
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return AlsoAnsweredYes(std::move(cases));
}

INSTANTIATE_TEST_SUITE_P(SaveRules, DatabaseRules, testing::ValuesIn(DatabaseCases()));

// ---- how a load went ----

struct LoadCase {
    std::string file;  // "whole", "cut", "no tree" or "folder"
    bool nodesBefore;  // the tree held nodes before the load
    LoadState state;
    std::string warningHead;  // empty: no warning
    std::string fate;         // how the warning ends
};

TEST(SaveRules, ALoadGivesItsStateAndTheWarning) {
    const std::string whole = TreeBytes("F(G),H", data::TreeKind::Objects);
    const std::string replacedAsked =
        "При выходе этот файл будет перезаписан только с вашего согласия.";
    const std::string neverReplaced =
        "Программа этот файл не заменит: чтобы сохранить базу, уберите его из папки.";
    const LoadCase cases[] = {
        {"whole", false, LoadState::Loaded, "", ""},
        {"cut", false, LoadState::Partly, "Файл не загружен полностью.\n", replacedAsked},
        {"no tree", false, LoadState::NotLoaded, "Файл не загружен.\n", replacedAsked},
        // A file that does not open leaves the tree as it was: nothing of
        // it is in there, whatever the tree holds.
        {"folder", true, LoadState::NotLoaded, "Файл не загружен.\n", neverReplaced},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        WorkFolder folder;
        const fs::path path = data::PathOf(DatabaseFile::Objects);
        if (c.file == "folder")
            fs::create_directory(path);
        else if (c.file == "no tree")
            Write(path, "not a tree file");
        else
            Write(path, c.file == "cut" ? whole.substr(0, whole.size() - 3) : whole);
        data::Databases db;
        if (!c.nodesBefore)
            db.VT1.Clear();
        data::SaveRules rules;
        const io::Status loaded = data::LoadDatabaseFile(db, DatabaseFile::Objects);
        const std::optional<text::Utf8Text> warning =
            rules.NoteLoad(db, DatabaseFile::Objects, loaded);
        EXPECT_EQ(rules.StateOf(DatabaseFile::Objects), c.state);
        EXPECT_EQ(rules.StateOf(DatabaseFile::Persons), LoadState::Loaded);  // only that file
        if (c.warningHead.empty()) {
            EXPECT_EQ(warning, std::nullopt);
            continue;
        }
        ASSERT_NE(warning, std::nullopt);
        EXPECT_EQ(warning->Bytes(),
                  c.warningHead + loaded.Error().Text().Bytes() + "\n\n" + c.fate);
    }
}

TEST(SaveRules, ALoadThatThrewOrANewFileSetTheState) {
    data::SaveRules rules;
    rules.NoteNotLoaded(DatabaseFile::State);
    EXPECT_EQ(rules.StateOf(DatabaseFile::State), LoadState::NotLoaded);
    EXPECT_EQ(rules.StateOf(DatabaseFile::Objects), LoadState::Loaded);
    rules.NoteNewFile(DatabaseFile::State);
    EXPECT_EQ(rules.StateOf(DatabaseFile::State), LoadState::Loaded);
}

// ---- the texts ----

std::string ShownPath(const fs::path &path) {
    return io::DisplayPath(path);
}

TEST(SaveRules, TheQuestionsAndRefusalsNameTheFile) {
    WorkFolder folder;
    const DatabaseFile file = DatabaseFile::Objects;
    const fs::path path = data::PathOf(file);
    const std::string name = ShownPath(path);
    Write(path, "not a tree file");
    std::ofstream(Beside(path, ".bak")) << "an older copy";  // the next free name is taken
    data::Databases db;
    data::SaveRules rules;
    rules.NoteStamp(file, io::StampOf(path));
    (void)rules.NoteLoad(db, file, data::LoadDatabaseFile(db, file));
    Write(path, "changed since");

    Questions questions({Yes, No});
    data::SaveErrors errors;
    EXPECT_TRUE(rules.MayOverwrite(file, questions.Callbacks(), errors));
    EXPECT_FALSE(rules.MayReplaceOnDisk(db, file, questions.Callbacks(), errors));
    EXPECT_EQ(questions.texts,
              (std::vector<std::string>{
                  "Файл \"" + name +
                      "\" не был загружен.\nСохранить базу поверх него? Прежний файл будет "
                      "сохранён как \"elt.bde.bak2\".",
                  "Файл \"" + name +
                      "\" изменён на диске после того, как программа его загрузила или "
                      "сохранила: возможно, его сохранила другая копия программы.\nЗаменить "
                      "его? То, что в нём сохранено после этого, будет потеряно."}));
    EXPECT_EQ(Bytes(Beside(path, ".bak2")), "changed since");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Bytes(),
              "Файл \"" + name + "\" не сохранён: он изменён на диске другой программой.");
}

// A file too large to read stands where a file that failed to load was: it
// is neither copied nor replaced, and nothing is asked.
TEST(SaveRules, AFileThatCannotBeKeptAsideIsRefusedUnasked) {
    WorkFolder folder;
    const DatabaseFile file = DatabaseFile::State;
    const fs::path path = data::PathOf(file);
    data::SaveRules rules;
    rules.NoteNotLoaded(file);
    MakeSparse(path, data::kMaxDatabaseFileBytes + 1);
    Questions questions({Yes});
    data::SaveErrors errors;
    EXPECT_FALSE(rules.MayOverwrite(file, questions.Callbacks(), errors));
    EXPECT_EQ(questions.asked, std::vector<std::string>{});
    const io::Status check = io::CheckBeforeReading(path, data::kMaxDatabaseFileBytes);
    ASSERT_FALSE(check.Ok());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Bytes(), "Файл \"" + ShownPath(path) +
                                     "\" не был загружен и не заменён.\n" +
                                     check.Error().Text().Bytes() + "\nБаза не сохранена.");
    EXPECT_FALSE(fs::exists(Beside(path, ".bak")));
    EXPECT_EQ(rules.StateOf(file), LoadState::NotLoaded);
}

// Left empty, a question counts as its default answer: nothing is replaced.
TEST(SaveRules, AnEmptyQuestionCountsAsCancelOrNo) {
    WorkFolder folder;
    const DatabaseFile file = DatabaseFile::Persons;
    const fs::path path = data::PathOf(file);
    Write(path, "not a tree file");
    data::Databases db;
    data::SaveRules rules;
    rules.NoteStamp(file, io::StampOf(path));
    (void)rules.NoteLoad(db, file, data::LoadDatabaseFile(db, file));
    data::SaveErrors errors;
    EXPECT_FALSE(rules.MayOverwrite(file, {}, errors));
    EXPECT_EQ(Refusals(errors), std::vector<std::string>{});

    rules.NoteNewFile(file);  // as if it had loaded
    Write(path, kTheirs);
    EXPECT_FALSE(rules.MayReplaceOnDisk(db, file, {}, errors));
    EXPECT_EQ(Refusals(errors), std::vector<std::string>{"changed"});
    EXPECT_EQ(Bytes(path), kTheirs);
}

// ---- config.cfg ----

// What stands in config.cfg at start-up.
enum class AtStart { Readable, TooLargeToRead, Absent };

void PrintTo(AtStart atStart, std::ostream *os) {
    const char *names[] = {"Readable", "TooLargeToRead", "Absent"};
    *os << names[static_cast<int>(atStart)];
}

struct SettingsCase {
    AtStart atStart;
    Disk disk;  // when the program closes
    std::vector<bool> answers;
    std::vector<std::string> asked;
    Content onDisk;
    std::vector<std::string> refused;
};

void PrintTo(const SettingsCase &c, std::ostream *os) {
    *os << support::CaseText(c);
}

const std::string kTheirSettings = "standart = no;\r\n";

class SettingsRules : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsRules, ReplaceConfigOnlyAsTheyMay) {
    const SettingsCase &c = GetParam();
    WorkFolder folder;
    const fs::path path = data::kConfigFileName;
    data::Settings settings;
    if (c.atStart == AtStart::Readable) {
        FakeConfigWindow before;
        before.width = 640;
        Write(path, data::FormatConfig(settings, before));
    } else if (c.atStart == AtStart::TooLargeToRead) {
        MakeSparse(path, data::kMaxConfigFileBytes + 1);
    }

    data::SaveRules rules;
    FakeConfigWindow window;
    const std::optional<text::Utf8Text> warning = rules.ReadSettings(settings, window);
    EXPECT_EQ(warning.has_value(), c.atStart == AtStart::TooLargeToRead);
    EXPECT_EQ(window.width, c.atStart == AtStart::Readable ? 640 : 800);
    window.width = 700;  // the user widens the window: the close writes other lines
    const std::string ours = data::FormatConfig(settings, window);

    const Contents contents{ours, kTheirSettings, "", data::kMaxConfigFileBytes};
    Change(path, c.disk, contents);

    Questions questions(c.answers);
    data::SaveErrors errors;
    const bool may = rules.MayReplaceSettings(ours, questions.Callbacks(), errors);
    if (may) {
        ASSERT_EQ(support::ErrorOf(data::WriteConfig(settings, window)), std::nullopt);
        rules.NoteSettingsWritten();
    }
    EXPECT_EQ(questions.asked, c.asked);
    EXPECT_EQ(Refusals(errors), c.refused);
    EXPECT_EQ(contents.Of(path), c.onDisk);
    EXPECT_EQ(may, c.onDisk == Content::Ours);

    // Once written, the next write, of other settings, asks nothing.
    if (may) {
        window.width = 720;
        Questions again;
        data::SaveErrors none;
        EXPECT_TRUE(rules.MayReplaceSettings(data::FormatConfig(settings, window),
                                             again.Callbacks(), none));
        EXPECT_EQ(again.asked, std::vector<std::string>{});
    }
}

std::vector<SettingsCase> SettingsCases() {
    using enum AtStart;
    using enum Disk;
    using enum Content;
    std::vector<SettingsCase> cases = {
        // Read at start-up: only a change on disk is asked about.
        {Readable, Unchanged, {No}, {}, Ours, {}},
        {Readable, Changed, {Yes}, {kChanged}, Ours, {}},
        {Readable, Changed, {No}, {kChanged}, Theirs, {"changed"}},
        {Readable, SameAsOurs, {No}, {}, Ours, {}},
        {Readable, Removed, {No}, {}, Ours, {}},
        {Readable, TooLarge, {Yes}, {kChanged}, Ours, {}},
        {Readable, TooLarge, {No}, {kChanged}, Large, {"changed"}},
        // None at start-up: one that another copy wrote since is asked about.
        {Absent, Unchanged, {No}, {}, Ours, {}},
        {Absent, Changed, {No}, {kChanged}, Theirs, {"changed"}},
        // Too large at start-up: replaced only on Yes while it still is;
        // what stands there since is asked about as any change.
        {TooLargeToRead, Unchanged, {Yes}, {kUnread}, Ours, {}},
        {TooLargeToRead, Unchanged, {No}, {kUnread}, Large, {"unread"}},
        {TooLargeToRead, TooLarge, {No}, {kUnread}, Large, {"unread"}},
        {TooLargeToRead, Changed, {Yes}, {kChanged}, Ours, {}},
        {TooLargeToRead, Changed, {No}, {kChanged}, Theirs, {"changed"}},
        {TooLargeToRead, SameAsOurs, {No}, {}, Ours, {}},
        {TooLargeToRead, Removed, {No}, {}, Ours, {}},
    };
    return AlsoAnsweredYes(std::move(cases));
}

INSTANTIATE_TEST_SUITE_P(SaveRules, SettingsRules, testing::ValuesIn(SettingsCases()));

TEST(SaveRules, ConfigTooLargeIsToldAndAskedAboutByName) {
    WorkFolder folder;
    MakeSparse(data::kConfigFileName, data::kMaxConfigFileBytes + 1);
    data::Settings settings;
    FakeConfigWindow window;
    data::SaveRules rules;
    const std::optional<text::Utf8Text> warning = rules.ReadSettings(settings, window);
    const io::Status check =
        io::CheckBeforeReading(data::kConfigFileName, data::kMaxConfigFileBytes);
    ASSERT_FALSE(check.Ok());
    const std::string reason = check.Error().Text().Bytes();
    ASSERT_NE(warning, std::nullopt);
    EXPECT_EQ(warning->Bytes(), "Настройки не прочитаны, действуют настройки по умолчанию.\n" +
                                    reason +
                                    "\n\nПри выходе этот файл будет заменён только с вашего "
                                    "согласия.");
    Questions questions({No});
    data::SaveErrors errors;
    EXPECT_FALSE(rules.MayReplaceSettings("x", questions.Callbacks(), errors));
    EXPECT_EQ(questions.texts, std::vector<std::string>{
                                   "Файл \"config.cfg\" не был прочитан при запуске.\n" + reason +
                                   "\nЗаменить его настройками программы? То, что в нём "
                                   "записано, будет потеряно."});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Bytes(),
              "Файл \"config.cfg\" не был прочитан и не заменён: настройки не сохранены.");
}

// A config.cfg that cannot be read for another reason gives the defaults
// without a word.
TEST(SaveRules, ConfigUnreadableForAnotherReasonIsNoRefusal) {
    WorkFolder folder;
    fs::create_directory(data::kConfigFileName);
    data::Settings settings;
    FakeConfigWindow window;
    data::SaveRules rules;
    EXPECT_EQ(rules.ReadSettings(settings, window), std::nullopt);
    EXPECT_EQ(window.width, 800);
}

}  // namespace
