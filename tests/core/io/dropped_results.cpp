// Compiled on its own by the tests dropped_result_N: the case DROPPED == N
// calls a function of io or of the file formats and drops what it returns,
// which must not compile. DROPPED == 0 drops nothing and must compile.
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/format/config_file.h"
#include "core/format/database.h"
#include "core/format/html_export.h"
#include "core/format/legacy_import.h"
#include "core/format/tree_file.h"
#include "core/io/files.h"
#include "core/io/input_file.h"

void Calls(data::Databases &db, data::Tree &tree, io::InputFile &input, data::Settings &settings,
           data::ConfigWindow &window) {
    [[maybe_unused]] const auto choose = [] { return std::optional<std::filesystem::path>(); };
#if DROPPED == 1
    io::WriteFileAtomically("f", "bytes");
#elif DROPPED == 2
    io::CopyToNewFile("f", "g", io::kNoSizeLimit);
#elif DROPPED == 3
    io::ReadWholeFile("f", io::kNoSizeLimit);
#elif DROPPED == 4
    io::CheckBeforeReading("f", io::kNoSizeLimit);
#elif DROPPED == 5
    input.Open("f", io::kNoSizeLimit);
#elif DROPPED == 6
    data::LoadTree(tree, std::string_view());
#elif DROPPED == 7
    data::SaveTreeFile(tree, "f");
#elif DROPPED == 8
    data::LoadTreeFile(tree, "f");
#elif DROPPED == 9
    data::LoadDatabaseFile(db, data::DatabaseFile::Persons);
#elif DROPPED == 10
    data::SaveDatabaseFile(db, data::DatabaseFile::Persons);
#elif DROPPED == 11
    data::SaveAllDatabases(db);
#elif DROPPED == 12
    data::SaveSelectedPersons(db, choose);
#elif DROPPED == 13
    data::SaveSelectedObjects(db, choose);
#elif DROPPED == 14
    data::MergeDatabase(db, "f.bdl");
#elif DROPPED == 15
    data::ImportFile(db, "f Element.svg");
#elif DROPPED == 16
    data::ExportHtml(db.VT, db.VT1, "f");
#elif DROPPED == 17
    data::WriteConfig(settings, window);
#elif DROPPED == 18
    data::ReadConfig(settings, window);
#endif
}
