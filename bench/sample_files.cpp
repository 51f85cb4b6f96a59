// Writes a working folder with databases of a given size, for trying and
// timing the program with large files:
//   permit_sample_files [--realistic] FOLDER PERSONS OBJECTS
// FOLDER gets base/ol.bdl (PERSONS persons in folders of 100; with
// --realistic, longer names and an information line each), base/elt.bde
// (OBJECTS objects in folders of 100, each with a twelve-row measures table)
// and an empty folder "Наряды". A count of 0 leaves that database out.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "core/model/tree.h"
#include "sample_databases.h"

namespace {

constexpr int kPerFolder = 100;
constexpr int kMeasureRows = 12;

bool Write(const data::Tree &tree, const std::filesystem::path &file) {
    if (const io::Status saved = data::SaveTreeFile(tree, file); !saved.Ok()) {
        std::fprintf(stderr, "%s\n", saved.Error().Text().Bytes().c_str());
        return false;
    }
    std::printf("%s: %ju bytes\n", io::DisplayPath(file).c_str(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    const bool realistic = argc > 1 && std::strcmp(argv[1], "--realistic") == 0;
    if (argc != (realistic ? 5 : 4)) {
        std::fprintf(stderr, "usage: %s [--realistic] FOLDER PERSONS OBJECTS\n", argv[0]);
        return 2;
    }
    char **args = argv + (realistic ? 2 : 1);
    const std::filesystem::path folder = args[0];
    const int persons = std::atoi(args[1]);
    const int objects = std::atoi(args[2]);
    std::filesystem::create_directories(folder / "base");
    std::filesystem::create_directories(folder / std::filesystem::path(u8"Наряды"));
    if (persons > 0) {
        data::Tree tree(data::TreeKind::Persons);
        const int folders = (persons + kPerFolder - 1) / kPerFolder;
        if (realistic)
            bench::FillRealisticPersons(tree, folders, kPerFolder);
        else
            bench::FillPersons(tree, folders, kPerFolder);
        if (!Write(tree, folder / "base" / "ol.bdl"))
            return 1;
    }
    if (objects > 0) {
        data::Tree tree(data::TreeKind::Objects);
        bench::FillObjects(tree, (objects + kPerFolder - 1) / kPerFolder, kPerFolder, kMeasureRows);
        if (!Write(tree, folder / "base" / "elt.bde"))
            return 1;
    }
    return 0;
}
