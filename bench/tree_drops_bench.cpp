#include <benchmark/benchmark.h>

#include <string>

#include "core/format/tree_drops.h"
#include "core/model/incremental_search.h"
#include "core/text/cp1251.h"

namespace {

// One keystroke of the incremental search in 100,000 persons without
// folders (a folder would match at once), the only match being the last.
void IncrementalSearchToTheLastNode(benchmark::State &state) {
    data::Tree tree(data::TreeKind::Persons);
    const std::string surname = text::Utf8ToCp1251("Иванов ");
    for (int i = 0; i < 99'999; ++i)
        tree.Add().Person().Name = surname + std::to_string(i);
    tree.Add().Person().Name = text::Utf8ToCp1251("Яковлев");
    const std::string typed = text::Utf8ToCp1251("Як");
    for (auto _ : state)
        benchmark::DoNotOptimize(data::FindIncremental(tree, typed));
}

// A text of 10,000 lines "name TAB group" dropped onto the persons tree.
void DropTenThousandLines(benchmark::State &state) {
    std::u16string text;
    for (int i = 0; i < 10'000; ++i)
        text += u"Иванов И.И. " + std::u16string(1, u'0' + i % 10) + u"\tIV\r\n";
    for (auto _ : state) {
        data::Tree tree(data::TreeKind::Persons);
        benchmark::DoNotOptimize(
            data::AddUnicodeText(tree, nullptr, data::AttachMode::AddChildLast, text));
    }
}

}  // namespace

BENCHMARK(IncrementalSearchToTheLastNode)->Unit(benchmark::kMillisecond);
BENCHMARK(DropTenThousandLines)->Unit(benchmark::kMillisecond);
