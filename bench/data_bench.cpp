#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/tree_file.h"
#include "io/files.h"
#include "sample_databases.h"

namespace {

// 100,000 persons in 1,000 folders, about 15 MB.
const data::Tree &Persons() {
    static const data::Tree *tree = [] {
        auto *t = new data::Tree(data::TreeKind::Persons);
        bench::FillPersons(*t, 1000, 100);
        return t;
    }();
    return *tree;
}

// 20,000 objects in 200 folders, each with a ten-row measures table.
const data::Tree &Objects() {
    static const data::Tree *tree = [] {
        auto *t = new data::Tree(data::TreeKind::Objects);
        bench::FillObjects(*t, 200, 100, 10);
        return t;
    }();
    return *tree;
}

void Save(benchmark::State &state, const data::Tree &tree) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string saved = data::SaveTree(tree);
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void Load(benchmark::State &state, const data::Tree &tree) {
    const std::string saved = data::SaveTree(tree);
    data::Tree loaded(tree.Kind());
    for (auto _ : state) {
        if (data::LoadTree(loaded, saved))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.size()));
}

// From a file in the page cache, as start-up reads it.
void LoadFile(benchmark::State &state, const data::Tree &tree) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "permit_bench_tree.bdl";
    const std::string saved = data::SaveTree(tree);
    if (!io::WriteFileAtomically(file, saved).empty())
        state.SkipWithError("cannot write the file");
    data::Tree loaded(tree.Kind());
    for (auto _ : state) {
        if (data::LoadTreeFile(loaded, file))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.size()));
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

BENCHMARK_CAPTURE(Save, persons, Persons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, persons, Persons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, persons, Persons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, objects, Objects())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, objects, Objects())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, objects, Objects())->Unit(benchmark::kMillisecond);

}  // namespace
