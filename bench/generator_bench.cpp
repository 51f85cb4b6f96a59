/*
 * Times two parts of permit generation: wrapping a 500-byte CP1251 text, and a whole
 * PermitGenerator::Run over the sample permit with every brigade and measures row filled. The
 * run's callbacks answer every question with yes and replace the file write with a size count, so
 * the timing covers building the document rather than disk output. The last document's size is
 * reported as a counter.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/generator/permit_generator.h"
#include "core/generator/wrap_text.h"
#include "sample_permit.h"

namespace {

std::string Cp(std::string_view utf8) {
    return text::Utf8ToCp1251(utf8);
}

void BM_WrapTextByWidth500(benchmark::State &state) {
    const std::string sample = Cp("Отключить выключатель В-5 ТП-10 «Север», наложить заземление; ");
    std::string text;
    while (text.size() < 500)
        text += sample;
    // CP1251 uses one byte per character, so cutting at 500 bytes never splits a character.
    text.resize(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator::WrapTextByWidth(text, 46, 46));
}
BENCHMARK(BM_WrapTextByWidth500);

// The sample permit with 29 members, 74 measures rows and dash mode.
generator::RunInput LargePermit() {
    generator::RunInput input = sample::FullPermit();
    generator::PermitEntries &e = input.Entries;
    for (int r = 1; r <= data::kBrigadeRows; ++r)
        e.Brg_Table[r] = {Cp("Работник ") + std::to_string(r) + Cp(" И.И."), "III",
                          Cp("электромонтёр")};
    for (int r = 1; r <= data::kMeasuresRows; ++r)
        e.Obj_Table[r] = {
            Cp("ТП-10 Север, ячейка ") + std::to_string(r),
            Cp("Отключить выключатель В-") + std::to_string(r) + Cp(", наложить заземление")};
    input.Live.FillWithDashes = true;
    return input;
}

void BM_PermitRun29Members74RowsDashMode(benchmark::State &state) {
    const generator::RunInput input = LargePermit();
    generator::PermitGenerator permits;
    generator::RunCallbacks callbacks;
    callbacks.AskYesCancel = [](std::string_view, std::string_view) { return true; };
    std::size_t bytes = 0;
    // Stores the document's size, overwritten each iteration, and returns a default Status without
    // writing anything.
    callbacks.WriteFile = [&bytes](const std::filesystem::path &, std::string_view document) {
        bytes = document.size();
        return io::Status();
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(permits.Run(input, callbacks));
    state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PermitRun29Members74RowsDashMode)->Unit(benchmark::kMicrosecond);

}  // namespace
