// Times "Сохранить всё" on a working folder's databases, and the memory it
// takes, beside a yardstick: the same bytes written and flushed through the
// same safe write (a temporary file, fsync, rename).
//   permit_save_probe [--runs N] FOLDER
// Loads base/elt.bde and base/ol.bdl as the start-up does; the peak
// resident memory is read after the load and again after the first save.
// Then N rounds (default 7) of the save and the yardstick in turn, with the
// processor time of each (this process: user and system) and its wall
// time; prints the medians and the ratios save / yardstick.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/format/database.h"
#include "core/format/tree_file.h"
#include "core/io/files.h"

namespace {

using Clock = std::chrono::steady_clock;

// VmHWM of this process, in MB (10^6 bytes).
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) * 1024 / 1e6;
    }
    return 0;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Times {
    double cpu = 0;
    double wall = 0;
};

template <class F>
Times Timed(F &&f) {
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    f();
    return {CpuSeconds() - cpu, std::chrono::duration<double>(Clock::now() - start).count()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool Check(const io::Status &status) {
    if (!status.Ok())
        std::fprintf(stderr, "%s\n", status.Error().Text().Bytes().c_str());
    return status.Ok();
}

}  // namespace

int main(int argc, char **argv) {
    int rounds = 7;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        rounds = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 1 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] FOLDER\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(argv[first], ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", argv[first], ec.message().c_str());
        return 1;
    }
    data::Databases db;
    if (!Check(data::LoadDatabaseFile(db, data::DatabaseFile::Objects)) ||
        !Check(data::LoadDatabaseFile(db, data::DatabaseFile::Persons))) {
        return 1;
    }
    const double loaded = PeakMb();
    std::vector<double> saveCpu, saveWall, writeCpu, writeWall;
    bool ok = true;
    const Times firstSave = Timed([&] { ok = Check(data::SaveAllDatabases(db)); });
    if (!ok)
        return 1;
    const double saved = PeakMb();
    saveCpu.push_back(firstSave.cpu);
    saveWall.push_back(firstSave.wall);
    // The yardstick's bytes, made only now: they are no part of the save's peak.
    const std::string objects = data::SaveTree(db.VT1);
    const std::string persons = data::SaveTree(db.VT);
    for (int r = 0; r < rounds; ++r) {
        const Times write = Timed([&] {
            ok = Check(
                     io::WriteFileAtomically(data::PathOf(data::DatabaseFile::Objects), objects)) &&
                 Check(io::WriteFileAtomically(data::PathOf(data::DatabaseFile::Persons), persons));
        });
        writeCpu.push_back(write.cpu);
        writeWall.push_back(write.wall);
        if (r + 1 < rounds) {
            const Times save = Timed([&] { ok = ok && Check(data::SaveAllDatabases(db)); });
            saveCpu.push_back(save.cpu);
            saveWall.push_back(save.wall);
        }
        if (!ok)
            return 1;
    }
    const double bytes = static_cast<double>(objects.size() + persons.size());
    std::printf("%.1f MB of files, %d rounds\n", bytes / 1e6, rounds);
    std::printf("save:      cpu %.3f s  wall %.3f s\n", Median(saveCpu), Median(saveWall));
    std::printf("yardstick: cpu %.3f s  wall %.3f s\n", Median(writeCpu), Median(writeWall));
    std::printf("save / yardstick: cpu %.2fx  wall %.2fx\n", Median(saveCpu) / Median(writeCpu),
                Median(saveWall) / Median(writeWall));
    std::printf("peak after the load %.1f MB, after the save %.1f MB (%.2fx)\n", loaded, saved,
                saved / loaded);
    return 0;
}
