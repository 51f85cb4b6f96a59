/*
 * Tests for the config file: FormatConfig turns the settings and the window's state into twelve
 * CRLF-ended lines, ParseConfig reads them back by position, and ReadConfig and WriteConfig move
 * them through "config.cfg" in the current folder. FakeConfigWindow supplies the width, height and
 * maximised flag on writing and receives them on reading. The pure format tests need no file. The
 * fixture tests first move the current path into a fresh temporary folder, because ReadConfig and
 * WriteConfig use the bare name "config.cfg".
 */
#include "core/format/config_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "case_text.h"
#include "core/io/files.h"
#include "core/text/cp1251.h"
#include "fake_config_window.h"
#include "result_text.h"

namespace {

using FakeWindow = FakeConfigWindow;

// The prefix is kept as cp1251 bytes, the same bytes the file holds, so results can be compared
// byte for byte.
const std::string kGr = text::Utf8ToCp1251(" гр.");

// Builds the nine settings lines with every flag "yes" and the prefix kGr, then appends the given
// tail, so the window cases differ only in their last lines.
std::string AllYes(const std::string &tail) {
    return "standart = yes;\r\nspace_ = yes;\r\nmr = yes;\r\nwn = yes;\r\nvgr = yes;\r\n"
           "stamp = yes;\r\nformatGR = " +
           kGr + ";\r\nrb1 = yes;\r\nrb2 = yes;\r\n" + tail;
}

// Only the lines for the five fields set here read "yes": FillWithDashes is written as standart,
// GroupsInAllTables as wn, InsertStamp as stamp and WordingImperative as rb1. The three window
// lines follow the nine settings lines.
TEST(Config, WrittenFileHasTwelveLinesInOrder) {
    data::Settings s;
    s.FillWithDashes = true;
    s.GroupsInAllTables = true;
    s.InsertStamp = true;
    s.GroupPrefix = kGr;
    s.WordingImperative = true;
    FakeWindow w;
    w.width = 1024;
    w.height = 768;
    EXPECT_EQ(data::FormatConfig(s, w),
              "standart = yes;\r\nspace_ = no;\r\nmr = no;\r\nwn = yes;\r\nvgr = no;\r\n"
              "stamp = yes;\r\nformatGR = " +
                  kGr +
                  ";\r\nrb1 = yes;\r\nrb2 = no;\r\nfullscreen = no;\r\nwidth = 1024;\r\n"
                  "height = 768;\r\n");
    // A maximised window writes "fullscreen = yes" but still writes the stored 1024 x 768 size.
    w.maximised = true;
    EXPECT_NE(data::FormatConfig(s, w).find("fullscreen = yes;\r\nwidth = 1024;\r\nheight = 768;"),
              std::string::npos);
}

TEST(Config, RoundTripGivesTheSameSettingsAndSize) {
    // Steps of 37 visit the 14 masks 0, 37, …, 481 and mix the nine bits. For example, 37 = 1 + 4
    // + 32 sets FillWithDashes, IssuerInstructsSelf and InsertStamp. The width 900 + mask also
    // changes from case to case.
    for (int mask = 0; mask < 512; mask += 37) {
        data::Settings s;
        s.FillWithDashes = mask & 1;
        s.PrefixSubdivision = mask & 2;
        s.IssuerInstructsSelf = mask & 4;
        s.GroupsInAllTables = mask & 8;
        s.SeparateInstructionTables = mask & 16;
        s.InsertStamp = mask & 32;
        s.WordingImperative = mask & 64;
        s.WordingPerfective = mask & 128;
        s.GroupPrefix = mask & 256 ? kGr : "";
        FakeWindow w;
        w.width = 900 + mask;
        w.height = 750;
        data::Settings read;
        FakeWindow r;
        data::ParseConfig(data::FormatConfig(s, w), read, r);
        EXPECT_EQ(read, s) << mask;
        EXPECT_EQ(r.width, w.width);
        EXPECT_EQ(r.height, 750);
        EXPECT_FALSE(r.maximised);
    }
}

TEST(Config, ValuesAreReadByPosition) {
    struct Case {
        std::string file;
        bool dashes;
        std::string prefix;
    };
    // These cases show that a value is read from a fixed column after the key, up to the line's
    // last character, which is dropped. So "yes" without ";" gives "ye", "= ;;;" gives ";;", and a
    // key that is one space short shifts the value. The seventh line is the prefix, whatever the
    // lines before it hold.
    const Case cases[] = {
        {"standart = yes;\r\n", true, ""},
        {"standart = Yes;\r\n", false, ""},             // case-sensitive
        {"standart = yes\r\n", false, ""},              // no ";": reads "ye"
        {"xxxxxxxx = yes;\r\n", true, ""},              // keys are never compared
        {"standart=yes;\r\n", false, ""},               // shifted value
        {"standart = yes;\nspace_ = no;\n", true, ""},  // LF line ends
        {"\r\n\r\n\r\n\r\n\r\n\r\nformatGR =  " + text::Utf8ToCp1251("гр.") + ";\r\n", false,
         kGr},  // leading space kept
        {"\r\n\r\n\r\n\r\n\r\n\r\nformatGR = ;\r\n", false, ""},
        {"\r\n\r\n\r\n\r\n\r\n\r\nformatGR = ;;;\r\n", false, ";;"},
    };
    // Each case is parsed into fresh objects, so defaults show what a line leaves unset.
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        data::Settings s;
        FakeWindow w;
        data::ParseConfig(c.file, s, w);
        EXPECT_EQ(s.FillWithDashes, c.dashes) << c.file;
        EXPECT_EQ(s.GroupPrefix, c.prefix) << c.file;
    }
}

TEST(Config, WindowLines) {
    struct Case {
        std::string tail;
        bool maximised;
        int width, height;
    };
    // The fake window starts at 800 x 700. The size lines are read only after "fullscreen = no". A
    // width that does not parse or overflows keeps 800, a missing height keeps 700, and a negative
    // height is taken as it stands.
    const Case cases[] = {
        {"fullscreen = yes;\r\nwidth = 1000;\r\nheight = 900;\r\n", true, 800, 700},
        {"fullscreen = yes;\r\nwidth = junk;\r\n", true, 800, 700},
        {"fullscreen = no;\r\nwidth = 1000;\r\nheight = 900;\r\n", false, 1000, 900},
        {"fullscreen = no;\r\nwidth = 10x0;\r\nheight = 900;\r\n", false, 800, 900},
        {"fullscreen = no;\r\nwidth = 1000;\r\n", false, 1000, 700},
        {"fullscreen = no;\r\nwidth = 99999999999;\r\nheight = -5;\r\n", false, 800, -5},
        {"fullscreen = maybe;\r\nwidth = 1000;\r\nheight = 900;\r\n", false, 800, 700},
        {"", false, 800, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        data::Settings s;
        FakeWindow w;
        data::ParseConfig(AllYes(c.tail), s, w);
        // rb2 from AllYes must still be read whatever the tail holds.
        EXPECT_TRUE(s.WordingPerfective);
        EXPECT_EQ(w.maximised, c.maximised) << c.tail;
        EXPECT_EQ(w.width, c.width) << c.tail;
        EXPECT_EQ(w.height, c.height) << c.tail;
    }
}

TEST(Config, WindowSizeIsBoundByTheAvailableScreenArea) {
    struct Case {
        std::string tail;
        int width, height;
    };
    // The fake screen has 1920 x 1040 available pixels.
    const Case cases[] = {
        {"fullscreen = no;\r\nwidth = 100000;\r\nheight = 90000;\r\n", 1920, 1040},
        {"fullscreen = no;\r\nwidth = 1920;\r\nheight = 1040;\r\n", 1920, 1040},
        {"fullscreen = no;\r\nwidth = 1921;\r\nheight = 1041;\r\n", 1920, 1040},
        {"fullscreen = no;\r\nwidth = 1919;\r\nheight = 1039;\r\n", 1919, 1039},
        {"fullscreen = no;\r\nwidth = 2147483647;\r\nheight = 900;\r\n", 1920, 900},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        data::Settings s;
        FakeWindow w;
        data::ParseConfig(AllYes(c.tail), s, w);
        EXPECT_EQ(w.width, c.width) << c.tail;
        EXPECT_EQ(w.height, c.height) << c.tail;
        // What is written back is the size the window really has.
        EXPECT_NE(
            data::FormatConfig(s, w).find("width = " + std::to_string(c.width) +
                                          ";\r\nheight = " + std::to_string(c.height) + ";\r\n"),
            std::string::npos);
    }
}

// Whatever line breaks the prefix holds, the written file keeps exactly twelve CR and twelve LF
// characters, each pair forming a line end. Reading it back gives the prefix with its breaks taken
// out by OneLinePrefix.
TEST(Config, LineBreaksInThePrefixNeverSplitItsLine) {
    const std::string prefixes[] = {kGr + "\r\n", "\r\n" + kGr, " \r\r\n\nгр.\n", "\r", "\n\n"};
    for (const std::string &prefix : prefixes) {
        data::Settings s;
        s.GroupPrefix = prefix;
        s.WordingPerfective = true;
        FakeWindow w;
        w.width = 1000;
        w.height = 900;
        const std::string file = data::FormatConfig(s, w);
        std::size_t lines = 0;
        // Counts CRLF pairs that do not overlap by moving past each one found.
        for (std::size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, 12u) << file;
        // The first CR or LF in the file must be the start of a CRLF, so no lone break appears
        // earlier.
        EXPECT_EQ(file.find_first_of("\r\n"), file.find("\r\n"));
        EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), 12) << file;
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 12) << file;

        data::Settings read;
        FakeWindow r;
        data::ParseConfig(file, read, r);
        EXPECT_EQ(read.GroupPrefix, data::OneLinePrefix(prefix));
        EXPECT_EQ(read.GroupPrefix.find_first_of("\r\n"), std::string::npos);
        EXPECT_TRUE(read.WordingPerfective);
        EXPECT_EQ(r.width, 1000);
        EXPECT_EQ(r.height, 900);
    }
    EXPECT_EQ(data::OneLinePrefix(" \r\nгр.\n"), " гр.");
}

TEST(Config, ShortOrEmptyFilesGiveDefaultsForWhatIsMissing) {
    // Six lines: the prefix and wording flags read as empty, the window keeps its size.
    std::string six = AllYes("");
    // Cuts the text just before "formatGR", leaving only the six flag lines.
    six = six.substr(0, six.find("formatGR"));
    data::Settings s;
    s.GroupPrefix = "old";
    s.WordingImperative = true;
    FakeWindow w;
    w.width = 1234;
    // The missing lines reset the prefix and the wording flag, but leave the window's width as it
    // was.
    data::ParseConfig(six, s, w);
    EXPECT_TRUE(s.FillWithDashes && s.InsertStamp);
    EXPECT_EQ(s.GroupPrefix, "");
    EXPECT_FALSE(s.WordingImperative);
    EXPECT_EQ(w.width, 1234);

    data::Settings empty;
    empty.FillWithDashes = true;
    // Empty text sets every setting to its default, even one that was set before.
    data::ParseConfig("", empty, w);
    EXPECT_EQ(empty, data::Settings{});
}

TEST(Config, BinaryAndLongLinesDoNotBreakReading) {
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i * 7919 % 256);
    data::Settings s;
    FakeWindow w;
    data::ParseConfig(binary, s, w);
    // Arbitrary bytes and a one-mebibyte line with no break both leave the defaults.
    data::ParseConfig(std::string(1 << 20, 'y'), s, w);
    EXPECT_EQ(s, data::Settings{});
    // The length of 20 keeps the three NUL bytes after the 17-character first line, and that line
    // is still read.
    std::string nul("standart = yes;\r\n\0\0\0", 20);
    data::ParseConfig(nul, s, w);
    EXPECT_TRUE(s.FillWithDashes);
}

class ConfigFileInFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the random seed and the test's name, so runs do not collide, and
        // any leftover is removed first.
        previous_ = std::filesystem::current_path();
        // Cyrillic in the path, as in a Russian user's folders.
        const std::string name = std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::temp_directory_path() /
                  (u8"Настройки наряда " + std::u8string(name.begin(), name.end()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The old current path is restored before the folder is removed, so the folder is no
        // longer the current one.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path previous_, folder_;
};

TEST_F(ConfigFileInFolder, MissingFileChangesNothing) {
    data::Settings s;
    s.GroupPrefix = "keep";
    FakeWindow w;
    w.width = 1111;
    // A missing file is not an error and leaves the values unchanged.
    EXPECT_EQ(support::ErrorOf(data::ReadConfig(s, w)), std::nullopt);
    EXPECT_EQ(s.GroupPrefix, "keep");
    EXPECT_EQ(w.width, 1111);
}

// A config.cfg larger than any the program writes is refused unread, with
// its name and size, and changes nothing; one of the bound itself is read.
TEST_F(ConfigFileInFolder, AFileLargerThanTheBoundIsRefusedUnread) {
    data::Settings s;
    s.GroupPrefix = "keep";
    FakeWindow w;
    w.width = 1111;
    { std::ofstream("config.cfg", std::ios::binary) << "standart = yes;\r\n"; }
    // 1 << 30 gives the 1 073 741 824 bytes in the message. The bound shown is 1 048 576 bytes,
    // and the numbers use no-break spaces.
    std::filesystem::resize_file("config.cfg", std::uintmax_t{1} << 30);  // sparse
    const io::Status read = data::ReadConfig(s, w);
    EXPECT_EQ(io::ReadFailureOf(read), io::ReadFailure::TooLarge);
    EXPECT_EQ(support::ErrorOf(read),
              "Не удалось открыть файл \"config.cfg\": файл слишком велик "
              "(1\u00A0073\u00A0741\u00A0824 байт, а можно не больше 1\u00A0048\u00A0576 байт).");
    EXPECT_FALSE(s.FillWithDashes);
    EXPECT_EQ(s.GroupPrefix, "keep");
    EXPECT_EQ(w.width, 1111);

    // A file of exactly the bound is read: its first line sets FillWithDashes, and the zero bytes
    // after it are harmless.
    std::filesystem::resize_file("config.cfg", data::kMaxConfigFileBytes);
    EXPECT_EQ(support::ErrorOf(data::ReadConfig(s, w)), std::nullopt);
    EXPECT_TRUE(s.FillWithDashes);
}

TEST_F(ConfigFileInFolder, WriteThenReadInTheCurrentFolder) {
    data::Settings s;
    s.SeparateInstructionTables = true;
    s.GroupPrefix = kGr;
    FakeWindow w;
    w.width = 1300;
    w.height = 1000;
    ASSERT_EQ(support::ErrorOf(data::WriteConfig(s, w)), std::nullopt);
    // The file on disk must be exactly the bytes that FormatConfig produces.
    EXPECT_EQ(support::BytesOf(io::ReadWholeFile("config.cfg", io::kNoSizeLimit)),
              data::FormatConfig(s, w));

    data::Settings read;
    FakeWindow r;
    ASSERT_EQ(support::ErrorOf(data::ReadConfig(read, r)), std::nullopt);
    EXPECT_EQ(read, s);
    EXPECT_EQ(r.width, 1300);
    EXPECT_EQ(r.height, 1000);

    // A second write replaces the file.
    s.GroupPrefix = text::Utf8ToCp1251(", группа ");
    w.width = 900;
    ASSERT_EQ(support::ErrorOf(data::WriteConfig(s, w)), std::nullopt);
    ASSERT_EQ(support::ErrorOf(data::ReadConfig(read, r)), std::nullopt);
    EXPECT_EQ(read, s);
    EXPECT_EQ(r.width, 900);
}

TEST_F(ConfigFileInFolder, WriteFailureNamesTheFileAndKeepsTheOldOne) {
    // A folder named config.cfg makes the write fail. Afterwards the folder holds just that one
    // entry, which shows that no temporary file is left behind.
    std::filesystem::create_directory("config.cfg");  // a folder where the file should go
    const std::string error =
        support::ErrorOf(data::WriteConfig(data::Settings{}, FakeWindow{})).value_or("");
    EXPECT_NE(error.find("config.cfg"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory("config.cfg"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

}  // namespace
