// "Поиск": the search dialog asks, the main window walks the chosen tree to
// the next node whose name holds the text and shows it as a click would.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTreeView>

#include "core/model/tree_search.h"
#include "gui/dialogs/search_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/guarded_connect.h"
#include "gui/qt/qt_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view_binding.h"

namespace {

const QString kInPersons = QStringLiteral("Отв. лицах");
const QString kInObjects = QStringLiteral("Объектах");

// Deselects the focused node, then focuses and selects the hit, opening the
// branches above it so that it can be seen.
void FocusHit(TreeViewBinding &binding, const data::Node &hit) {
    TreeModel &model = binding.Model();
    const auto rows = QItemSelectionModel::Rows;
    if (data::Node *focused = binding.FocusedNode())
        binding.View().selectionModel()->select(model.IndexOf(focused),
                                                QItemSelectionModel::Deselect | rows);
    const QModelIndex index = model.IndexOf(&hit);
    binding.SetFocusedNode(model.NodeOf(index), QItemSelectionModel::Select | rows);
    binding.View().scrollTo(index);
}

}  // namespace

void TForm1::ShowSearchDialog(const QString &tree) {
    TForm5 *dialog = dialogs_.Form5;
    if (dialog == nullptr)
        return;
    if (!searchConnected_) {
        // The search runs at once; a request left pending runs at the next activation.
        ConnectCommand(*this, dialog, &TForm5::SearchAsked, [this] { FormActivate(); });
        searchConnected_ = true;
    }
    dialog->ComboBox1->setCurrentText(tree);
    // Ready for typing, as a shown form is: a tool window is not activated
    // by being shown.
    dialog->Edit1->setFocus();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TForm1::FindPerson() {
    ShowSearchDialog(kInPersons);
}

void TForm1::FindObject() {
    ShowSearchDialog(kInObjects);
}

void TForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::FormActivate() {
    TForm5 *dialog = dialogs_.Form5;
    if (dialog == nullptr || !dialog->SearchRequested)
        return;
    const QString where = dialog->ComboBox1->currentText();
    const bool persons = where == kInPersons;
    if (!persons && where != kInObjects)
        return;  // the request stays pending
    dialog->SearchRequested = false;
    const bool changed = dialog->SearchChanged;
    dialog->SearchChanged = false;
    const data::Node *hit =
        search_.Next(persons ? SearchArea::In::Persons : SearchArea::In::Objects,
                     persons ? Databases().VT : Databases().VT1, ToCp1251(dialog->Edit1->text()),
                     dialog->CheckBox1->isChecked(), changed);
    if (hit == nullptr)
        return;
    if (persons) {
        FocusHit(PersonsView(), *hit);
        persons_->ShowFoundPerson(*hit);
    } else {
        FocusHit(ObjectsView(), *hit);
        objects_->ShowFocusedObject();
    }
}
