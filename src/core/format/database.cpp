#include "core/format/database.h"

#include <string>

#include "core/format/tree_file.h"
#include "core/io/files.h"

namespace data {
namespace {

constexpr std::string_view kMergeObjectsFolder = "Merge Object";
constexpr std::string_view kMergePersonsFolder = "Merge Man";

// The current directory as the system names it; when it cannot be had (the
// folder was removed), the files are named relative to it, so that every
// open fails with the system's reason instead of an exception.
std::filesystem::path BaseFolder() {
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path("base") : current / "base";
}

// Steps shared by the partial saves: the working tree receives copies of the
// selected nodes of the source, which loses its selection.
void CopySelection(Tree &source, Tree &work) {
    work.Clear();
    const std::vector<Node *> taken = source.SelectedNodes();
    source.ClearSelection();
    for (Node *node : taken)
        CopyTo(source, *node, work, work.Root(), AttachMode::AddChildLast, false);
    work.DeselectAndCollapse();
}

io::Status SaveWork(Tree &work, const ChooseFile &choose, const char *extension) {
    const std::optional<std::filesystem::path> chosen = choose();
    if (!chosen)
        return {};
    std::filesystem::path file = *chosen;
    file += extension;
    return SaveTreeFile(work, file);
}

// Copies every top-level node of work (loaded from a file) under a new last
// folder of target.
void CopyUnderFolder(Tree &work, Tree &target, Node &folder) {
    for (Node *node = work.First(); node != nullptr; node = node->NextSibling())
        CopyTo(work, *node, target, folder, AttachMode::AddChildLast, false);
}

}  // namespace

Databases::Databases() {
    for (Tree *tree : {&VT, &VT1, &VT2, &VT3, &VT4})
        tree->Add();
}

std::filesystem::path PathOf(DatabaseFile file) {
    switch (file) {
        case DatabaseFile::Persons:
            return BaseFolder() / "ol.bdl";
        case DatabaseFile::Objects:
            return BaseFolder() / "elt.bde";
        case DatabaseFile::State:
            break;
    }
    return BaseFolder() / "name.db";
}

Tree &TreeOf(Databases &databases, DatabaseFile file) {
    switch (file) {
        case DatabaseFile::Persons:
            return databases.VT;
        case DatabaseFile::Objects:
            return databases.VT1;
        case DatabaseFile::State:
            break;
    }
    return databases.VT4;
}

io::Status LoadDatabaseFile(Databases &databases, DatabaseFile file) {
    return LoadTreeFile(TreeOf(databases, file), PathOf(file));
}

io::Status SaveDatabaseFile(Databases &databases, DatabaseFile file) {
    return SaveTreeFile(TreeOf(databases, file), PathOf(file));
}

io::Status SaveAllDatabases(Databases &databases) {
    databases.VT1.DeselectAndCollapse();
    databases.VT.DeselectAndCollapse();
    if (io::Status done = SaveDatabaseFile(databases, DatabaseFile::Objects); !done.Ok())
        return done;
    return SaveDatabaseFile(databases, DatabaseFile::Persons);
}

io::Status SaveSelectedPersons(Databases &databases, const ChooseFile &choose) {
    CopySelection(databases.VT, databases.VT3);
    return SaveWork(databases.VT3, choose, ".bdl");
}

io::Status SaveSelectedObjects(Databases &databases, const ChooseFile &choose) {
    CopySelection(databases.VT1, databases.VT2);
    // The working objects tree writes its records only during this save.
    databases.VT2.SetSavesRecords(true);
    io::Status result = SaveWork(databases.VT2, choose, ".bde");
    databases.VT2.SetSavesRecords(false);
    return result;
}

io::Status MergeDatabase(Databases &databases, const std::filesystem::path &chosen) {
    const std::string name = io::DisplayPath(chosen);
    if (name.ends_with("bde")) {
        Tree &work = databases.VT2;
        if (io::Status done = LoadTreeFile(work, chosen); !done.Ok())
            return done;
        Node &folder = databases.VT1.Add();
        folder.Object().FolderName = kMergeObjectsFolder;
        databases.VT1.RecordChanged(folder);
        CopyUnderFolder(work, databases.VT1, folder);
        // The working tree wrote no records into the copies: give each copy
        // the record of the node it was copied from.
        Node *copy = folder.FirstChild();
        for (Node *from = work.First(); from != nullptr && copy != nullptr;
             from = Tree::Next(*from), copy = Tree::Next(*copy)) {
            copy->Object() = from->Object();
            copy->SetSelected(false);
            databases.VT1.RecordChanged(*copy);
        }
        databases.VT1.StatesChanged();
        work.Clear();
    } else if (name.ends_with("bdl")) {
        Tree &work = databases.VT3;
        if (io::Status done = LoadTreeFile(work, chosen); !done.Ok())
            return done;
        work.SelectAll(true);
        Node &folder = databases.VT.Add();
        folder.Person().FolderName = kMergePersonsFolder;
        databases.VT.RecordChanged(folder);
        CopyUnderFolder(work, databases.VT, folder);
        work.Clear();
    }
    return {};
}

TStateRecord *StateRecordOf(Tree &vt4) {
    Node *first = vt4.First();
    Node *second = first != nullptr ? Tree::Next(*first) : nullptr;
    if (second == nullptr || !second->HasRecord())
        return nullptr;
    return &second->State();
}

void NewStateTree(Tree &vt4) {
    vt4.Clear();
    vt4.Add();
    vt4.Add();
}

text::Utf8Text FateOfUnloadedFile(io::ReadFailure failure) {
    switch (failure) {
        case io::ReadFailure::None:
        case io::ReadFailure::Missing:
            return text::Utf8Text(
                "При выходе этот файл будет перезаписан только с вашего согласия.");
        case io::ReadFailure::InUse:
            return text::Utf8Text(
                "Файл открыт в другой программе и оставлен как есть. Чтобы сохранить базу, "
                "закройте его в той программе.");
        case io::ReadFailure::Folder:
        case io::ReadFailure::NotAFile:
        case io::ReadFailure::TooLarge:
        case io::ReadFailure::Other:
            break;
    }
    return text::Utf8Text(
        "Программа этот файл не заменит: чтобы сохранить базу, уберите его из папки.");
}

}  // namespace data
