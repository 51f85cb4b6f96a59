// Start-up of the main window with a persons database of 10,000 persons and
// an objects database of 5,000 objects: from creating the window to its
// first paint on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "data/database.h"
#include "editor/main_window.h"
#include "sample_databases.h"

namespace {

void BM_StartUp(benchmark::State &state) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    std::filesystem::create_directory("base");
    {
        data::Databases db;
        db.VT.Clear();
        db.VT1.Clear();
        bench::FillPersons(db.VT, 100, 100);
        bench::FillObjects(db.VT1, 50, 100, 10);
        if (data::SaveDatabaseFile(db, data::DatabaseFile::Persons) ||
            data::SaveDatabaseFile(db, data::DatabaseFile::Objects)) {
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
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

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
