#pragma once

// The program's five trees and the files and commands of its databases.
// Every path is built from the current directory at the moment of use; the
// folder base is never created.

#include <filesystem>
#include <functional>
#include <optional>

#include "core/io/result.h"
#include "core/model/tree.h"

namespace data {

struct Databases {
    // Each tree starts holding one node with an empty record, as the
    // window's trees do before anything is loaded.
    Databases();

    Tree VT{TreeKind::Persons};
    Tree VT1{TreeKind::Objects};
    Tree VT2{TreeKind::ObjectsWork};
    Tree VT3{TreeKind::PersonsWork};
    Tree VT4{TreeKind::State};
};

enum class DatabaseFile {
    Persons,  // base/ol.bdl, tree VT
    Objects,  // base/elt.bde, tree VT1
    State,    // base/name.db, tree VT4
};

std::filesystem::path PathOf(DatabaseFile file);
Tree &TreeOf(Databases &databases, DatabaseFile file);

// Loading replaces the tree's nodes (a reload throws away every change);
// saving writes the tree as it is, without deselecting or collapsing.
io::Status LoadDatabaseFile(Databases &databases, DatabaseFile file);
io::Status SaveDatabaseFile(Databases &databases, DatabaseFile file);

// Deselects and collapses VT1 and VT, then saves VT1 and VT (not the state
// file); the first failure ends the command.
io::Status SaveAllDatabases(Databases &databases);

// Asks for a file name (nullopt: cancelled).
using ChooseFile = std::function<std::optional<std::filesystem::path>()>;

// Copies the selected persons (each with its subtree, none twice) into VT3,
// deselects VT, asks for a name and saves VT3 to it + ".bdl". The selection
// is gone also when the question is cancelled.
io::Status SaveSelectedPersons(Databases &databases, const ChooseFile &choose);
// The same for objects: VT1 into VT2, ".bde".
io::Status SaveSelectedObjects(Databases &databases, const ChooseFile &choose);

// Merges a chosen file ending in "bde" into VT1 under a new last folder
// "Merge Object", or one ending in "bdl" into VT under "Merge Man" (the
// endings compared case-sensitively); any other name does nothing. A file
// that fails to load adds no folder.
io::Status MergeDatabase(Databases &databases, const std::filesystem::path &chosen);

// The record of VT4's second node in depth-first order, which holds the
// window's state; nullptr when the tree has fewer than two nodes.
TStateRecord *StateRecordOf(Tree &vt4);

// Makes VT4 a new state tree: two nodes with empty records, the second of
// which takes the window's state, so that a first run keeps its state.
void NewStateTree(Tree &vt4);

// What becomes of a database file that did not load, as start-up tells the
// user, by what now stands in the way of reading it: it is replaced only
// with the user's word (a wrong file, or none), left as it is while another
// program holds it, or never replaced (a folder, a device, a file too large
// or one that cannot be read).
text::Utf8Text FateOfUnloadedFile(io::ReadFailure failure);

}  // namespace data
