// What is read and what is refused before reading: only regular files, each
// opened without blocking, and none larger than the caller's bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "case_text.h"
#include "core/io/files.h"
#include "result_text.h"
#include "test_text.h"
#include "watchdog.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using data_test::ScratchFolder;
using io::ReadFailure;

// Used where only part of an error message is checked, so the rest of its wording may vary.
bool Contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// Binary mode keeps the bytes unchanged on Windows too. The temporary stream is closed and flushed
// at the end of the statement, before the next line opens the file.
void Write(const fs::path &file, const std::string &bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file of size bytes that takes no room on the disk.
void MakeSparse(const fs::path &file, std::uintmax_t size) {
    // The four bytes give the file a start. resize_file then sets the length the read checks see,
    // for example 4 294 967 297 bytes in the large case.
    Write(file, "head");
    fs::resize_file(file, size);
}

TEST(ReadChecks, ARegularFileAndALinkToItAreRead) {
    ScratchFolder scratch;
    Write("db", "bytes");
    // A bound equal to the file's five bytes still lets the read through.
    const io::Result<std::string> read = io::ReadWholeFile("db", 5);
    EXPECT_EQ(support::BytesOf(read), "bytes");
    EXPECT_EQ(io::ReadFailureOf(read), ReadFailure::None);
    // CheckBeforeReading applies the same checks without reading and reports None for a file that
    // would be read.
    EXPECT_EQ(io::ReadFailureOf(io::CheckBeforeReading("db", 5)), ReadFailure::None);
#ifndef _WIN32
    // The link is followed, so reading it gives the target's bytes; only what the path finally
    // leads to has to be a regular file.
    fs::create_symlink("db", "link");
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("link", 5)), "bytes");
#endif
}

TEST(ReadChecks, AFileLargerThanTheBoundIsRefusedUnread) {
    ScratchFolder scratch;
    // 4 GiB and one byte, sparse: reading it would take minutes and the
    // memory of the whole file.
    const std::uintmax_t size = (std::uintmax_t{4} << 30) + 1;
    // The size is 4 294 967 297 bytes, which the expected message prints with no-break spaces
    // between groups of three digits.
    MakeSparse("big.bdl", size);
    const io_test::Watchdog watchdog("reading a 4 GiB file", std::chrono::seconds(10));
    const io::Result<std::string> read = io::ReadWholeFile("big.bdl", 1000);
    EXPECT_FALSE(support::BytesOf(read));
    // A refusal comes as no bytes, a TooLarge failure and a message that quotes both the real size
    // and the bound.
    EXPECT_EQ(io::ReadFailureOf(read), ReadFailure::TooLarge);
    EXPECT_EQ(support::ErrorOf(read).value_or(""),
              "Не удалось открыть файл \"big.bdl\": файл слишком велик "
              "(4\u00A0294\u00A0967\u00A0297 байт, а "
              "можно не больше 1\u00A0000 байт).");
    // The check alone gives exactly the same message as the refused read.
    EXPECT_EQ(support::ErrorOf(io::CheckBeforeReading("big.bdl", 1000)),
              support::ErrorOf(read).value_or(""));
    // With the bound set to the file's own size the check passes.
    EXPECT_EQ(io::ReadFailureOf(io::CheckBeforeReading("big.bdl", size)), ReadFailure::None);

    // 1000 bytes against a bound of 1000 is read, and against 999 it is refused: the bound is the
    // largest size allowed.
    Write("edge", std::string(1000, 'x'));
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("edge", 1000))->size(), 1000u)
        << "the bound itself is read";
    EXPECT_EQ(io::ReadFailureOf(io::ReadWholeFile("edge", 999)), ReadFailure::TooLarge);
}

TEST(ReadChecks, MissingFileAndFolder) {
    ScratchFolder scratch;
    fs::create_directory("folder");
    struct Case {
        const char *name;
        ReadFailure failure;
        const char *error;
    };
    // Each case pairs a name with the failure kind and the full message, and ReadWholeFile and
    // CheckBeforeReading must both give them.
    const Case cases[] = {
        {"none", ReadFailure::Missing,
         "Не удалось открыть файл \"none\": нет такого файла или папки."},
        {"folder", ReadFailure::Folder,
         "Не удалось открыть файл \"folder\": это папка, а не файл."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        // With kNoSizeLimit no size can cause a refusal, so only what the path leads to decides
        // the outcome.
        const io::Result<std::string> read = io::ReadWholeFile(c.name, io::kNoSizeLimit);
        EXPECT_FALSE(support::BytesOf(read)) << c.name;
        EXPECT_EQ(io::ReadFailureOf(read), c.failure) << c.name;
        EXPECT_EQ(support::ErrorOf(read).value_or(""), c.error) << c.name;
        const io::Status check = io::CheckBeforeReading(c.name, io::kNoSizeLimit);
        EXPECT_EQ(io::ReadFailureOf(check), c.failure) << c.name;
        EXPECT_EQ(support::ErrorOf(check).value_or(""), c.error) << c.name;
    }
}

TEST(ReadChecks, ACopyGoesToANewFileOnly) {
    ScratchFolder scratch;
    Write("db", "old contents");
    // The bound of 100 covers the 12-byte source.
    ASSERT_EQ(support::ErrorOf(io::CopyToNewFile("db", "db.bak", 100)), std::nullopt);
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("db.bak", io::kNoSizeLimit)), "old contents");
    Write("kept", "kept");
    // An existing target makes the copy fail, and the read that follows shows its contents are
    // left as they were.
    EXPECT_EQ(support::ErrorOf(io::CopyToNewFile("db", "kept", 100)),
              "Не удалось создать файл \"kept\": файл уже существует.");
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("kept", io::kNoSizeLimit)), "kept");

    fs::create_directory("folder");
    // A folder as source fails with the same message as reading it. A target in a missing folder
    // fails when it is created.
    EXPECT_EQ(support::ErrorOf(io::CopyToNewFile("folder", "folder.bak", 100)),
              "Не удалось открыть файл \"folder\": это папка, а не файл.");
    EXPECT_EQ(support::ErrorOf(io::CopyToNewFile("db", "none/db.bak", 100)),
              "Не удалось создать файл \"none/db.bak\": нет такого файла или папки.");
    // A 1 MiB source against a bound of 1000 is refused for its size.
    MakeSparse("big", 1u << 20);
    EXPECT_TRUE(Contains(support::ErrorOf(io::CopyToNewFile("big", "big.bak", 1000)).value_or(""),
                         "файл слишком велик"));
    // Neither refused copy leaves a target file behind.
    EXPECT_FALSE(fs::exists("folder.bak"));
    EXPECT_FALSE(fs::exists("big.bak"));
}

#ifndef _WIN32

// A listening socket bound at path, while the object lives.
class Socket {
  public:
    // Only the socket node that bind creates on disk matters to the tests. The descriptor is never
    // used for any connection.
    explicit Socket(const fs::path &path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy stops one byte short of the buffer, so the zero already in the zero-initialised
        // address ends the path. A longer path is cut short.
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        // bound_ stays false if the socket could not be created or bound, and the test asserts on
        // it before the socket node is used.
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(fd_); }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    bool Bound() const { return bound_; }

  private:
    int fd_;
    bool bound_ = false;
};

// None of these blocks, not even for a moment; each is named for what it is.
TEST(ReadChecks, AnythingButARegularFileIsRefusedAtOnce) {
    ScratchFolder scratch;
    // The FIFO has no writer, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    fs::create_symlink("fifo", "link-to-fifo");
    // These links lead to character devices. Reading /dev/zero would never reach an end, and
    // /dev/null would look like an empty regular file.
    fs::create_symlink("/dev/zero", "zero");
    fs::create_symlink("/dev/null", "null");
    const Socket socket("socket");
    ASSERT_TRUE(socket.Bound());
    struct Case {
        const char *name;
        const char *kind;
    };
    const Case cases[] = {
        {"fifo", "это именованный канал"}, {"link-to-fifo", "это именованный канал"},
        {"zero", "это устройство"},        {"null", "это устройство"},
        {"socket", "это сокет"},
    };
    const io_test::Watchdog watchdog("reading a FIFO, a device or a socket");
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        // The message names the path as given and the kind of thing it leads to, so a link to a
        // FIFO is reported as a named pipe.
        const std::string error = "Не удалось открыть файл \"" + std::string(c.name) +
                                  "\": не является обычным файлом (" + c.kind + ").";
        const io::Result<std::string> read = io::ReadWholeFile(c.name, io::kNoSizeLimit);
        EXPECT_FALSE(support::BytesOf(read)) << c.name;
        EXPECT_EQ(io::ReadFailureOf(read), ReadFailure::NotAFile) << c.name;
        EXPECT_EQ(support::ErrorOf(read).value_or(""), error) << c.name;
        const io::Status check = io::CheckBeforeReading(c.name, io::kNoSizeLimit);
        EXPECT_EQ(io::ReadFailureOf(check), ReadFailure::NotAFile) << c.name;
        EXPECT_EQ(support::ErrorOf(check).value_or(""), error) << c.name;
        // CopyToNewFile refuses with the same message and makes no .bak file.
        EXPECT_EQ(support::ErrorOf(
                      io::CopyToNewFile(c.name, std::string(c.name) + ".bak", io::kNoSizeLimit)),
                  error);
        EXPECT_FALSE(fs::exists(std::string(c.name) + ".bak")) << c.name;
    }
}

// A FIFO that a writer holds open would hand over what it writes.
TEST(ReadChecks, AFifoWithAWriterIsRefusedToo) {
    ScratchFolder scratch;
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    const io_test::Watchdog watchdog("reading a FIFO with a writer");
    // A non-blocking open for writing fails with ENXIO while no reader has the FIFO open, so the
    // read end is opened first.
    const int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);  // lets the writer open
    const int writer = ::open("fifo", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // Four bytes now wait in the pipe, so a reader that opened it and read would get data rather
    // than an end of file.
    ASSERT_EQ(::write(writer, "data", 4), 4);
    EXPECT_EQ(io::ReadFailureOf(io::ReadWholeFile("fifo", io::kNoSizeLimit)),
              ReadFailure::NotAFile);
    char left[8];
    // Getting all four bytes back shows that ReadWholeFile refused without taking anything out of
    // the pipe.
    EXPECT_EQ(::read(reader, left, sizeof left), 4) << "nothing was taken out of it";
    ::close(writer);
    ::close(reader);
}

#else

// Windows has no FIFOs in the file system, but names lead to pipes and devices.
TEST(ReadChecks, PipesAndDevicesAreRefusedAtOnce) {
    // A pipe name, not a file-system path. The pipe exists only while the handle from
    // CreateNamedPipeW is open, so it is read before CloseHandle.
    const wchar_t *pipeName = L"\\\\.\\pipe\\permit-read-checks";
    const HANDLE pipe =
        CreateNamedPipeW(pipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const io_test::Watchdog watchdog("reading a pipe or a device");
    const io::Result<std::string> read = io::ReadWholeFile(pipeName, io::kNoSizeLimit);
    EXPECT_FALSE(support::BytesOf(read));
    EXPECT_EQ(io::ReadFailureOf(read), ReadFailure::NotAFile);
    EXPECT_TRUE(
        Contains(support::ErrorOf(read).value_or(""), "не является обычным файлом (это канал)"))
        << support::ErrorOf(read).value_or("");
    CloseHandle(pipe);
    // NUL is a reserved device name that resolves in any folder.
    const io::Result<std::string> device = io::ReadWholeFile("NUL", io::kNoSizeLimit);
    EXPECT_FALSE(support::BytesOf(device));
    EXPECT_EQ(io::ReadFailureOf(device), ReadFailure::NotAFile)
        << support::ErrorOf(device).value_or("");
    EXPECT_TRUE(Contains(support::ErrorOf(device).value_or(""),
                         "не является обычным файлом (это устройство)"))
        << support::ErrorOf(device).value_or("");
    // The console: refused too (Wine cannot even open it here).
    EXPECT_FALSE(support::BytesOf(io::ReadWholeFile("CON", io::kNoSizeLimit)));
}

// A file that another program holds open without sharing it is named so.
TEST(ReadChecks, AFileHeldByAnotherProgramIsSaidToBeInUse) {
    ScratchFolder scratch;
    Write("db", "bytes");
    // Share mode 0 denies every other open, so the program's own open fails, and the read reports
    // InUse.
    const HANDLE held =
        CreateFileW(L"db", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const io::Result<std::string> read = io::ReadWholeFile("db", io::kNoSizeLimit);
    const io::Status check = io::CheckBeforeReading("db", io::kNoSizeLimit);
    CloseHandle(held);
    EXPECT_EQ(io::ReadFailureOf(read), ReadFailure::InUse);
    EXPECT_EQ(support::ErrorOf(read),
              "Не удалось открыть файл \"db\": файл открыт в другой программе.");
    EXPECT_EQ(io::ReadFailureOf(check), ReadFailure::InUse);
    // Once the handle is closed the same file reads normally, so the InUse result came only from
    // the held handle.
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("db", io::kNoSizeLimit)), "bytes");
}

#endif

}  // namespace
