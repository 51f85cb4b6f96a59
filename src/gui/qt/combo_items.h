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

// A drop-down list's text: the item that matches regardless of case, or no
// item at all when none does.
inline void SetListText(QComboBox &list, const QString &text) {
    list.setCurrentIndex(list.findText(text, Qt::MatchFixedString));
}
