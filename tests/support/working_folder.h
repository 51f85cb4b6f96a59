/*
 * Saves the current directory, switches to a fresh temporary folder and, as Contents asks, makes a
 * base folder, or base and Наряды, inside it; the destructor switches back.
 */
#pragma once

#include <QDir>
#include <QTemporaryDir>

// A new folder, made the current directory while the object lives, as the
// program's working folder.
class WorkingFolder {
  public:
    enum Contents { Empty, WithBase, WithBaseAndPermits };

    explicit WorkingFolder(Contents contents = Empty) : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        if (contents != Empty)
            QDir().mkdir(QStringLiteral("base"));
        if (contents == WithBaseAndPermits)
            QDir().mkdir(QStringLiteral("Наряды"));
    }
    // The body runs before dir_ is destroyed, so the earlier directory is current again before the
    // temporary folder goes away.
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    QString Path() const { return dir_.path(); }
    QString FilePath(const QString &name) const { return dir_.filePath(name); }

  private:
    QString previous_;
    QTemporaryDir dir_;
};
