// A real word processor reads the permits: LibreOffice converts them to PDF
// (headless, with a profile of its own) and poppler's pdftotext and pdfinfo
// read the PDFs back.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "generator_test_support.h"

namespace {

namespace fs = std::filesystem;
using sample::Cp;

// Single quotes keep a path with spaces as one shell word.
std::string Quoted(const fs::path &path) {
    return "'" + path.string() + "'";
}

// Runs a shell command and returns what it printed.
std::string Output(const std::string &command) {
    std::string out;
    // The unique_ptr calls pclose on every return. If popen fails, the result is empty.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    // Reading stops when fread returns 0, at the end of the output. Standard error is captured
    // only where the command redirects it.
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
        // Leading white space is dropped, each run becomes one space, and a single trailing space
        // can remain.
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// The permits to convert, by name.
std::map<std::string, generator::RunInput> Permits() {
    // The map keys become the file stems, so "full" gives full.rtf and full.pdf.
    std::map<std::string, generator::RunInput> permits;
    permits["full"] = sample::FullPermit();
    generator::RunInput dash = sample::FullPermit();
    dash.Live.FillWithDashes = true;
    permits["dash"] = dash;
    return permits;
}

class RenderTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The folder is named after the process id and removed first, so PDFs from an earlier run
        // cannot pass the exists check.
        folder_ = fs::temp_directory_path() / ("permit-render-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "profile");
        std::string files;
        for (const auto &[name, input] : Permits()) {
            generator::PermitGenerator generator;
            support::Answers answers;
            generator::RunCallbacks callbacks = support::CallbacksFor(answers);
            // The generator's output goes through the callbacks into answers.Written, which is
            // then written out byte for byte as the RTF file.
            generator.Run(input, callbacks);
            const fs::path rtf = folder_ / (name + ".rtf");
            FILE *out = fopen(rtf.c_str(), "wb");
            fwrite(answers.Written.data(), 1, answers.Written.size(), out);
            fclose(out);
            files += " " + Quoted(rtf);
        }
        const std::string profile = "file://" + (folder_ / "profile").string();
        // A single soffice call converts every RTF, and its output is ignored. Whether it worked
        // is checked later, by each test's fs::exists.
        Output("soffice -env:UserInstallation=" + profile +
               " --headless --convert-to pdf --outdir " + Quoted(folder_) + files + " 2>&1");
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static fs::path Pdf(const std::string &name) { return folder_ / (name + ".pdf"); }

    // The text of the PDF in the order it was drawn (the document order),
    // white space folded.
    static std::string Text(const std::string &name) {
        // The "-" sends the text to standard output, where Output collects it.
        return Folded(Output("pdftotext -raw " + Quoted(Pdf(name)) + " - 2>/dev/null"));
    }

    static int Pages(const std::string &name) {
        const std::string info = Output("pdfinfo " + Quoted(Pdf(name)) + " 2>/dev/null");
        const std::size_t at = info.find("Pages:");
        // atoi skips the spaces after "Pages:" and reads the number. The result is 0 when pdfinfo
        // prints no such line.
        return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
    }

    // Each of the pieces appears in the text, in this order.
    static void ExpectInOrder(const std::string &text, const std::vector<std::string> &pieces) {
        std::size_t at = 0;
        for (const std::string &piece : pieces) {
            // Each piece is folded like the text, and the search starts where the previous match
            // ended, so the pieces must appear in the given order.
            const std::size_t found = text.find(Folded(piece), at);
            ASSERT_NE(found, std::string::npos)
                << "\"" << piece << "\" after position " << at << " in:\n"
                << text;
            // A failed ASSERT returns only from this helper, so the outer loop goes on with the
            // next permit.
            at = found + piece.size();
        }
    }

    static fs::path folder_;
};

// This defines the static member that the suite's setup and tests share.
fs::path RenderTest::folder_;

TEST_F(RenderTest, PageOneShowsTheLabelsAndTheEnteredValuesInOrder) {
    for (const char *name : {"full", "dash"}) {
        // Both the plain and the dash permit must show the same labels and entered values, in the
        // same order.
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

}  // namespace
