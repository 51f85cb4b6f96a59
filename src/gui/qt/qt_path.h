#pragma once

// The edge between the system's paths and Qt's QString. Paths stay in the
// system's own form; a QString of one is for showing it only.

#include <QString>
#include <filesystem>

// A file name chosen in a file dialog, as the system's path.
std::filesystem::path PathFromQt(const QString &name);

// A path to show in a message; bytes that are no text show as U+FFFD.
QString ShownPath(const std::filesystem::path &path);

// The current directory to show; "." when it cannot be had.
QString ShownWorkingFolder();

// Where a file dialog starts: the current directory, or, when Qt cannot
// name it exactly (on Linux, a name whose bytes are no valid UTF-8: Qt's
// name for it would lead to a look-alike folder), the nearest folder above
// it that Qt can name; elsewhere is set then.
struct DialogFolder {
    QString folder;
    bool elsewhere = false;
};
DialogFolder FileDialogFolder();

// A line telling that the working folder is gone (removed while the program
// runs: nothing can be written into it, and a folder made again under its
// name is another folder), or empty while it exists.
QString WorkingFolderGoneNote();
