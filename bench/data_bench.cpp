#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/tree_file.h"
#include "io/files.h"
#include "text/cp1251.h"

namespace {

std::string Cp(const char *utf8) {
    return text::Utf8ToCp1251(utf8);
}

// 100,000 persons in 1,000 folders, about 15 MB.
const data::Tree &Persons() {
    static const data::Tree *tree = [] {
        auto *t = new data::Tree(data::TreeKind::Persons);
        const std::string surname = Cp("Иванов ");
        const std::string info = Cp("электромонтёр 5 разр.");
        const std::string folderName = Cp("Участок №");
        const char *groups[] = {"II", "III", "IV", "V"};
        for (int f = 0; f < 1000; ++f) {
            data::Node &folder = t->Add();
            folder.Person().FolderName = folderName + std::to_string(f);
            for (int p = 0; p < 100; ++p) {
                data::TPersonNodeData &r = t->Add(&folder).Person();
                r.Name = surname + std::to_string(f * 100 + p);
                r.Group = groups[p % 4];
                r.Kind = data::nkPerson;
                if (p % 4 == 0)
                    r.Info1 = info;
            }
        }
        return t;
    }();
    return *tree;
}

// 20,000 objects in 200 folders, each with a ten-row measures table.
const data::Tree &Objects() {
    static const data::Tree *tree = [] {
        auto *t = new data::Tree(data::TreeKind::Objects);
        const std::string row = Cp("&ТП-10 яч. 4@Отключить QF4, заземлить ввод");
        std::string measures;
        for (int i = 0; i < 10; ++i)
            measures += row;
        const std::string instructions = Cp("Работать в диэлектрических перчатках.\r\nОсмотр.");
        for (int f = 0; f < 200; ++f) {
            data::Node &folder = t->Add();
            folder.Object().FolderName = Cp("Подстанция ") + std::to_string(f);
            folder.Object().Kind = data::nkPathFolder;
            for (int o = 0; o < 100; ++o) {
                data::TObjectNodeData &r = t->Add(&folder).Object();
                r.Name = Cp("Ячейка ") + std::to_string(o);
                r.Measures = measures;
                r.Instructions = instructions;
                r.Kind = data::nkObject;
            }
        }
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
