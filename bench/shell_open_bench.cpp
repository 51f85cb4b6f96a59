// One open of the output document with a stand-in opener that does nothing,
// while the process holds range(0) MB of memory: by Qt's own launcher (a
// fork, which copies the process's page tables) and by the program's
// spawned opener. Qt's launcher needs a real platform: run on an X server
// with QT_QPA_PLATFORM=xcb (offscreen has no launcher at all).
#include <benchmark/benchmark.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "platform/shell_open.h"

namespace {

// A PATH whose xdg-open only ends.
const QTemporaryDir &StandInOpener() {
    static QTemporaryDir folder;
    static const bool made = [] {
        QFile opener(folder.filePath(QStringLiteral("xdg-open")));
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder.path()) + ":" + qgetenv("PATH"));
        return true;
    }();
    (void)made;
    return folder;
}

void ShellOpen(benchmark::State &state, bool spawned) {
    const std::filesystem::path document =
        QFile::encodeName(StandInOpener().filePath(QStringLiteral("Нaряд-дoпуcк.rtf")))
            .toStdString();
    if (spawned)
        platform::InstallDesktopOpener();
    else
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    std::vector<char> ballast(static_cast<std::size_t>(state.range(0)) << 20, 1);
    for (std::size_t i = 0; i < ballast.size(); i += 4096)
        ballast[i] = static_cast<char>(i);
    for (auto _ : state)
        platform::ShellOpenFile(document, WId{});
    benchmark::DoNotOptimize(ballast.data());
    state.counters["MB in use"] = static_cast<double>(state.range(0));
}
BENCHMARK_CAPTURE(ShellOpen, qt_launcher, false)
    ->Arg(0)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(ShellOpen, spawned_opener, true)
    ->Arg(0)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
