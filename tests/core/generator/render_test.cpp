// Real word processors read the permits: LibreOffice (headless, with a
// profile of its own) and AbiWord convert them to PDF, and poppler's
// pdftotext and pdfinfo read the PDFs back. A reader that is not installed
// makes its tests skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include "case_text.h"
#include "generator_test_support.h"

namespace {

namespace fs = std::filesystem;
using sample::Cp;

std::string Quoted(const fs::path &path) {
    return "'" + path.string() + "'";
}

// Runs a shell command and returns what it printed.
std::string Output(const std::string &command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), n);
    return out;
}

// Every run of white space as one space, so that line breaks of the PDF do
// not matter.
std::string Folded(const std::string &text) {
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// The full permit with its first `members` brigade rows named `name`, the
// row number and `initials`, all of group III, and `measures` measures rows.
generator::RunInput Crowded(int members, std::string_view name, std::string_view initials,
                            int measures) {
    generator::RunInput input = sample::FullPermit();
    for (int r = 1; r <= members; ++r)
        input.Entries.Brg_Table[r] = {Cp(name) + std::to_string(r) + Cp(initials), "III", {}};
    for (int r = 1; r <= measures; ++r)
        input.Entries.Obj_Table[r] = {Cp("Ячейка ") + std::to_string(r),
                                      Cp("Отключить выключатель ") + std::to_string(r)};
    return input;
}

// A permit whose brigade (29 members) and measures (74 rows) overflow.
generator::RunInput Overflowing(bool manager, bool separate, bool dashMode) {
    generator::RunInput input = Crowded(data::kBrigadeRows, "Работник ", "", data::kMeasuresRows);
    if (!manager)
        input.Entries.RUC.clear();
    input.Live.SeparateInstructionTables = separate;
    input.Live.FillWithDashes = dashMode;
    return input;
}

// Page 1 filled to its last row, and an additional sheet.
generator::RunInput FullFirstPage(bool stamp) {
    generator::RunInput input = Crowded(20, "Членов", " Ч.Ч.", 40);
    input.Live.InsertStamp = stamp;
    return input;
}

// The permits to convert, by name, with their page counts.
struct Permit {
    generator::RunInput input;
    int pages;
};

std::map<std::string, Permit> Permits() {
    std::map<std::string, Permit> permits;
    permits["full"] = {sample::FullPermit(), 2};
    generator::RunInput dash = sample::FullPermit();
    dash.Live.FillWithDashes = true;
    permits["dash"] = {dash, 2};
    generator::RunInput noManager = sample::FullPermit();
    noManager.Entries.RUC.clear();
    permits["mode1"] = {noManager, 2};
    generator::RunInput separate = sample::FullPermit();
    separate.Live.SeparateInstructionTables = true;
    separate.Live.GroupsInAllTables = true;
    permits["mode2"] = {separate, 2};
    permits["mode1-sheet"] = {Overflowing(false, false, false), 4};
    permits["mode2-sheet"] = {Overflowing(true, true, true), 4};
    permits["mode3-sheet"] = {Overflowing(true, false, false), 4};
    // Page 1 at its fullest: twenty instruction lines, a long task, dash mode.
    generator::RunInput crowded = Overflowing(true, false, true);
    for (int i = 0; i < 600; ++i)
        crowded.Entries.Memo1 += Cp("слово ");
    for (int i = 0; i < 100; ++i)
        crowded.Entries.Assignment += Cp("задание ");
    permits["crowded"] = {crowded, 4};
    generator::RunInput stamp = sample::FullPermit();
    stamp.Live.InsertStamp = true;
    permits["stamp"] = {stamp, 2};
    permits["page1-full"] = {FullFirstPage(false), 4};
    permits["page1-full-stamp"] = {FullFirstPage(true), 4};
    generator::RunInput stampSheet = Overflowing(true, true, true);
    stampSheet.Live.InsertStamp = true;
    permits["mode2-sheet-stamp"] = {stampSheet, 4};
    return permits;
}

// Page 1 as full as a permit fills it: four brigade lines, a производитель
// with a note (two lines in his cell), two task lines; the measures rows
// fill page 1 to its budget, and the last row that page 1 could hold has
// `lines` lines: the row before the closing row (odd `lines`) or the closing
// row (even). With `sheet` the brigade goes on on the additional sheet.
generator::RunInput PageOneToItsLastLine(int mode, bool stamp, int lines, bool sheet) {
    generator::RunInput input = sample::FullPermit();
    generator::PermitEntries &e = input.Entries;
    if (mode == 1)
        e.RUC.clear();
    input.Live.SeparateInstructionTables = mode == 2;
    input.Live.InsertStamp = stamp;
    input.Live.FillWithDashes = lines % 4 == 1;
    for (int r = 1; r <= (sheet ? 12 : 7); ++r)
        e.Brg_Table[r] = {Cp("Константинопольский К.") + std::to_string(r), "III",
                          Cp("электромонтёр по ремонту")};
    e.Assignment =
        Cp("ТП-10 Север; замена трансформатора тока в ячейке №5, ревизия привода "
           "выключателя, испытание изоляции повышенным напряжением, проверка защит");
    const int last = lines % 2 == 1 ? 21 : 22;
    for (int r = 1; r < last; ++r)
        e.Obj_Table[r] = {Cp("ТП-10 Север, РУ-10 кВ, яч. ") + std::to_string(r),
                          Cp("Отключить выключатель В-") + std::to_string(r)};
    std::string tall = Cp("ТП-10 Север, РУ-10 кВ, ячейка ввода");
    while (generator::WrapTextByWidth(tall + "  ", 46, 46)[static_cast<std::size_t>(lines) - 1]
               .empty())
        tall += Cp(" и шинный мост");
    e.Obj_Table[last] = {tall, Cp("Отключить и заземлить")};
    return input;
}

std::map<std::string, generator::RunInput> PageOnePermits() {
    std::map<std::string, generator::RunInput> permits;
    for (int mode = 1; mode <= 3; ++mode)
        for (const bool stamp : {false, true})
            for (int lines = 1; lines <= 12; ++lines)
                permits["page1-mode" + std::to_string(mode) + (stamp ? "-stamp" : "") + "-" +
                        std::to_string(lines) + "-lines"] =
                    PageOneToItsLastLine(mode, stamp, lines, (lines + mode) % 3 == 0);
    return permits;
}

// A left cell of `lines` lines at a table's width (46 on page 1, 47 on the
// additional sheet).
std::string CellOfLines(int lines, int width) {
    std::string cell = Cp("ТП-10 Север, РУ-10 кВ, ячейка ввода");
    while (
        generator::WrapTextByWidth(cell + "  ", width, width)[static_cast<std::size_t>(lines) - 1]
            .empty())
        cell += Cp(" и шинный мост");
    return cell;
}

// Measures rows `first` to `last` of one line, except those in `tall` (row,
// lines of its left cell at `width`).
void FillMeasures(generator::PermitEntries &e, int first, int last,
                  std::initializer_list<std::pair<int, int>> tall = {}, int width = 46) {
    for (int r = first; r <= last; ++r)
        e.Obj_Table[r] = {Cp("ТП-10 Север, РУ-10 кВ, яч. ") + std::to_string(r),
                          Cp("Отключить выключатель В-") + std::to_string(r)};
    for (const auto &[row, lines] : tall)
        e.Obj_Table[row].Installation = CellOfLines(lines, width);
}

const char *const kLongProducer =
    "Иванов И.И. - электромонтёр по ремонту и монтажу кабельных линий";
const char *const kLongOrganisation =
    "Общество с ограниченной ответственностью «Энергосеть», филиал «Северные электрические "
    "сети», производственное отделение «Городские сети»";

// Entries at the limits of page 1 and of the additional sheet, on a head as
// full as a permit fills it (seven members with a note: four brigade lines;
// two task lines; a производитель with a note). Page 1 holds 23 table lines
// with that head; the sheet begins with row 22 when page 1 shows rows 1 to
// 21.
struct LimitPattern {
    const char *name;
    void (*fill)(generator::PermitEntries &);
};
constexpr LimitPattern kLimitPatterns[] = {
    // A row without measures after a row of three lines, before later rows.
    {"row-without-measures",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 23, {{20, 3}});
         e.Obj_Table[21].Measures.clear();
     }},
    {"row-without-measures-row1",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 23, {{1, 3}});
         e.Obj_Table[21].Measures.clear();
     }},
    {"row-without-measures-head",
     [](generator::PermitEntries &e) {
         e.PRO = Cp(kLongProducer);
         FillMeasures(e, 1, 23, {{20, 2}});
         e.Obj_Table[21].Measures.clear();
     }},
    // Page 1 filled to its last line, and a field of the head a line taller.
    {"producer-of-three-lines",
     [](generator::PermitEntries &e) {
         e.PRO = Cp(kLongProducer);
         FillMeasures(e, 1, 22, {{21, 2}});
     }},
    {"producer-of-three-lines-closing-row",
     [](generator::PermitEntries &e) {
         e.PRO = Cp(kLongProducer);
         FillMeasures(e, 1, 22, {{22, 2}});
     }},
    {"producer-of-three-lines-overflow",
     [](generator::PermitEntries &e) {
         e.PRO = Cp(kLongProducer);
         FillMeasures(e, 1, 30, {{21, 2}});
     }},
    {"observer-of-three-lines",
     [](generator::PermitEntries &e) {
         e.NAB = Cp("Константинопольский-Петренко Александр Александрович");
         FillMeasures(e, 1, 22, {{21, 2}});
     }},
    {"organisation-of-two-lines",
     [](generator::PermitEntries &e) {
         e.Organisation = Cp(kLongOrganisation);
         FillMeasures(e, 1, 22, {{21, 2}});
     }},
    // The additional sheet ending in its crossing row and its closing row.
    {"sheet-crossing-and-closing-rows",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 46, {{45, 3}, {46, 3}}, 47);
     }},
    {"sheet-crossing-row",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 50, {{45, 3}}, 47);
     }},
    {"sheet-closing-row",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 46, {{46, 3}}, 47);
     }},
    {"sheet-first-row",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 46, {{22, 3}, {45, 3}, {46, 3}}, 47);
     }},
    {"sheet-organisation-of-two-lines",
     [](generator::PermitEntries &e) {
         e.Organisation = Cp(kLongOrganisation);
         FillMeasures(e, 1, 46, {{45, 3}}, 47);
     }},
    // Page 1's loop stops where the rows have taken its lines.
    {"five-rows-two-of-four-lines",
     [](generator::PermitEntries &e) {
         FillMeasures(e, 1, 5, {{2, 4}, {4, 4}});
     }},
    // Twenty instruction lines leave the table 5 lines and one more: a first
    // row of six lines goes to the sheet.
    {"first-row-at-the-smallest-budget",
     [](generator::PermitEntries &e) {
         for (int i = 0; i < 600; ++i)
             e.Memo1 += Cp("слово ");
         FillMeasures(e, 1, 5, {{1, 6}});
     }},
};

// Each pattern in every layout mode, plain, and in dash mode with the stamp.
std::map<std::string, generator::RunInput> LimitPermits() {
    std::map<std::string, generator::RunInput> permits;
    for (const LimitPattern &pattern : kLimitPatterns)
        for (int mode = 1; mode <= 3; ++mode)
            for (const bool marked : {false, true}) {
                generator::RunInput input = sample::FullPermit();
                generator::PermitEntries &e = input.Entries;
                if (mode == 1)
                    e.RUC.clear();
                input.Live.SeparateInstructionTables = mode == 2;
                input.Live.FillWithDashes = marked;
                input.Live.InsertStamp = marked;
                for (int r = 1; r <= 7; ++r)
                    e.Brg_Table[r] = {Cp("Константинопольский К.") + std::to_string(r), "III",
                                      Cp("электромонтёр по ремонту")};
                e.Assignment =
                    Cp("ТП-10 Север; замена трансформатора тока в ячейке №5, ревизия "
                       "привода выключателя, испытание изоляции повышенным "
                       "напряжением, проверка защит");
                pattern.fill(e);
                permits[std::string(pattern.name) + "-mode" + std::to_string(mode) +
                        (marked ? "-dash-stamp" : "")] = input;
            }
    return permits;
}

// The document has the additional sheet.
bool HasSheet(const fs::path &rtf) {
    std::ifstream in(rtf, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return text.find("\\page") != std::string::npos;
}

bool Installed(const std::string &command) {
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// Writes each permit's document into `folder` as NAME.rtf; returns the names.
std::vector<std::string> WriteDocuments(const fs::path &folder,
                                        const std::map<std::string, generator::RunInput> &permits) {
    std::vector<std::string> names;
    for (const auto &[name, input] : permits) {
        generator::PermitGenerator generator;
        support::Answers answers;
        generator.Run(input, support::CallbacksFor(answers));
        std::ofstream(folder / (name + ".rtf"), std::ios::binary) << answers.Written;
        names.push_back(name);
    }
    return names;
}

// LibreOffice converts NAME.rtf into NAME.pdf beside it. A conversion of many
// files now and then ends early, so what is missing is converted again.
void ConvertWithLibreOffice(const fs::path &folder, const std::vector<std::string> &names) {
    const std::string profile = "file://" + (folder / "profile").string();
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string files;
        for (const std::string &name : names)
            if (!fs::exists(folder / (name + ".pdf")))
                files += " " + Quoted(folder / (name + ".rtf"));
        if (files.empty())
            return;
        Output("soffice -env:UserInstallation=" + profile +
               " --headless --convert-to pdf --outdir " + Quoted(folder) + files + " 2>&1");
    }
}

void ConvertWithAbiWord(const fs::path &folder, const std::vector<std::string> &names) {
    for (const std::string &name : names)
        Output("timeout 300 abiword --to=pdf " + Quoted(folder / (name + ".rtf")) + " -o " +
               Quoted(folder / (name + ".pdf")) + " 2>&1");
}

// The text of a PDF (or of one page) in the order it was drawn, which is the
// document's order, white space folded.
std::string PdfText(const fs::path &pdf, int page = 0) {
    const std::string pages =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Folded(Output("pdftotext -raw" + pages + " " + Quoted(pdf) + " - 2>/dev/null"));
}

std::vector<std::string> Words(const std::string &text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

int PdfPages(const fs::path &pdf) {
    const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// Each of the pieces appears in the text, in this order.
void ExpectInOrder(const std::string &text, const std::vector<std::string> &pieces) {
    std::size_t at = 0;
    for (const std::string &piece : pieces) {
        const std::size_t found = text.find(Folded(piece), at);
        ASSERT_NE(found, std::string::npos)
            << "\"" << piece << "\" after position " << at << " in:\n"
            << text;
        at = found + piece.size();
    }
}

// Every one of the words is one of `text`'s, in this order.
void ExpectWordsInOrder(const std::vector<std::string> &words, const std::string &text) {
    const std::vector<std::string> read = Words(text);
    auto at = read.begin();
    for (std::size_t i = 0; i < words.size(); ++i) {
        at = std::find(at, read.end(), words[i]);
        ASSERT_NE(at, read.end()) << "word " << i + 1 << " of " << words.size() << ", \""
                                  << words[i] << "\", is missing after \""
                                  << (i > 0 ? words[i - 1] : "") << "\"";
        ++at;
    }
}

// The documents of a suite, converted by its reader into a folder of their
// own; a reader that is not installed makes every test of its suite skip.
class RenderTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("permit-render-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static fs::path Pdf(const std::string &name) { return folder_ / (name + ".pdf"); }
    static fs::path Rtf(const std::string &name) { return folder_ / (name + ".rtf"); }

    static fs::path folder_;
};

fs::path RenderTest::folder_;

class LibreOfficeRender : public RenderTest {
  protected:
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        installed_ = Installed("soffice");
        if (!installed_)
            return;
        std::map<std::string, generator::RunInput> all;
        for (const auto &[name, permit] : Permits())
            all[name] = permit.input;
        all.merge(PageOnePermits());
        all.merge(LimitPermits());
        ConvertWithLibreOffice(folder_, WriteDocuments(folder_, all));
    }
    void SetUp() override {
        if (!installed_)
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }

    static std::string Text(const std::string &name, int page = 0) {
        return PdfText(Pdf(name), page);
    }
    static int Pages(const std::string &name) { return PdfPages(Pdf(name)); }

    // The words of the PDF with their boxes, page by page; a drawing, such
    // as the stamp, is no word.
    static std::vector<std::string> Layout(const std::string &name) {
        std::istringstream bbox(Output("pdftotext -bbox " + Quoted(Pdf(name)) + " - 2>/dev/null"));
        std::vector<std::string> words;
        for (std::string line; std::getline(bbox, line);)
            if (line.find("<page ") != std::string::npos ||
                line.find("<word ") != std::string::npos)
                words.push_back(line);
        return words;
    }

    // The box of the stamp's orange on a page, in millimetres from the top
    // left corner of the paper, and the strongest orange in it (the lowest
    // green of an orange pixel: 102 for the stamp's colour drawn opaque).
    struct Stamp {
        double left = 1e9, top = 1e9, right = -1, bottom = -1;
        int strongestGreen = 255;
        bool Drawn() const { return right >= 0; }
    };
    static Stamp StampOn(const std::string &name, int page) {
        constexpr int dpi = 40;
        const std::string ppm =
            Output("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
                   std::to_string(page) + " " + Quoted(Pdf(name)) + " 2>/dev/null");
        Stamp stamp;
        std::istringstream in(ppm);
        std::string magic;
        int width = 0, height = 0, depth = 0;
        in >> magic >> width >> height >> depth;
        in.get();
        if (magic != "P6" || width <= 0 || height <= 0)
            return stamp;
        const std::size_t start = static_cast<std::size_t>(in.tellg());
        const double mm = 25.4 / dpi;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = start + 3 * (static_cast<std::size_t>(y) * width + x);
                if (at + 2 >= ppm.size())
                    return stamp;
                const int r = static_cast<unsigned char>(ppm[at]);
                const int g = static_cast<unsigned char>(ppm[at + 1]);
                const int b = static_cast<unsigned char>(ppm[at + 2]);
                if (r < 200 || b > g - 20)  // not orange: white, grey or black
                    continue;
                stamp.left = std::min(stamp.left, x * mm);
                stamp.right = std::max(stamp.right, (x + 1) * mm);
                stamp.top = std::min(stamp.top, y * mm);
                stamp.bottom = std::max(stamp.bottom, (y + 1) * mm);
                stamp.strongestGreen = std::min(stamp.strongestGreen, g);
            }
        }
        return stamp;
    }

    static bool installed_;
};

bool LibreOfficeRender::installed_ = false;

TEST_F(LibreOfficeRender, EveryPermitHasItsPageCount) {
    for (const auto &[name, permit] : Permits()) {
        ASSERT_TRUE(fs::exists(Pdf(name))) << "LibreOffice did not convert " << name;
        EXPECT_EQ(Pages(name), permit.pages) << name;
    }
}

// Page 1 is one page whatever its last row holds: a row that page 1 cannot
// hold whole goes to the additional sheet, and a two-sided print keeps the
// form on one sheet of paper.
TEST_F(LibreOfficeRender, PageOneNeverSpills) {
    for (const auto &[name, input] : PageOnePermits()) {
        ASSERT_TRUE(fs::exists(Pdf(name))) << "LibreOffice did not convert " << name;
        EXPECT_EQ(Pages(name), HasSheet(Rtf(name)) ? 4 : 2) << name;
    }
}

// Entries at the limits of page 1 and of the sheet: each keeps its page.
TEST_F(LibreOfficeRender, PageOneAndTheSheetHoldTheirPageAtTheirLimits) {
    for (const auto &[name, input] : LimitPermits()) {
        ASSERT_TRUE(fs::exists(Pdf(name))) << "LibreOffice did not convert " << name;
        EXPECT_EQ(Pages(name), HasSheet(Rtf(name)) ? 4 : 2) << name;
    }
}

TEST_F(LibreOfficeRender, PageOneShowsTheLabelsAndTheEnteredValuesInOrder) {
    for (const char *name : {"full", "dash"}) {
        ASSERT_TRUE(fs::exists(Pdf(name))) << "LibreOffice did not convert " << name;
        ExpectInOrder(Text(name), {"Организация",
                                   "ООО «Энергосеть»",
                                   "Подразделение",
                                   "Цех №3 ЭТЛ",
                                   "НАРЯД-ДОПУСК №",
                                   "для работы в электроустановках",
                                   "Ответственному руководителю работ",
                                   "Сидоров С.С. гр.V",
                                   "допускающему",
                                   "Кузнецов К.К. гр.IV",
                                   "Производителю работ",
                                   "Иванов И.И. гр.IV - электромонтёр",
                                   "наблюдающему",
                                   "с членами бригады",
                                   "Смирнов А.А. гр.III; Волков Б.Б. гр.II",
                                   "поручается",
                                   "ТП-10 Север; замена трансформатора тока",
                                   "Работу начать:",
                                   "12.05.24",
                                   "08 - 05",
                                   "Работу закончить: дата",
                                   "13.05.24",
                                   "20 - 00",
                                   "Меры по подготовке рабочих мест",
                                   "Наименование электроустановок",
                                   "Что должно быть отключено и где заземлено",
                                   "ТП-10 Север, РУ-10 кВ",
                                   "Отключить выключатель В-5, заземлить",
                                   "ЛЭП-10 ф.7",
                                   "Наложить заземление на опоре №12"});
    }
}

TEST_F(LibreOfficeRender, PageTwoShowsItsTablesAndTheNamesInTheRegisters) {
    for (const char *name : {"full", "mode2"}) {
        const std::string groups = std::string(name) == "mode2" ? " гр.IV" : "";
        ExpectInOrder(
            Text(name, 2),
            {"Рабочие места подготовлены. Под напряжением остались:",
             "Регистрация целевого инструктажа, проводимого допускающим при первичном "
             "допуске",
             "Кузнецов К.К." + groups, "Сидоров С.С.", "Иванов И.И." + groups, "Смирнов А.А.",
             "Волков Б.Б.", "Зайцев В.В.", "Ежедневный допуск к работе и время её окончания",
             "Наименование рабочего места",
             "Регистрация целевого инструктажа, проводимого ответственным руководителем "
             "работ,",
             "Сидоров С.С.", "Иванов И.И.", "Смирнов А.А.", "Волков Б.Б.",
             "Изменения в составе бригады", "Работа полностью закончена"});
    }
    ExpectInOrder(Text("mode1", 2), {"Кузнецов К.К.", "Иванов И.И.", "Смирнов А.А.",
                                     "Ежедневный допуск к работе и время её окончания",
                                     "Иванов И.И.", "Смирнов А.А.", "Изменения в составе бригады"});
}

TEST_F(LibreOfficeRender, AdditionalSheetCarriesTheRowsThatDidNotFit) {
    for (const char *name : {"mode1-sheet", "mode2-sheet", "mode3-sheet"}) {
        const bool separate = std::string(name) == "mode2-sheet";
        const std::string lastOnPageOne = separate ? "Работник 6" : "Работник 10";
        const std::string firstOnSheet = separate ? "Работник 7" : "Работник 11";
        ExpectInOrder(Text(name, 1), {"Ячейка 21", "Cм. дополнительный бланк"});
        ExpectInOrder(Text(name, 2), {lastOnPageOne, "Cм. дополнительный бланк"});
        ExpectInOrder(Text(name, 3), {"Организация", "ООО «Энергосеть»", "НАРЯД-ДОПУСК №",
                                      "Меры по подготовке рабочих мест", "Ячейка 22", "Ячейка 45",
                                      "Cм. дополнительный бланк", "Петров П.П. гр.V"});
        ExpectInOrder(Text(name, 4), {"Кузнецов К.К.", firstOnSheet,
                                      "Ежедневный допуск к работе и время её окончания",
                                      firstOnSheet, "Изменения в составе бригады"});
    }
}

// The stamp's text is written with hexadecimal escapes of its code page
// bytes; a "\\uN" escape stands for a control character and is followed by
// one fallback character, which is skipped.
std::string StampText(const std::string &rtf) {
    const std::string key = "{\\sn gtextUNICODE}{\\sv ";
    const std::size_t start = rtf.find(key);
    if (start == std::string::npos)
        return {};
    std::string bytes;
    bool fallback = false;
    for (std::size_t i = start + key.size(); i < rtf.size() && rtf[i] != '}'; ++i) {
        char c = rtf[i];
        if (rtf.compare(i, 2, "\\u") == 0) {
            std::size_t digits = 0;
            bytes += static_cast<char>(std::stoi(rtf.substr(i + 2), &digits));
            i += 1 + digits;
            fallback = true;
            continue;
        }
        if (rtf.compare(i, 2, "\\'") == 0) {
            c = static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
            i += 3;
        }
        if (!fallback)
            bytes += c;
        fallback = false;
    }
    return text::Cp1251ToUtf8(bytes);
}

TEST_F(LibreOfficeRender, StampIsInTheDocumentAndLibreOfficeStillConvertsIt) {
    std::ifstream in(Rtf("stamp"), std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(StampText(rtf), "Не работай на незаземленных токоведущих частях -\rЭТО СМЕРТЕЛЬНО!");
    ExpectInOrder(Text("stamp", 1), {"НАРЯД-ДОПУСК №", "для работы в электроустановках",
                                     "Ответственному руководителю работ", "Сидоров С.С."});
    std::ifstream full(Rtf("full"), std::ios::binary);
    EXPECT_EQ(StampText(std::string{std::istreambuf_iterator<char>(full), {}}), "");
}

// The stamp lies across the middle of the form's first page (and of the
// sheet's), inside the page margins, where a printer prints, and its letters
// are translucent, so that the words under them stay readable.
TEST_F(LibreOfficeRender, StampIsATranslucentDiagonalInsideTheMargins) {
    struct Case {
        const char *name;
        int page;
        bool stamp;
    } cases[] = {{"stamp", 1, true},
                 {"page1-full-stamp", 1, true},
                 {"page1-full-stamp", 3, true},
                 {"mode2-sheet-stamp", 1, true},
                 {"mode2-sheet-stamp", 3, true},
                 {"page1-full-stamp", 2, false},
                 {"full", 1, false},
                 {"mode2-sheet", 3, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(support::CaseText(c));
        const Stamp stamp = StampOn(c.name, c.page);
        ASSERT_EQ(stamp.Drawn(), c.stamp) << c.name << " page " << c.page;
        if (!c.stamp)
            continue;
        // Margins: 10 mm left, 8 mm right of the 210 mm page.
        EXPECT_GE(stamp.left, 10.0) << c.name << " page " << c.page;
        EXPECT_LE(stamp.right, 202.0) << c.name << " page " << c.page;
        EXPECT_GE(stamp.top, 9.0) << c.name << " page " << c.page;
        EXPECT_LE(stamp.bottom, 288.0) << c.name << " page " << c.page;
        // A diagonal: tall and wide, centred on the page's middle.
        EXPECT_GT(stamp.right - stamp.left, 140.0) << c.name << " page " << c.page;
        EXPECT_GT(stamp.bottom - stamp.top, 140.0) << c.name << " page " << c.page;
        EXPECT_NEAR((stamp.left + stamp.right) / 2, 105.0, 10.0) << c.name;
        EXPECT_NEAR((stamp.top + stamp.bottom) / 2, 140.0, 20.0) << c.name;
        // Opaque orange has green 102; through the letters the page shows.
        EXPECT_GT(stamp.strongestGreen, 125) << c.name << " page " << c.page;
    }
}

// With the stamp, every word of the form is still read from the PDF, on
// page 1 and on the additional sheet.
TEST_F(LibreOfficeRender, EveryWordUnderTheStampIsRead) {
    for (int page : {1, 3}) {
        std::istringstream plain(Text("mode2-sheet", page));
        const std::string stamped = Text("mode2-sheet-stamp", page);
        std::vector<std::string> words{std::istream_iterator<std::string>(plain), {}};
        ASSERT_GT(words.size(), 100u);
        ExpectInOrder(stamped, words);
    }
}

// The stamp is drawn across the page and takes no room: with page 1 full,
// every word stays where it is without the stamp, on page 1 and on the sheet.
TEST_F(LibreOfficeRender, StampMovesNoWord) {
    const std::vector<std::string> plain = Layout("page1-full");
    const std::vector<std::string> stamped = Layout("page1-full-stamp");
    ASSERT_GT(plain.size(), 1u);
    const auto [without, with] =
        std::mismatch(plain.begin(), plain.end(), stamped.begin(), stamped.end());
    EXPECT_TRUE(without == plain.end() && with == stamped.end())
        << "without the stamp: " << (without == plain.end() ? "(end)" : *without)
        << "\nwith the stamp:    " << (with == stamped.end() ? "(end)" : *with);
}

// AbiWord reads every word of the form that LibreOffice reads, in the same
// order, on page 1 and on the additional sheet; it skips the stamp whole.
class AbiWordRender : public RenderTest {
  protected:
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        missing_ = !Installed("abiword") ? "AbiWord (abiword) is not installed"
                   : !Installed("soffice")
                       ? "LibreOffice (soffice), the reference, is not installed"
                       : "";
        if (!missing_.empty())
            return;
        std::map<std::string, generator::RunInput> permits;
        for (const auto &[name, permit] : Permits())
            permits[name] = permit.input;
        fs::create_directories(folder_ / "abiword");
        fs::create_directories(folder_ / "libreoffice");
        ConvertWithLibreOffice(folder_ / "libreoffice",
                               WriteDocuments(folder_ / "libreoffice", permits));
        permits.merge(LimitPermits());
        ConvertWithAbiWord(folder_ / "abiword", WriteDocuments(folder_ / "abiword", permits));
    }
    void SetUp() override {
        if (!missing_.empty())
            GTEST_SKIP() << missing_;
    }

    static std::string missing_;
};

std::string AbiWordRender::missing_;

// AbiWord lays the form's tables out taller than LibreOffice: every permit
// takes 3 pages in it, 6 with the additional sheet, the form's first page
// going on onto a second. Entries at the limits of page 1 and of the sheet
// keep these counts.
TEST_F(AbiWordRender, PageOneAndTheSheetKeepTheirPagesAtTheirLimits) {
    for (const auto &[name, input] : LimitPermits()) {
        const fs::path pdf = folder_ / "abiword" / (name + ".pdf");
        ASSERT_TRUE(fs::exists(pdf)) << "AbiWord did not convert " << name;
        EXPECT_EQ(PdfPages(pdf), HasSheet(folder_ / "abiword" / (name + ".rtf")) ? 6 : 3) << name;
    }
}

TEST_F(AbiWordRender, EveryWordOfPageOneAndTheSheetComesBackInOrder) {
    for (const auto &[name, permit] : Permits()) {
        const fs::path abiword = folder_ / "abiword" / (name + ".pdf");
        const fs::path reference = folder_ / "libreoffice" / (name + ".pdf");
        ASSERT_TRUE(fs::exists(abiword)) << "AbiWord did not convert " << name;
        ASSERT_TRUE(fs::exists(reference)) << "LibreOffice did not convert " << name;
        std::vector<std::string> words = Words(PdfText(reference, 1));
        if (permit.pages == 4) {
            const std::vector<std::string> sheet = Words(PdfText(reference, 3));
            ASSERT_GT(sheet.size(), 100u) << name;
            words.insert(words.end(), sheet.begin(), sheet.end());
        }
        ASSERT_GT(words.size(), 200u) << name;
        SCOPED_TRACE(name + ": " + std::to_string(PdfPages(abiword)) + " pages in AbiWord");
        ExpectWordsInOrder(words, PdfText(abiword));
    }
}

}  // namespace
