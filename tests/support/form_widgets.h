/*
 * FormWidgets fills its pointers from a TForm1's object tree when it is built, each one matched by
 * both object name and type, and Widgets keeps one such lookup per form in a Holder object
 * parented to that form. The search walks the form's children depth first and does not enter child
 * windows other than menus. The pointers are not owned and stay valid only while the form lives.
 * Widgets finds the Holder again by its object name, so the search runs once per window.
 */
#pragma once

// The main window's widgets as the tests reach them: each one found by its
// object name, the names the form is known by. A missing name stops the test.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <array>

#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"

// Each raw pointer member needs its own find call in the constructor, because plain pointers here
// have no initialiser and would otherwise hold garbage; only the std::array members start zeroed.
struct FormWidgets {
    // Permit fields.
    QLineEdit *Organisation, *Podrasdelenie, *Dopoln;
    QLabel *Cap, *Cap1, *Cap2, *Label6, *Label7;
    QComboBox *RUC, *DOP, *PRO, *NAB, *GIV;  // role combos
    QComboBox *GRR, *GRO, *GRP, *GRN, *GRG;  // their group combos
    StringGrid *Brg_Table, *Obj_Table;
    QLineEdit *Assignment;
    QPlainTextEdit *Memo1;
    QLineEdit *DataN, *TimeN, *DataE, *TimeE, *DataG, *TimeG;
    QPushButton *Button15, *Button7, *Button8, *Button9;
    QPushButton *Button6, *Button5, *DeleteFold;
    QPushButton *Button12, *Temp, *Button10;
    QPushButton *SpeedButton8;

    // Person editor and the brigade buttons.
    QLineEdit *NameEL, *NameEL1;
    QComboBox *GR;
    std::array<QLineEdit *, 5> CBE{};
    std::array<QCheckBox *, 5> CB{};
    QPushButton *Button3, *Button2, *Button4;

    // Trees and the buttons under them.
    QTreeView *VT, *VT1;
    QToolButton *SpeedButton1, *SpeedButton3, *Multi, *SpeedButton4, *CeepChange;
    QLineEdit *Box;
    QToolButton *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton2;
    QCheckBox *cbPRS;

    // Controls the window keeps hidden.
    QPushButton *Button1, *Settings, *HHint, *SaveVT, *LoadVT, *SaveBox, *LoadBox;
    QPushButton *AddBox, *AddNode, *DelNode, *FindBox, *AddFold, *DelNodeVT1;
    QLabel *Image2, *Image3, *Image4;

    // Menus.
    QMenu *MenuItem1, *MenuItem24, *MenuItem39, *MenuItem2, *MenuItem3, *MenuItem4;
    QAction *MenuItem47, *MenuItem17, *MenuItem16, *MenuItem5, *Import, *MenuItem7;
    QAction *MenuItem8, *MenuItem9, *MenuItem6, *MenuItem23;
    QAction *MenuItem13, *MenuItem14, *MenuItem25, *MenuItem40;
    // Index k holds the action named MenuItem(41 + k); for example, index 2 is MenuItem43.
    std::array<QAction *, 5> MenuItem41_45{};  // MenuItem41 .. MenuItem45
    QAction *MenuItem10, *MenuItem11, *MenuItem12;
    QAction *MenuItem20, *MenuItem19, *MenuItem49, *EMail, *MenuItem22;

    // Popup menus.
    QMenu *SelectF, *Insert_BRG, *FoldState, *Table_pMenu, *Work, *OUrytm;
    QAction *mBrg, *mRuk, *mPr, *mGN, *mNab, *mDop, *MenuItem46, *Vis, *NVis;
    QAction *Undo, *MenuItem28, *MenuItem27, *MenuItem29, *MenuItem30, *MenuItem32;
    QAction *MenuItem34, *MenuItem35;
    // Index k holds wrk(k + 1) and our(k + 1); the loop at the end of the constructor fills them.
    std::array<QAction *, 7> wrk{}, our{};  // wrk1 .. wrk7, our1 .. our7
    QAction *wrkEdit, *wrkEdit1;

    QTimer *Timer1;

    explicit FormWidgets(const TForm1 &form) : form_(form) {
// The member's name is stringised into the object name that is searched, so renaming a field
// changes which object it must find.
#define PERMIT_FIND(member) Find(member, #member)
        PERMIT_FIND(Organisation), PERMIT_FIND(Podrasdelenie), PERMIT_FIND(Dopoln);
        PERMIT_FIND(Cap), PERMIT_FIND(Cap1), PERMIT_FIND(Cap2), PERMIT_FIND(Label6),
            PERMIT_FIND(Label7);
        PERMIT_FIND(RUC), PERMIT_FIND(DOP), PERMIT_FIND(PRO), PERMIT_FIND(NAB), PERMIT_FIND(GIV);
        PERMIT_FIND(GRR), PERMIT_FIND(GRO), PERMIT_FIND(GRP), PERMIT_FIND(GRN), PERMIT_FIND(GRG);
        PERMIT_FIND(Brg_Table), PERMIT_FIND(Obj_Table), PERMIT_FIND(Assignment), PERMIT_FIND(Memo1);
        PERMIT_FIND(DataN), PERMIT_FIND(TimeN), PERMIT_FIND(DataE), PERMIT_FIND(TimeE),
            PERMIT_FIND(DataG), PERMIT_FIND(TimeG);
        PERMIT_FIND(Button15), PERMIT_FIND(Button7), PERMIT_FIND(Button8), PERMIT_FIND(Button9);
        PERMIT_FIND(Button6), PERMIT_FIND(Button5), PERMIT_FIND(DeleteFold);
        PERMIT_FIND(Button12), PERMIT_FIND(Temp), PERMIT_FIND(Button10), PERMIT_FIND(SpeedButton8);
        PERMIT_FIND(NameEL), PERMIT_FIND(NameEL1), PERMIT_FIND(GR);
        PERMIT_FIND(Button3), PERMIT_FIND(Button2), PERMIT_FIND(Button4);
        PERMIT_FIND(VT), PERMIT_FIND(VT1);
        PERMIT_FIND(SpeedButton1), PERMIT_FIND(SpeedButton3), PERMIT_FIND(Multi),
            PERMIT_FIND(SpeedButton4), PERMIT_FIND(CeepChange);
        PERMIT_FIND(Box), PERMIT_FIND(SpeedButton5), PERMIT_FIND(SpeedButton6),
            PERMIT_FIND(SpeedButton7), PERMIT_FIND(SpeedButton2), PERMIT_FIND(cbPRS);
        PERMIT_FIND(Button1), PERMIT_FIND(Settings), PERMIT_FIND(HHint), PERMIT_FIND(SaveVT),
            PERMIT_FIND(LoadVT), PERMIT_FIND(SaveBox), PERMIT_FIND(LoadBox);
        PERMIT_FIND(AddBox), PERMIT_FIND(AddNode), PERMIT_FIND(DelNode), PERMIT_FIND(FindBox),
            PERMIT_FIND(AddFold), PERMIT_FIND(DelNodeVT1);
        PERMIT_FIND(Image2), PERMIT_FIND(Image3), PERMIT_FIND(Image4);
        PERMIT_FIND(MenuItem1), PERMIT_FIND(MenuItem24), PERMIT_FIND(MenuItem39),
            PERMIT_FIND(MenuItem2), PERMIT_FIND(MenuItem3), PERMIT_FIND(MenuItem4);
        PERMIT_FIND(MenuItem47), PERMIT_FIND(MenuItem17), PERMIT_FIND(MenuItem16),
            PERMIT_FIND(MenuItem5), PERMIT_FIND(Import), PERMIT_FIND(MenuItem7);
        PERMIT_FIND(MenuItem8), PERMIT_FIND(MenuItem9), PERMIT_FIND(MenuItem6),
            PERMIT_FIND(MenuItem23);
        PERMIT_FIND(MenuItem13), PERMIT_FIND(MenuItem14), PERMIT_FIND(MenuItem25),
            PERMIT_FIND(MenuItem40);
        PERMIT_FIND(MenuItem10), PERMIT_FIND(MenuItem11), PERMIT_FIND(MenuItem12);
        PERMIT_FIND(MenuItem20), PERMIT_FIND(MenuItem19), PERMIT_FIND(MenuItem49),
            PERMIT_FIND(EMail), PERMIT_FIND(MenuItem22);
        PERMIT_FIND(SelectF), PERMIT_FIND(Insert_BRG), PERMIT_FIND(FoldState),
            PERMIT_FIND(Table_pMenu), PERMIT_FIND(Work), PERMIT_FIND(OUrytm);
        PERMIT_FIND(mBrg), PERMIT_FIND(mRuk), PERMIT_FIND(mPr), PERMIT_FIND(mGN), PERMIT_FIND(mNab),
            PERMIT_FIND(mDop), PERMIT_FIND(MenuItem46), PERMIT_FIND(Vis), PERMIT_FIND(NVis);
        PERMIT_FIND(Undo), PERMIT_FIND(MenuItem28), PERMIT_FIND(MenuItem27),
            PERMIT_FIND(MenuItem29), PERMIT_FIND(MenuItem30), PERMIT_FIND(MenuItem32);
        PERMIT_FIND(MenuItem34), PERMIT_FIND(MenuItem35), PERMIT_FIND(wrkEdit),
            PERMIT_FIND(wrkEdit1);
        PERMIT_FIND(Timer1);
#undef PERMIT_FIND
        // The array names are built from the index: k = 0 gives CBE1, CB1 and MenuItem41; k = 4
        // gives CBE5, CB5 and MenuItem45.
        for (int k = 0; k < 5; ++k) {
            Find(CBE[k], QStringLiteral("CBE%1").arg(k + 1));
            Find(CB[k], QStringLiteral("CB%1").arg(k + 1));
            Find(MenuItem41_45[k], QStringLiteral("MenuItem%1").arg(41 + k));
        }
        for (int k = 0; k < 7; ++k) {
            Find(wrk[k], QStringLiteral("wrk%1").arg(k + 1));
            Find(our[k], QStringLiteral("our%1").arg(k + 1));
        }
    }

  private:
    // The match goes through qobject_cast<W *>, so an object with the right name but another type
    // does not count towards the one match required.
    template <class W>
    void Find(W *&widget, const QString &name) {
        QList<W *> found;
        Collect(form_, name, found);
        // Zero matches and duplicate matches both end the run, so front() below always has exactly
        // one element.
        if (found.size() != 1) {
            qFatal("The main window has %d objects named %s of the expected type",
                   static_cast<int>(found.size()), qPrintable(name));
        }
        widget = found.front();
    }
    // The window's own objects: the dialogs it owns keep names of their own.
    template <class W>
    static void Collect(const QObject &parent, const QString &name, QList<W *> &found) {
        // Recurses into every child that is not skipped, including ones that already matched, so
        // nested objects with the same name are counted too.
        for (QObject *child : parent.children()) {
            const auto *widget = qobject_cast<const QWidget *>(child);
            // A child window such as an owned dialog is skipped together with its whole subtree,
            // because the continue comes before the recursive call. QMenu is exempt because menus
            // are windows yet belong to the form.
            if (widget != nullptr && widget->isWindow() &&
                qobject_cast<const QMenu *>(child) == nullptr)
                continue;
            if (auto *match = qobject_cast<W *>(child);
                match != nullptr && child->objectName() == name)
                found.push_back(match);
            Collect(*child, name, found);
        }
    }
    // This overload serves the macro's string literals; the names are read as Latin-1.
    template <class W>
    void Find(W *&widget, const char *name) {
        Find(widget, QString::fromLatin1(name));
    }

    // The form is only read by the finds run during construction, but the reference requires the
    // form to outlive this object.
    const TForm1 &form_;
};

namespace form_widgets_detail {
// Keeps a window's widgets for as long as the window lives.
class Holder : public QObject {
  public:
    // The whole search runs here, before Widgets gives the Holder a parent, so the Holder itself
    // is never among the children being searched.
    explicit Holder(const TForm1 &form) : widgets(form) {}
    FormWidgets widgets;
};
}  // namespace form_widgets_detail

// The widgets of form, looked up the first time they are asked for.
inline FormWidgets &Widgets(const TForm1 &form) {
    // This name is the key that marks the Holder among the form's direct children. The static_cast
    // below relies on no other child carrying it.
    static const QString name = QStringLiteral("formWidgetsOfTheTests");
    for (QObject *child : form.children()) {
        if (child->objectName() == name)
            return static_cast<form_widgets_detail::Holder *>(child)->widgets;
    }
    // This is reached on the first call for a form, and a widget that cannot be found stops the
    // test at this point.
    auto *holder = new form_widgets_detail::Holder(form);
    holder->setObjectName(name);
    // setParent needs a non-const object. With the form as parent, Qt deletes the Holder when the
    // form is destroyed, and a later form gets a fresh lookup.
    holder->setParent(const_cast<TForm1 *>(&form));
    return holder->widgets;
}
