// Start-up of the main window over the sizes of its databases: range(0)
// persons and half as many objects, from creating the window to its first
// paint on the screen. The program's own start from exec, with the loading
// of Qt, is timed with the real program by permit_startup_probe.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/format/database.h"
#include "gui/main_window/main_window.h"
#include "sample_databases.h"

namespace {

void BM_StartUp(benchmark::State &state) {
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
        TForm1 form;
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
BENCHMARK(BM_StartUp)
    ->Apply([](auto *b) {
        for (int persons = 10000; persons <= 160000; persons *= 2)
            b->Arg(persons);
    }) -> Unit(benchmark::kMillisecond) -> Iterations(5);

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
