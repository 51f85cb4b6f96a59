/*
 * Reads the objects and persons database files at start-up, each on a thread started by the
 * StartUpReads constructor, and hands each result over once through Take. ReadAtStartUp takes the
 * stamp before it checks whether the file exists and loads it, and catches any exception from the
 * load into failure, so nothing escapes the thread.
 */
#include "core/format/startup_reads.h"

#include <filesystem>
#include <system_error>

#include "core/format/tree_file.h"

namespace data {
namespace {

TreeKind KindOf(DatabaseFile file) {
    switch (file) {
        case DatabaseFile::Persons:
            return TreeKind::Persons;
        case DatabaseFile::Objects:
            return TreeKind::Objects;
        case DatabaseFile::State:
            break;
    }
    return TreeKind::State;
}

std::future<StartUpFile> Start(DatabaseFile file) {
    try {
        return std::async(std::launch::async, ReadAtStartUp, file);
    } catch (const std::system_error &) {
        // std::async throws std::system_error when no thread can be started; the deferred launch
        // then runs the read inside the first get in Take.
        return std::async(std::launch::deferred, ReadAtStartUp, file);
    }
}

}  // namespace

StartUpFile ReadAtStartUp(DatabaseFile file) {
    const std::filesystem::path path = PathOf(file);
    StartUpFile read;
    read.stamp = io::StampOf(path);
    std::error_code ec;
    read.exists = std::filesystem::exists(path, ec);
    if (!read.exists)
        return read;
    try {
        read.tree = std::make_unique<Tree>(KindOf(file));
        const std::uint64_t before = read.tree->Edition();
        read.loaded = LoadTreeFile(*read.tree, path);
        read.replaced = read.tree->Edition() != before;
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

StartUpReads::StartUpReads()
    : objects_(Start(DatabaseFile::Objects)), persons_(Start(DatabaseFile::Persons)) {}

std::optional<StartUpFile> StartUpReads::Take(DatabaseFile file) {
    std::future<StartUpFile> *read = file == DatabaseFile::Objects   ? &objects_
                                     : file == DatabaseFile::Persons ? &persons_
                                                                     : nullptr;
    // get leaves the future invalid, so a second Take of the same file returns nullopt; the state
    // file has no future at all.
    if (read == nullptr || !read->valid())
        return std::nullopt;
    return read->get();
}

}  // namespace data
