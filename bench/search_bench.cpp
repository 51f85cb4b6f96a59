#include <benchmark/benchmark.h>

#include <string>

#include "core/model/tree_search.h"
#include "core/text/cp1251.h"

namespace {

// One press of the search's "next" in a persons tree of range(0) nodes, in
// folders of 100, where every hundredth person matches: a step walks from
// the last hit to the next one, whatever the size of the tree.
void SearchNextStep(benchmark::State &state) {
    data::Tree tree(data::TreeKind::Persons);
    const std::string other = text::Utf8ToCp1251("Иванов ");
    const std::string match = text::Utf8ToCp1251("Сидоров ");
    const auto nodes = static_cast<int>(state.range(0));
    for (int f = 0; f * 101 < nodes; ++f) {
        data::Node &folder = tree.Add();
        folder.Person().FolderName = "F" + std::to_string(f);
        for (int p = 0; p < 100; ++p) {
            data::TPersonNodeData &r = tree.Add(&folder).Person();
            r.Name = (p == 50 ? match : other) + std::to_string(p);
            r.Kind = data::nkPerson;
        }
    }
    data::TreeSearchPlace place;
    data::SearchProgress progress{true};
    const std::string pattern = text::Utf8ToCp1251("сидоров");
    for (auto _ : state)
        benchmark::DoNotOptimize(data::SearchNext(tree, place, progress, pattern, false));
    state.counters["nodes"] = static_cast<double>(tree.Count());
}
BENCHMARK(SearchNextStep)->RangeMultiplier(4)->Range(10000, 160000);

}  // namespace
