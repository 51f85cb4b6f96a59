#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "sample_databases.h"

namespace {

using Clock = std::chrono::steady_clock;

// 100,000 persons in 1,000 folders, about 17 MB.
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
        if (!data::LoadTree(loaded, saved).Ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.size()));
}

BENCHMARK_CAPTURE(Save, persons, Persons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, persons, Persons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, objects, Objects())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, objects, Objects())->Unit(benchmark::kMillisecond);

// The bytes that the heap holds for the program.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A plain read of the whole file through a buffer that is already in use.
double PlainRead(const std::filesystem::path &file, char *buffer, std::size_t size) {
    const Clock::time_point start = Clock::now();
    const int fd = ::open(file.c_str(), O_RDONLY);
    while (fd >= 0 && ::read(fd, buffer, size) > 0) {
    }
    ::close(fd);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A database of range(0) persons (or objects) from a file in the page
// cache, as start-up loads it, into a tree of its own each time. "x read"
// is the time of a load over that of a plain read of the same file, both
// measured in each iteration; "B/node" is the memory the loaded tree holds
// (its arena and the heap), per node.
enum class Sample { Persons, RealisticPersons, Objects };

void Fill(data::Tree &tree, Sample sample, int count) {
    switch (sample) {
        case Sample::Persons:
            bench::FillPersons(tree, count / 100, 100);
            break;
        case Sample::RealisticPersons:
            bench::FillRealisticPersons(tree, count / 100, 100);
            break;
        case Sample::Objects:
            bench::FillObjects(tree, count / 100, 100, 12);
            break;
    }
}

void LoadFile(benchmark::State &state, Sample sample) {
    const data::TreeKind kind =
        sample == Sample::Objects ? data::TreeKind::Objects : data::TreeKind::Persons;
    const int count = static_cast<int>(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("permit_bench_" + std::to_string(count) + ".bdl");
    std::size_t bytes = 0;
    {
        data::Tree tree(kind);
        Fill(tree, sample, count);
        const std::string saved = data::SaveTree(tree);
        bytes = saved.size();
        if (!io::WriteFileAtomically(file, saved).Ok())
            state.SkipWithError("cannot write the file");
    }
    constexpr std::size_t kBuffer = std::size_t{256} << 10;
    const std::unique_ptr<char[]> buffer(new char[kBuffer]());
    double loadSeconds = 0;
    double readSeconds = 0;
    double perNode = 0;
    for (auto _ : state) {
        readSeconds += PlainRead(file, buffer.get(), kBuffer);
        const std::size_t heapBefore = HeapInUse();
        const Clock::time_point start = Clock::now();
        auto tree = std::make_unique<data::Tree>(kind);
        if (!data::LoadTreeFile(*tree, file).Ok())
            state.SkipWithError("load failed");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        loadSeconds += seconds;
        perNode = static_cast<double>(HeapInUse() - heapBefore + tree->ArenaBytes()) /
                  static_cast<double>(tree->Count());
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["x read"] = loadSeconds / readSeconds;
    state.counters["B/node"] = perNode;
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

// Sizes from first to last, each twice the one before.
void Doublings(benchmark::internal::Benchmark *b, std::int64_t first, std::int64_t last) {
    for (std::int64_t n = first; n <= last; n *= 2)
        b->Arg(n);
}

BENCHMARK_CAPTURE(LoadFile, persons, Sample::Persons)
    ->Apply([](auto *b) { Doublings(b, 10000, 160000); }) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, realistic_persons, Sample::RealisticPersons)
    ->Apply([](auto *b) { Doublings(b, 25000, 200000); }) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, objects, Sample::Objects)
    ->Apply([](auto *b) { Doublings(b, 5000, 80000); }) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The save of range(0) persons and half as many objects to their files, as
// "Сохранить всё" writes them, beside the same bytes written by the same
// safe write (temporary file, fsync, rename), in turn in each iteration:
// "x write cpu" and "x write wall" are save / write, in processor and in
// wall time.
void SaveFiles(benchmark::State &state) {
    const int persons = static_cast<int>(state.range(0));
    data::Tree personsTree(data::TreeKind::Persons);
    data::Tree objectsTree(data::TreeKind::Objects);
    Fill(personsTree, Sample::Persons, persons);
    Fill(objectsTree, Sample::Objects, persons / 2);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path personsFile = folder / "permit_bench_save.bdl";
    const std::filesystem::path objectsFile = folder / "permit_bench_save.bde";
    const std::string personsBytes = data::SaveTree(personsTree);
    const std::string objectsBytes = data::SaveTree(objectsTree);
    double save[2] = {0, 0};   // cpu, wall
    double write[2] = {0, 0};  // cpu, wall
    for (auto _ : state) {
        double cpu = CpuSeconds();
        Clock::time_point start = Clock::now();
        if (!data::SaveTreeFile(objectsTree, objectsFile).Ok() ||
            !data::SaveTreeFile(personsTree, personsFile).Ok()) {
            state.SkipWithError("save failed");
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        save[0] += CpuSeconds() - cpu;
        save[1] += seconds;
        state.PauseTiming();
        cpu = CpuSeconds();
        start = Clock::now();
        if (!io::WriteFileAtomically(objectsFile, objectsBytes).Ok() ||
            !io::WriteFileAtomically(personsFile, personsBytes).Ok()) {
            state.SkipWithError("write failed");
        }
        write[0] += CpuSeconds() - cpu;
        write[1] += std::chrono::duration<double>(Clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(personsBytes.size() + objectsBytes.size()) / 1e6;
    state.counters["x write cpu"] = save[0] / write[0];
    state.counters["x write wall"] = save[1] / write[1];
    std::error_code ec;
    std::filesystem::remove(personsFile, ec);
    std::filesystem::remove(objectsFile, ec);
}

BENCHMARK(SaveFiles)->Apply([](auto *b) { Doublings(b, 10000, 160000); }) -> UseManualTime()
    -> Unit(benchmark::kMillisecond) -> Iterations(5);

}  // namespace
