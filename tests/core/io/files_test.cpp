#include "core/io/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>

#include "case_text.h"
#include "core/io/file_replace.h"
#include "core/io/file_stamp.h"
#include "ordinary_user.h"
#include "result_text.h"
#include "test_text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;
using data_test::ScratchFolder;

std::string Contents(const fs::path &file) {
    return support::BytesOf(io::ReadWholeFile(file, io::kNoSizeLimit)).value_or("<unreadable>");
}

std::size_t EntriesIn(const fs::path &folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

bool HasCyrillic(const std::string &utf8) {
    return utf8.find("\xD0") != std::string::npos || utf8.find("\xD1") != std::string::npos;
}

TEST(Files, ReasonsAreRussian) {
    const int errors[] = {ENOENT,  EACCES, EPERM,  ENOSPC, EFBIG, EROFS,        EISDIR,
                          ENOTDIR, EEXIST, EBUSY,  EMFILE, EIO,   ENAMETOOLONG, ELOOP,
                          EINVAL,  EXDEV,  ENOMEM, 0,      4242};
    for (int error : errors) {
        const std::string reason = io::ReasonOf(error);
        EXPECT_TRUE(HasCyrillic(reason)) << error << ": " << reason;
        EXPECT_NE(reason, std::strerror(error)) << error;
    }
    EXPECT_EQ(io::ReasonOf(4242), "системная ошибка 4242");
    EXPECT_EQ(io::ReasonOf(std::make_error_code(std::errc::no_space_on_device)),
              "на диске нет места");
}

TEST(Files, AFolderWhereTheFileShouldBeIsReportedInRussian) {
    ScratchFolder scratch;
    fs::create_directory("ol.bdl");
    const std::string error =
        support::ErrorOf(io::WriteFileAtomically("ol.bdl", "new")).value_or("");
    EXPECT_NE(error.find("\"ol.bdl\": это папка, а не файл."), std::string::npos) << error;
    EXPECT_EQ(EntriesIn("."), 1u);
    const io::Result<std::string> read = io::ReadWholeFile("ol.bdl", io::kNoSizeLimit);
    EXPECT_FALSE(read.Ok());
    const std::string readError = support::ErrorOf(read).value_or("");
    EXPECT_NE(readError.find("это папка, а не файл"), std::string::npos) << readError;
}

// What a killed save left beside a file goes with the next successful save
// of that file, unless it was written after this process started (a save of
// another copy in progress), or is not of the program's own making.
TEST(Files, ASuccessfulSaveRemovesItsOwnOldLeftovers) {
    ScratchFolder scratch;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    struct Case {
        const char *name;
        bool removed;
    };
    const Case cases[] = {
        {"db.0123456789abcdef.tmp", true},     {"db.fedcba9876543210.tmp", true},
        {"db.00000000000000AB.tmp", false},  // not the program's spelling
        {"db.0123456789abcde.tmp", false},   // 15 digits
        {"db.0123456789abcdefa.tmp", false},   {"db.0123456789abcdeg.tmp", false},
        {"db.0123456789abcdef.tm", false},     {"db.0123456789abcdef.tmp.x", false},
        {"other.0123456789abcdef.tmp", false},  // another file's
        {"xdb.0123456789abcdef.tmp", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(c.name, "left over")), std::nullopt);
        fs::last_write_time(c.name, old);
    }
#ifndef _WIN32  // Windows sets no time on a folder this way
    fs::create_directory("db.1111111111111111.tmp");
    fs::last_write_time("db.1111111111111111.tmp", old);
#endif
    ASSERT_EQ(
        support::ErrorOf(io::WriteFileAtomically("db.2222222222222222.tmp", "a save going on")),
        std::nullopt);

    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "saved")), std::nullopt);
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        EXPECT_EQ(fs::exists(c.name), !c.removed) << c.name;
    }
#ifndef _WIN32
    EXPECT_TRUE(fs::is_directory("db.1111111111111111.tmp")) << "a folder is never removed";
#endif
    EXPECT_EQ(Contents("db.2222222222222222.tmp"), "a save going on");
    EXPECT_EQ(Contents("db"), "saved");
}

// The longest names a folder takes (255 bytes here; on Windows 255 UTF-16
// units) are saved through a temporary file as short as the name itself.
fs::path NameOf(const char *start, std::size_t repeats, const char *unit, const char *ending) {
    std::string name = start;
    for (std::size_t i = 0; i < repeats; ++i)
        name += unit;
    return fs::path(std::u8string(reinterpret_cast<const char8_t *>((name + ending).c_str())));
}

TEST(Files, TheLongestNamesAreSavedThroughAShortTemporaryName) {
    ScratchFolder scratch;
    struct Case {
        const char *what;
        fs::path name;
        std::size_t prefix;  // units of the name that begin the temporary name
    };
#ifdef _WIN32
    // Wine keeps names as UTF-8 on its host, which takes 255 bytes: longer
    // names of letters outside ASCII cannot be tried there.
    const Case cases[] = {
        {"234 units: the whole name and the suffix fit", NameOf("", 230, "a", ".bdl"), 234},
        {"255 Latin units", NameOf("", 251, "a", ".bdl"), 234},
    };
#else
    const Case cases[] = {
        {"234 bytes: the whole name and the suffix fit", NameOf("", 230, "a", ".bdl"), 234},
        {"255 Latin letters", NameOf("", 251, "a", ".bdl"), 234},
        // 1 + 2 x 125 + 4 = 255 bytes; 234 would cut a letter in two.
        {"255 bytes, most of them Cyrillic letters", NameOf("a", 125, "ж", ".bdl"), 233},
    };
#endif
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path::string_type &name = c.name.native();
        // A new file, then a save over it, each through a temporary file.
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(c.name, "first")), std::nullopt);
        const std::optional<io::FileStamp> first = io::StampOf(c.name);
        // What a killed save of this file left goes with the next save.
        fs::path leftover = c.name.native().substr(0, c.prefix);
        leftover += ".0123456789abcdef.tmp";
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(leftover, "left over")), std::nullopt);
        fs::last_write_time(leftover, old);
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(c.name, "second")), std::nullopt);
        EXPECT_EQ(Contents(c.name), "second");
        ASSERT_TRUE(first && io::StampOf(c.name));
        EXPECT_NE(first->file, io::StampOf(c.name)->file) << "replaced, not written in place";
        EXPECT_FALSE(fs::exists(leftover));
        EXPECT_EQ(EntriesIn("."), 1u);

        std::uint64_t next = 0;
        fs::path temporary;
        const int fd = io::platform::CreateTemporaryBeside(
            c.name, [&next] { return ++next; }, temporary);
        ASSERT_GE(fd, 0);
        io::platform::CloseFile(fd);
        const fs::path::string_type &made = temporary.native();
        EXPECT_EQ(made.size(), c.prefix + 21);
        EXPECT_LE(made.size(), 255u);
        EXPECT_EQ(made.substr(0, c.prefix), name.substr(0, c.prefix));
        EXPECT_EQ(made.substr(c.prefix), fs::path(".0000000000000001.tmp").native());
        fs::remove(temporary);
        fs::remove(c.name);
    }
}

// Only a folder that refuses new files lets a save write the file in place;
// any other failure to make the temporary file fails the save.
TEST(Files, OnlyARefusingFolderLetsASaveWriteInPlace) {
    struct Case {
        int error;
        bool inPlace;
    };
    const Case cases[] = {
        {EACCES, true},  {EPERM, true},   {EROFS, true}, {ENAMETOOLONG, false}, {EEXIST, false},
        {EMFILE, false}, {ENOSPC, false}, {EIO, false},  {ENOENT, false},       {EINVAL, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(io::platform::MayWriteInPlaceAfter(c.error), c.inPlace) << io::ReasonOf(c.error);
}

// Writing in place holds the old contents in memory: a file larger than
// the bound is left as it is.
TEST(Files, AFileTooLargeToKeepIsNotWrittenInPlace) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "head")), std::nullopt);
    const std::uintmax_t size = io::platform::kMaxInPlaceBytes + 1;
    fs::resize_file("db", size);
    const io::platform::ReplaceResult result = io::platform::WriteInPlace("db", "new");
    EXPECT_EQ(result.step, io::platform::ReplaceStep::Create);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(fs::file_size("db"), size);
    std::ifstream in("db", std::ios::binary);
    char head[4] = {};
    in.read(head, sizeof head);
    EXPECT_EQ(std::string(head, sizeof head), "head");
}

TEST(Files, NamesThatAreNoTextAreShownReplaced) {
#ifdef _WIN32
    const wchar_t name[] = {L'a', 0xD800, L'.', L'b', L'd', L'l', 0};
    EXPECT_EQ(io::DisplayPath(fs::path(name)), "a\xEF\xBF\xBD.bdl");
#else
    EXPECT_EQ(io::DisplayPath("/tmp/\xFF\xFE раб/ol.bdl"),
              "/tmp/\xEF\xBF\xBD\xEF\xBF\xBD раб/ol.bdl");
#endif
    EXPECT_EQ(io::DisplayPath(fs::path(u8"Наряды/Нaряд-дoпуcк.rtf")), "Наряды/Нaряд-дoпуcк.rtf");
}

#ifndef _WIN32

mode_t ModeOf(const fs::path &file) {
    struct stat st {};
    ::lstat(file.c_str(), &st);
    return st.st_mode & 07777;
}

void MakeFile(const fs::path &file, const std::string &bytes, mode_t mode) {
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically(file, bytes)), std::nullopt);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

// A scratch folder that the ordinary user may write into.
struct SharedScratch : ScratchFolder {
    SharedScratch() { ::chmod(Path().c_str(), 0777); }
};

TEST(Files, SavedFileKeepsItsMode) {
    ScratchFolder scratch;
    for (mode_t mode : {0600, 0640, 0664, 0700, 0604}) {
        MakeFile("db", "old", mode);
        ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "new")), std::nullopt);
        EXPECT_EQ(ModeOf("db"), mode) << std::oct << mode;
        EXPECT_EQ(Contents("db"), "new");
    }
    EXPECT_EQ(EntriesIn("."), 1u);
}

TEST(Files, NewFileGetsTheModeOfAnOrdinaryCreation) {
    ScratchFolder scratch;
    const mode_t previous = ::umask(027);
    const std::string error = support::ErrorOf(io::WriteFileAtomically("new", "x")).value_or("");
    ::umask(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(ModeOf("new"), 0640u);
}

TEST(Files, SavedFileKeepsItsOwnerAndGroup) {
    if (!io_test::MayChangeOwners())
        GTEST_SKIP() << "only root may give a file to another user";
    ScratchFolder scratch;
    MakeFile("db", "old", 0640);
    ASSERT_EQ(::chown("db", 65534, 65534), 0);
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "new")), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat("db", &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A file protected from writing is refused, also where the folder would
// let a rename replace it.
TEST(Files, ReadOnlyFileIsNotReplaced) {
    SharedScratch scratch;
    const io_test::UserRun run = io_test::AsOrdinaryUser([]() -> std::string {
        struct Case {
            const char *name;
            mode_t mode;
        };
        for (const Case c : {Case{"mine-0444", 0444}, Case{"mine-0400", 0400}}) {
            if (!io::WriteFileAtomically(c.name, "old").Ok() || ::chmod(c.name, c.mode) != 0)
                return "cannot prepare " + std::string(c.name);
            const std::string error =
                support::ErrorOf(io::WriteFileAtomically(c.name, "new")).value_or("");
            if (error !=
                "Не удалось записать файл \"" + std::string(c.name) + "\": файл защищён от записи.")
                return std::string(c.name) + " gave: " + error;
            ::chmod(c.name, 0600);
            if (Contents(c.name) != "old")
                return std::string(c.name) + " was replaced";
        }
        return {};
    });
    if (!run.ran)
        GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(EntriesIn("."), 2u) << "no temporary file is left behind";
}

TEST(Files, AnotherUsersFileInASharedFolderIsNotReplaced) {
    if (!io_test::MayChangeOwners())
        GTEST_SKIP() << "needs root to prepare a file of another user";
    SharedScratch scratch;
    MakeFile("theirs", "old", 0644);  // root's file, readable by all
    const io_test::UserRun run = io_test::AsOrdinaryUser([]() -> std::string {
        const std::string error =
            support::ErrorOf(io::WriteFileAtomically("theirs", "new")).value_or("");
        if (error.find("защищён от записи") == std::string::npos)
            return "gave: " + error;
        return {};
    });
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(Contents("theirs"), "old");
    EXPECT_EQ(EntriesIn("."), 1u);
}

// A folder the user may not write, holding files he may write: the file
// is written in place, as it is (its number, mode and owner stay); a file
// the user may not write, and a new file, still fail cleanly.
TEST(Files, FolderWithoutWritePermissionIsWrittenInPlace) {
    SharedScratch scratch;
    fs::create_directory("locked");
    MakeFile("locked/db", "old contents", 0666);
    MakeFile("locked/theirs", "kept", 0644);
    struct stat before {};
    ASSERT_EQ(::stat("locked/db", &before), 0);
    ::chmod("locked", 0555);
    const io_test::UserRun run = io_test::AsOrdinaryUser([]() -> std::string {
        for (const char *bytes : {"new, longer contents", "short"}) {
            const std::string error =
                support::ErrorOf(io::WriteFileAtomically("locked/db", bytes)).value_or("");
            if (!error.empty())
                return "gave: " + error;
            if (Contents("locked/db") != bytes)
                return "holds: " + Contents("locked/db");
        }
        std::string error =
            support::ErrorOf(io::WriteFileAtomically("locked/new", "x")).value_or("");
        if (error != "Не удалось создать файл \"locked/new\": доступ запрещён.")
            return "a new file gave: " + error;
        if (!io_test::MayChangeOwners())
            return {};
        error = support::ErrorOf(io::WriteFileAtomically("locked/theirs", "x")).value_or("");
        if (error != "Не удалось записать файл \"locked/theirs\": файл защищён от записи.")
            return "another user's file gave: " + error;
        return {};
    });
    ::chmod("locked", 0755);
    if (!run.ran)
        GTEST_SKIP() << "cannot become an ordinary user";
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(Contents("locked/db"), "short");
    EXPECT_EQ(Contents("locked/theirs"), "kept");
    struct stat after {};
    ASSERT_EQ(::stat("locked/db", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn("locked"), 2u) << "no temporary file, no new file";
}

// Whether body, run in a child process whose files may grow to no more than
// limit bytes (so that the limit stays there), returns true.
bool WithFileSizeLimit(rlim_t limit, const std::function<bool()> &body) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &bound);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Writing in place that fails part way writes the old contents back.
TEST(Files, AFailedWriteInPlacePutsTheOldContentsBack) {
    ScratchFolder scratch;
    MakeFile("db", "old contents", 0644);
    EXPECT_TRUE(WithFileSizeLimit(20, [] {
        const io::platform::ReplaceResult result =
            io::platform::WriteInPlace("db", std::string(100, 'x'));
        return result.step == io::platform::ReplaceStep::Write && result.error == EFBIG;
    })) << "no failure, or the wrong one";
    EXPECT_EQ(Contents("db"), "old contents");
    EXPECT_EQ(EntriesIn("."), 1u);
}

// A write that fails part way leaves the old file and no temporary file.
TEST(Files, FailedWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
    ScratchFolder scratch;
    MakeFile("db", "old contents", 0644);
    EXPECT_TRUE(WithFileSizeLimit(4, [] {
        return support::ErrorOf(io::WriteFileAtomically("db", std::string(100, 'x'))) ==
               "Не удалось записать файл \"db\": файл слишком велик.";
    })) << "wrong message or no failure";
    EXPECT_EQ(Contents("db"), "old contents");
    EXPECT_EQ(EntriesIn("."), 1u);
}

TEST(Files, SymbolicLinksStayLinksAndTheirTargetIsWritten) {
    ScratchFolder scratch;
    fs::create_directory("base");
    fs::create_directory("real");
    MakeFile("real/ol.bdl", "old", 0600);
    fs::create_symlink("../real/ol.bdl", "base/link2");  // relative to the link's folder
    fs::create_symlink("link2", "base/ol.bdl");          // a chain of two links
    fs::create_symlink("../real/new.bdl", "base/dangling");

    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("base/ol.bdl", "new")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink("base/ol.bdl"));
    EXPECT_TRUE(fs::is_symlink("base/link2"));
    EXPECT_EQ(Contents("real/ol.bdl"), "new");
    EXPECT_EQ(ModeOf("real/ol.bdl"), 0600u);

    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("base/dangling", "created")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink("base/dangling"));
    EXPECT_EQ(Contents("real/new.bdl"), "created");
    EXPECT_EQ(EntriesIn("base"), 3u);
    EXPECT_EQ(EntriesIn("real"), 2u) << "the temporary files went beside the targets";

    fs::create_symlink("loop-b", "loop-a");
    fs::create_symlink("loop-a", "loop-b");
    EXPECT_EQ(support::ErrorOf(io::WriteFileAtomically("loop-a", "x")),
              "Не удалось создать файл \"loop-a\": слишком много символических ссылок.");
    EXPECT_TRUE(fs::is_symlink("loop-a"));
}

TEST(Files, TemporaryFilesAreCreatedExclusively) {
    ScratchFolder scratch;
    MakeFile("victim", "keep", 0644);
    // Names that exist already, a file and a link, are never opened.
    MakeFile("db.0000000000000001.tmp", "left by a killed program", 0644);
    fs::create_symlink("victim", "db.0000000000000002.tmp");
    std::uint64_t next = 0;
    const auto random = [&next] { return ++next; };
    fs::path name;
    const int fd = io::platform::CreateTemporaryBeside("db", random, name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(name, "db.0000000000000003.tmp");
    EXPECT_EQ(Contents("db.0000000000000001.tmp"), "left by a killed program");
    EXPECT_EQ(Contents("victim"), "keep");
    EXPECT_EQ(ModeOf(name), 0600u) << "private until it takes the target's mode";

    // A save beside such left-overs writes the file itself and leaves them.
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "saved")), std::nullopt);
    EXPECT_EQ(Contents("db"), "saved");
    EXPECT_EQ(Contents("db.0000000000000001.tmp"), "left by a killed program");
    EXPECT_EQ(EntriesIn("."), 5u);
}

#else

// What Windows has of the cases above: the read-only attribute, temporary
// names that exist already, and a file that another program holds open.

TEST(Files, ReadOnlyFileIsNotReplaced) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "old")), std::nullopt);
    // Sets the file's read-only attribute.
    fs::permissions("db", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "new")),
              "Не удалось записать файл \"db\": файл защищён от записи.");
    fs::permissions("db", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Contents("db"), "old");
    EXPECT_EQ(EntriesIn("."), 1u);
}

TEST(Files, TemporaryFilesAreCreatedExclusively) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(
                  io::WriteFileAtomically("db.0000000000000001.tmp", "left by a killed program")),
              std::nullopt);
    std::uint64_t next = 0;
    const auto random = [&next] { return ++next; };
    fs::path name;
    const int fd = io::platform::CreateTemporaryBeside("db", random, name);
    ASSERT_GE(fd, 0);
    ::_close(fd);
    EXPECT_EQ(name, "db.0000000000000002.tmp");
    EXPECT_EQ(Contents("db.0000000000000001.tmp"), "left by a killed program");

    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "saved")), std::nullopt);
    EXPECT_EQ(Contents("db"), "saved");
    EXPECT_EQ(EntriesIn("."), 3u);
}

// As a word processor holds the document it shows.
TEST(Files, FileHeldOpenWithoutSharingIsNotReplaced) {
    ScratchFolder scratch;
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "old")), std::nullopt);
    const HANDLE held = CreateFileW(L"db", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string error = support::ErrorOf(io::WriteFileAtomically("db", "new")).value_or("");
    CloseHandle(held);
    EXPECT_TRUE(error.starts_with("Не удалось записать файл \"db\": ")) << error;
    EXPECT_TRUE(HasCyrillic(error.substr(error.find(": ")))) << error;
    EXPECT_EQ(Contents("db"), "old");
    EXPECT_EQ(EntriesIn("."), 1u) << "no temporary file is left behind";
}

#endif

}  // namespace
