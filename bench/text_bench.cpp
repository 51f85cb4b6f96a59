/*
 * Measures how fast a 64 KiB Windows-1251 text converts to UTF-16 and back. The text repeats a
 * sample that mixes Cyrillic, Latin, digits and punctuation.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/text/cp1251.h"

namespace {

std::string MixedText(std::size_t length) {
    const std::string sample = text::Utf8ToCp1251("Иванов И.И. гр. IV, ТП-10 «Север» № 5; ");
    std::string out;
    while (out.size() < length)
        out += sample;
    // Cutting to exactly `length` bytes may end partway through the sample. In a single-byte
    // encoding this splits no character.
    out.resize(length);
    return out;
}

void BM_Cp1251ToUtf16(benchmark::State &state) {
    const std::string input = MixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(text::Cp1251ToUtf16(input));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Cp1251ToUtf16)->Arg(1 << 16);

void BM_Utf16ToCp1251(benchmark::State &state) {
    const std::u16string input =
        text::Cp1251ToUtf16(MixedText(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(text::Utf16ToCp1251(input));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_Utf16ToCp1251)->Arg(1 << 16);

}  // namespace
