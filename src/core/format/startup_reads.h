#pragma once

// The start-up's reading of the database files. The two databases are read
// on threads of their own from the program's first moment, while the
// toolkit and the window are being made; the window takes each where it
// needs the tree, in its own order, and tells about it then.

#include <exception>
#include <future>
#include <memory>
#include <optional>

#include "core/format/database.h"
#include "core/io/file_stamp.h"
#include "core/io/result.h"
#include "core/model/tree.h"

namespace data {

// A database file as the start-up found it.
struct StartUpFile {
    std::optional<io::FileStamp> stamp;  // taken before the file was read
    bool exists = false;                 // false: a new, empty database
    std::unique_ptr<Tree> tree;          // the nodes read, when it exists
    // Whether the load replaced the tree's nodes: not when the file did not
    // open or could not be read, where a load leaves a tree as it was.
    bool replaced = false;
    io::Status loaded;  // how the load went
    // What the reading threw (no memory left); the stamp was taken before.
    std::exception_ptr failure;
};

// Reads a database file of the current directory: its stamp first, so that
// a save by another program in between shows as a change, then, when the
// file exists, its tree.
StartUpFile ReadAtStartUp(DatabaseFile file);

// Reads the objects and the persons files on a thread each from its
// construction on. Where no thread can be started, the file is read when
// it is taken. The result is the same whenever the threads run.
class StartUpReads {
  public:
    StartUpReads();
    StartUpReads(const StartUpReads &) = delete;
    StartUpReads &operator=(const StartUpReads &) = delete;
    // Waits for the threads still reading (a read not taken is thrown away).
    ~StartUpReads() = default;

    // Waits for the file's read and hands it over; nullopt for the state
    // file and for a file taken before.
    std::optional<StartUpFile> Take(DatabaseFile file);

  private:
    std::future<StartUpFile> objects_;
    std::future<StartUpFile> persons_;
};

}  // namespace data
