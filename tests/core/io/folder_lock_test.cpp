// The lock of the working folder, and the stamp that tells whether a file
// changed on disk: how two copies of the program find each other.
#include "core/io/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/io/file_replace.h"
#include "core/io/file_stamp.h"
#include "core/io/files.h"
#include "result_text.h"
#include "test_text.h"
#include "watchdog.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;
using data_test::ScratchFolder;
using State = io::FolderLock::State;

TEST(FolderLock, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    ScratchFolder scratch;
    const io_test::Watchdog watchdog("a lock that waits");
    fs::create_directory("other");
    io::FolderLock first;
    ASSERT_EQ(first.Take("."), State::Held);
    {
        io::FolderLock second;
        EXPECT_EQ(second.Take("."), State::HeldElsewhere);
        EXPECT_EQ(second.Take(scratch.Path()), State::HeldElsewhere)
            << "the same folder, named fully";
        io::FolderLock elsewhere;
        EXPECT_EQ(elsewhere.Take("other"), State::Held);
    }
    first.Release();
    io::FolderLock third;
    EXPECT_EQ(third.Take("."), State::Held);
    io::FolderLock none;
    EXPECT_EQ(none.Take("no such folder"), State::Unavailable);
}

#ifndef _WIN32

// Another process holds the lock until it dies, killed without a chance to
// clean up: the system lets the lock go, nothing stale is left.
TEST(FolderLock, AnotherProcessHoldsItUntilItIsKilled) {
    ScratchFolder scratch;
    const io_test::Watchdog watchdog("a lock that waits");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        io::FolderLock lock;
        const char state = lock.Take(".") == State::Held ? 'y' : 'n';
        (void)::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    io::FolderLock mine;
    EXPECT_EQ(mine.Take("."), State::HeldElsewhere);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.Take("."), State::Held);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 0)
        << "the lock leaves no file";
    ::close(ready[0]);
    ::close(ready[1]);
}

// Programs that the program starts (the word processor of the permit) must
// not keep the lock after the program ends.
TEST(FolderLock, StartedProgramsDoNotInheritIt) {
    ScratchFolder scratch;
    io::FolderLock lock;
    ASSERT_EQ(lock.Take("."), State::Held);
    // The pipe closes when the child has started the program.
    int started[2];
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl("/bin/sleep", "sleep", "30", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(started[1]);
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 0);
    ::close(started[0]);
    lock.Release();
    io::FolderLock again;
    EXPECT_EQ(again.Take("."), State::Held) << "the started program holds the lock";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

#else

TEST(FolderLock, TheLockFileGoesWithTheLock) {
    ScratchFolder scratch;
    {
        io::FolderLock lock;
        ASSERT_EQ(lock.Take("."), State::Held);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 0);
}

#endif

TEST(FileStamp, TellsEverySaveFromTheLastOne) {
    ScratchFolder scratch;
    EXPECT_FALSE(io::StampOf("db"));
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "first")), std::nullopt);
    const std::optional<io::FileStamp> first = io::StampOf("db");
    ASSERT_TRUE(first);
    EXPECT_EQ(io::StampOf("db"), first) << "nothing changed";
    EXPECT_EQ(first->size, 5u);

    // The same size and contents, saved again by another copy.
    ASSERT_EQ(support::ErrorOf(io::WriteFileAtomically("db", "first")), std::nullopt);
    const std::optional<io::FileStamp> second = io::StampOf("db");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);

    // Written in place: the same file, another size.
    ASSERT_EQ(io::platform::WriteInPlace("db", "longer").step, io::platform::ReplaceStep::None);
    const std::optional<io::FileStamp> third = io::StampOf("db");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->file, second->file);
    EXPECT_NE(third, second);
}

}  // namespace
