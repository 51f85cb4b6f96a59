// Start-up of the main window over the sizes of its databases: range(0)
// persons and half as many objects, from creating the window to its first
// paint on the screen. The program's own start from exec, with the loading
// of Qt, is timed with the real program by permit_startup_probe.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

#include "core/format/database.h"
#include "core/format/startup_reads.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/command_guard.h"
#include "sample_databases.h"

namespace {

// early: the databases are read on threads from before the window is made
// (as the program starts), else by the window itself.
void StartUp(benchmark::State &state, bool early) {
    const int persons = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    std::filesystem::create_directory("base");
    {
        data::Databases db;
        db.VT.Clear();
        db.VT1.Clear();
        bench::FillPersons(db.VT, persons / 100, 100);
        bench::FillObjects(db.VT1, persons / 200, 100, 12);
        if (!data::SaveDatabaseFile(db, data::DatabaseFile::Persons).Ok() ||
            !data::SaveDatabaseFile(db, data::DatabaseFile::Objects).Ok()) {
            state.SkipWithError("cannot write the databases");
        }
    }
    for (auto _ : state) {
        std::optional<data::StartUpReads> reads;
        if (early)
            reads.emplace();
        TForm1 form(nullptr, reads ? &*reads : nullptr);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            state.SkipWithError("not shown");
        QApplication::processEvents();
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
    state.counters["nodes"] = persons + persons / 100 + persons / 2 + persons / 200;
    QDir::setCurrent(previous);
}
void Sizes(benchmark::internal::Benchmark *b) {
    for (int persons = 10000; persons <= 160000; persons *= 2)
        b->Arg(persons);
}
BENCHMARK_CAPTURE(StartUp, window_reads, false)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartUp, read_early, true)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One tick of a timer through the commands' guard, as the trees' repaint
// timer ticks a hundred times a second, beside the same call unguarded.
void TimerTick(benchmark::State &state, bool guarded) {
    QWidget window;
    QAction action(QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"), &window);
    int ticks = 0;
    auto tick = [&ticks] { ++ticks; };
    auto slot = Guarded(&window, &action, tick);
    for (auto _ : state) {
        if (guarded)
            slot();
        else
            tick();
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK_CAPTURE(TimerTick, guarded, true);
BENCHMARK_CAPTURE(TimerTick, plain, false);

// What a guarded tick no longer pays: looking up the sender's caption.
void CaptionLookUp(benchmark::State &state) {
    QAction action(QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CommandName(&action));
}
BENCHMARK(CaptionLookUp);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
