#pragma once

// The list of Qt's own file dialog with the sizes and dates of its files
// written in the program's locale. Qt's file model writes them in the
// system's locale, whatever the program's default.

#include <QIdentityProxyModel>

class QFileDialog;

class LocalizedFileModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
};

// Gives dialog's own list (when it is Qt's, not the system's) the sizes and
// dates in the program's locale.
void ShowFileDetailsInLocale(QFileDialog &dialog);
