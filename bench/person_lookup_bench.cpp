#include <benchmark/benchmark.h>

#include "core/model/person_record.h"
#include "sample_databases.h"

namespace {

// The look-up after a role combo's list closes walks the whole persons tree
// when no person carries the name: 100,000 persons in 1,000 folders.
void FindMissingPerson(benchmark::State &state) {
    data::Tree tree(data::TreeKind::Persons);
    bench::FillPersons(tree, 1000, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(data::FindPersonByName(tree, "nobody"));
    state.counters["nodes"] = static_cast<double>(tree.Count());
}

BENCHMARK(FindMissingPerson)->Unit(benchmark::kMillisecond);

}  // namespace
