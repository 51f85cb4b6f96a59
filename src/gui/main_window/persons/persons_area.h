#pragma once

#include <QPoint>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/model/brigade_record.h"
#include "gui/main_window/permit_fields/permit_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QString;
class QToolButton;
class QTreeView;
class QWidget;
class TreeViewBinding;
namespace data {
class Node;
class Tree;
}  // namespace data

// The widgets of the persons area: the persons tree with its buttons, the
// person editor, the brigade buttons and the popups of the tree.
struct PersonsWidgets {
    QTreeView *VT = nullptr;
    QLineEdit *NameEL = nullptr, *NameEL1 = nullptr;  // the editor's name, the tree's
    QComboBox *GR = nullptr;                          // the editor's group
    std::array<QLineEdit *, 5> CBE{};                 // the editor's additional lines
    std::array<QCheckBox *, 5> CB{};                  // which of them go into the brigade
    QPushButton *Button3 = nullptr, *Button2 = nullptr, *Button4 = nullptr;  // "<<", ">>", "^"
    QLabel *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;  // "^", "<<", ">>" as pictures
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *Multi = nullptr;
    QToolButton *SpeedButton4 = nullptr, *CeepChange = nullptr;
    QPushButton *HHint = nullptr;
    QMenu *SelectF = nullptr;     // the role popup
    QMenu *Insert_BRG = nullptr;  // on a saved brigade
};

// The persons tree's editing, the roles and the brigade table of the main
// window: the widgets, the commands and the state they share.
class PersonsArea {
  public:
    // Connects the area's widgets to its commands, told over window.
    PersonsArea(QWidget &window, const PersonsWidgets &widgets, const PermitFields &permit,
                TreeViewBinding &view, data::Tree &tree);
    PersonsArea(const PersonsArea &) = delete;
    PersonsArea &operator=(const PersonsArea &) = delete;

    // The texts kept for the generator: the description of the manager
    // ("#R") and of the first brigade member ("#S").
    const std::string &ManagerText() const { return managerText_; }
    const std::string &FirstMemberText() const { return firstMemberText_; }
    void SetFirstMemberText(std::string text) { firstMemberText_ = std::move(text); }

    // A search's hit in the persons tree, focused already: the editor shows
    // it and the role commands act on it.
    void ShowFoundPerson(const data::Node &hit);

    enum class Role { Manager, Admitter, Producer, Observer, Issuer };

    // The person editor as the reset leaves it: the prompt, group I, no
    // additional lines.
    void ClearEditor();

    // The commands.
    void NameEdited();                 // NameEL: NameEL1 shows the same
    void SecondNameEdited();           // and the other way round
    void AddFolder();                  // SpeedButton1
    void AddFolderKeepingSelection();  // HHint
    void AddPerson();                  // SpeedButton3
    void AddBrigade();                 // Multi: the permit's roles and brigade
    void DeleteFocused();              // SpeedButton4, after a question
    void SaveEditorIntoFocused();      // CeepChange
    // The mouse and the keys on VT: the editor shows the focused node, a
    // saved brigade is loaded into the permit's fields.
    void TreeMouseDown(Qt::MouseButton button);
    void TreeMouseUp(Qt::MouseButton button, const QPoint &position);
    void TreeKeyUp();

    // The role popup (mRuk and the like) and the look-up after a role
    // combo's list has closed (RUCCloseUp and the like).
    void RoleCommand(Role role);
    void RoleLookUp(Role role);
    void ResetRoleList(Role role);  // "Очистить ВС"
    // "Назначить": the saved brigade loaded into the fields stays there;
    // nothing is put back by the next click.
    void KeepLoadedBrigade();

    void AddSelectedToBrigade();     // mBrg, "Член бригады"
    void AddEditorToBrigade();       // "<<"
    void SendEditorAsProducer();     // "^"
    void RemoveSelectedMember();     // ">>"
    void SelectBrigadeRow(int row);  // the cell selected in Brg_Table

  private:
    void Connect();
    // The person that the role commands act on, as the search selects it;
    // with a folder shown, "<<" and "^" take no name.
    void SelectPerson(const std::string &name, const std::string &group, const std::string &text);
    void SetFolderSelected(bool folder) { folderSelected_ = folder; }
    struct RoleControls {
        QComboBox *Combo, *Group;
    };
    RoleControls RoleControlsOf(Role role) const;
    static QString AssignedAs(Role role);
    // A question of the role and brigade commands; true on Yes.
    bool AskToGoOn(const QString &question);
    // Asks about each listed role that the name holds already.
    bool AskAboutRoles(std::initializer_list<Role> roles, const std::string &name);
    // The brigade scan: asks for each row holding the name, calls onYes for
    // it when the answer is Yes; the free row, or 0 after a Cancel.
    int ScanBrigadeFor(const std::string &name, const QString &question,
                       const std::function<void(int row)> &onYes);
    void SetMemberCells(int row, const std::string &name, const std::string &group);
    void StoreBrigadeInto(data::TPersonNodeData &record);
    std::string EditorName() const;
    std::string EditorGroup() const;
    std::string EditorInfo() const;
    // Whether "<<" and "^" may take the person editor's name.
    bool EditorNameUsable() const;
    // Adds a node under the focused one (or at the top) with the record that
    // fill makes.
    void AddPersonsNode(const std::function<void(data::TPersonNodeData &)> &fill,
                        bool focusTheNewNode);
    void LoadFocusedPersonNode(bool folderAllowed, bool brigadeAllowed);
    void LoadSavedBrigade(const data::TPersonNodeData &record);
    void RestoreBrigadeBackup();

    QWidget &window_;
    const PersonsWidgets w_;
    const PermitFields permit_;
    TreeViewBinding &view_;
    data::Tree &tree_;
    std::string managerText_;      // "#R"
    std::string firstMemberText_;  // "#S"
    // The person that the role commands act on (set by a click on a person
    // and by the role look-ups).
    std::string selectedName_, selectedGroup_, selectedText_;
    bool folderSelected_ = false;
    // A mouse button other than the right one went down on VT since the
    // last saved brigade was loaded.
    bool treeClicked_ = false;
    // The permit fields as they were before a saved brigade was loaded, put
    // back by the next click on anything else.
    struct BrigadeBackup {
        data::BrigadeRoles Roles;
        std::string PersonText;
        data::BrigadeTable Members;
    };
    BrigadeBackup backup_;
    bool backupTaken_ = false;
    // The row last selected in Brg_Table; 0 until one is.
    int brgTableRow_ = 0;
};
