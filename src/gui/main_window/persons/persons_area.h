#pragma once

#include <QPoint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/model/brigade_record.h"

class QComboBox;
class QString;
class TForm1;

// The persons tree's editing, the roles and the brigade table of the main
// window: the commands and the state they share. The widgets are the form's.
class PersonsArea {
  public:
    explicit PersonsArea(TForm1 &form) : form_(form) {}

    // The texts kept for the generator: the description of the manager
    // ("#R") and of the first brigade member ("#S").
    const std::string &ManagerText() const { return managerText_; }
    const std::string &FirstMemberText() const { return firstMemberText_; }
    void SetFirstMemberText(std::string text) { firstMemberText_ = std::move(text); }

    // The person that the role commands act on, as the search selects it;
    // with a folder shown, "<<" and "^" take no name.
    void SelectPerson(const std::string &name, const std::string &group, const std::string &text);
    void SetFolderSelected(bool folder) { folderSelected_ = folder; }

    enum class Role { Manager, Admitter, Producer, Observer, Issuer };

    // The commands; TForm1's slots forward to them.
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
    data::BrigadeTable BrigadeMembers() const;
    void ShowBrigadeMembers(const data::BrigadeTable &members);
    void SetMemberCells(int row, const std::string &name, const std::string &group);
    data::BrigadeRoles RoleTexts() const;
    void ShowRoleTexts(const data::BrigadeRoles &roles);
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

    TForm1 &form_;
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
