#include "gui/qt/localized_file_model.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// QFileSystemModel's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// A size as a Russian file list writes it: "1 байт", "3 байта", "1,5 кБ".
// Qt's translation has one form of "bytes" for every number.
QString ShownSize(qint64 bytes) {
    const QLocale locale;
    if (bytes >= 1024)
        return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    const qint64 last = bytes % 10;
    const bool few = last >= 2 && last <= 4 && (bytes % 100 < 12 || bytes % 100 > 14);
    return locale.toString(bytes) + (few ? QStringLiteral(" байта") : QStringLiteral(" байт"));
}

}  // namespace

QVariant LocalizedFileModel::data(const QModelIndex &index, int role) const {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
        case kSizeColumn:
            // A folder shows no size.
            if (files->isDir(file))
                return QIdentityProxyModel::data(index, role);
            return ShownSize(files->size(file));
        case kDateColumn:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
    }
}

void ShowFileDetailsInLocale(QFileDialog &dialog) {
    // The system's own dialog (Windows, a desktop's theme) keeps its own words
    // and ignores the model; the dialog owns it.
    dialog.setProxyModel(new LocalizedFileModel(&dialog));
}
