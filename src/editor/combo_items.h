#pragma once

#include <QComboBox>
#include <QStringList>

// Replaces a combo's items. The text it shows stays, unless showFirst makes
// it show the first item.
inline void SetComboItems(QComboBox &combo, const QStringList &items, bool showFirst) {
    const QString shown = combo.currentText();
    combo.clear();
    combo.addItems(items);
    if (showFirst) {
        combo.setCurrentIndex(0);
    } else {
        combo.setCurrentIndex(-1);
        combo.setEditText(shown);
    }
}
