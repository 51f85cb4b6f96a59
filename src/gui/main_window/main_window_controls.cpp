// Creates the main window's controls with their names, captions and hints.
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/icons.h"
#include "gui/qt/memo_edit.h"
#include "gui/qt/one_line_text.h"
#include "gui/trees/tree_model.h"
#include "gui/trees/tree_view.h"
#include "gui/trees/tree_view_binding.h"

namespace {

template <typename W>
W *Named(W *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text) {
    return Named(new QLabel(text, parent), name);
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, const QString &text = {}) {
    auto *edit = Named(new QLineEdit(text, parent), name);
    KeepOnOneLine(*edit);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint = {}) {
    auto *button = Named(new QPushButton(caption, parent), name);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QToolButton *MakeToolButton(QWidget *parent, const char *name, const QIcon &icon,
                            const QString &hint) {
    auto *button = Named(new QToolButton(parent), name);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// An editable role combo: the list of recent names with auto-completion.
QComboBox *MakeRoleCombo(QWidget *parent, const char *name, const QString &firstEntry) {
    auto *combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    KeepOnOneLine(*combo);
    combo->addItem(firstEntry);
    return combo;
}

QComboBox *MakeGroupCombo(QWidget *parent, const char *name, const QString &text) {
    auto *combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    KeepOnOneLine(*combo);
    combo->addItems({"I", "II", "III", "IV", "V"});
    combo->setCurrentText(text);
    return combo;
}

TreeView *MakeTree(QWidget *parent, const char *name) {
    auto *tree = Named(new TreeView(parent), name);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->setDropIndicatorShown(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree->setMouseTracking(true);
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(false);
    tree->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #E0E0E0; }"));
    return tree;
}

}  // namespace

void TForm1::CreateControls() {
    QFont small = font();
    small.setPointSize(9);
    setFont(small);

    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("Form"));
    setCentralWidget(form);

    // Head of the form.
    MakeLabel(form, "LabelOrganisation", QStringLiteral("Организация"));
    Organisation = MakeEdit(form, "Organisation");
    MakeLabel(form, "LabelPodrasdelenie", QStringLiteral("Подразделение"));
    // The permit prints the addition first, right before the department
    // ("Цех №3" and "ЭТЛ" as "Цех №3ЭТЛ"): the window shows them, and Tab
    // goes through them, in that order.
    Dopoln = MakeEdit(form, "Dopoln");
    Dopoln->setPlaceholderText(QStringLiteral("идёт первым"));
    Dopoln->setToolTip(
        QStringLiteral("Дополнение к подразделению.\nВ наряде печатается первым, "
                       "вплотную перед подразделением."));
    Podrasdelenie = MakeEdit(form, "Podrasdelenie");

    Cap = MakeLabel(form, "Cap", QStringLiteral("НАРЯД-ДОПУСК"));
    QFont title = Cap->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    Cap->setFont(title);
    Cap1 = MakeLabel(form, "Cap1", QStringLiteral("для работы в электроустановках"));
    Cap2 = MakeLabel(form, "Cap2", QStringLiteral("Меры по подготовке рабочих мест"));
    QFont bold = Cap1->font();
    bold.setBold(true);
    Cap2->setFont(bold);

    // Roles.
    MakeLabel(form, "LabelRUC", QStringLiteral("Ответственному руководителю работ"));
    RUC = MakeRoleCombo(form, "RUC", QStringLiteral("Не назначается"));
    GRR = MakeGroupCombo(form, "GRR", QStringLiteral("V"));
    Label6 = MakeLabel(form, "Label6", QStringLiteral("Допускающему"));
    DOP = MakeRoleCombo(form, "DOP", QStringLiteral("Оперативному персоналу"));
    GRO = MakeGroupCombo(form, "GRO", QStringLiteral("IV"));
    MakeLabel(form, "LabelPRO", QStringLiteral("Производителю работ"));
    PRO = MakeRoleCombo(form, "PRO", QString());
    GRP = MakeGroupCombo(form, "GRP", QStringLiteral("IV"));
    Label7 = MakeLabel(form, "Label7", QStringLiteral("Наблюдающему"));
    NAB = MakeRoleCombo(form, "NAB", QString());
    GRN = MakeGroupCombo(form, "GRN", QStringLiteral("IV"));
    MakeLabel(form, "LabelGIV", QStringLiteral("Наряд выдал"));
    GIV = MakeRoleCombo(form, "GIV", QString());
    GRG = MakeGroupCombo(form, "GRG", QStringLiteral("V"));

    // Brigade and the person editor.
    MakeLabel(form, "LabelBrigade", QStringLiteral("с членами бригады"));
    Brg_Table = Named(new StringGrid(4, 30, form), "Brg_Table");
    Brg_Table->SetCells(1, 0, QStringLiteral("Фамилия И.О."));
    Brg_Table->SetCells(2, 0, QStringLiteral("гр."));
    Brg_Table->SetCells(3, 0, QStringLiteral("Доп. сведения"));
    Brg_Table->SetColWidth(0, 26);
    Brg_Table->SetColWidth(1, 116);
    Brg_Table->SetColWidth(2, 30);

    Button3 =
        MakeButton(form, "Button3", QStringLiteral("<<"), QStringLiteral("Добавить\nв бригаду"));
    Button2 =
        MakeButton(form, "Button2", QStringLiteral(">>"), QStringLiteral("Убрать из\nбригады"));
    Button4 = MakeButton(form, "Button4", QStringLiteral("^"),
                         QStringLiteral("Отправить\nпроизводителем"));
    NameEL = MakeEdit(form, "NameEL", QStringLiteral("Фамилия И.О."));
    GR = Named(new QComboBox(form), "GR");
    GR->addItems({QStringLiteral("Нет"), "I", "II", "III", "IV", "V"});
    GR->setCurrentIndex(1);
    for (int k = 0; k < 5; ++k) {
        CB[k] = Named(new QCheckBox(form), "CB");
        CB[k]->setObjectName(QStringLiteral("CB%1").arg(k + 1));
        CB[k]->setToolTip(QStringLiteral("Вносить в бригаду строку %1").arg(k + 1));
        CBE[k] = MakeEdit(form, "CBE");
        CBE[k]->setObjectName(QStringLiteral("CBE%1").arg(k + 1));
        CBE[k]->setPlaceholderText(QStringLiteral("Доп. сведения %1").arg(k + 1));
    }

    // Task, dates and durations.
    MakeLabel(form, "LabelAssignment", QStringLiteral("Поручается"));
    Assignment = MakeEdit(form, "Assignment");
    Button6 = MakeButton(form, "Button6", QStringLiteral("Типовые вставки"));
    MakeLabel(form, "LabelStart", QStringLiteral("Работу начать: дата"));
    DataN = MakeEdit(form, "DataN");
    MakeLabel(form, "LabelTimeN", QStringLiteral("время"));
    TimeN = MakeEdit(form, "TimeN");
    MakeLabel(form, "LabelEnd", QStringLiteral("Работу закончить: дата"));
    DataE = MakeEdit(form, "DataE");
    MakeLabel(form, "LabelTimeE", QStringLiteral("время"));
    TimeE = MakeEdit(form, "TimeE");
    MakeLabel(form, "LabelDays", QStringLiteral("Работать по наряду (дней):"));
    Button15 = MakeButton(form, "Button15", QStringLiteral("1"));
    Button7 = MakeButton(form, "Button7", QStringLiteral("5"));
    Button8 = MakeButton(form, "Button8", QStringLiteral("10"));
    Button9 = MakeButton(form, "Button9", QStringLiteral("15"));

    // Measures table.
    Obj_Table = Named(new StringGrid(3, 75, form), "Obj_Table");
    Obj_Table->SetCells(1, 0, QStringLiteral("Наименование электроустановок"));
    Obj_Table->SetCells(2, 0, QStringLiteral("Что должно быть отключено и где заземлено"));
    Obj_Table->SetColWidth(0, 26);
    Obj_Table->SetColWidth(1, 204);
    // The titles wrap onto two lines, so that the narrow first column shows
    // its whole title; the second column ends where the visible part does.
    QHeaderView *titles = Obj_Table->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    titles->setMinimumHeight(2 * titles->fontMetrics().lineSpacing() + 6);
    titles->setStretchLastSection(true);
    Button12 = MakeButton(form, "Button12", QStringLiteral("Не требуется"));
    Temp = MakeButton(form, "Temp", QStringLiteral("В.О."), QStringLiteral("Временная\nобласть"));

    // Special instructions.
    MakeLabel(form, "LabelMemo1", QStringLiteral("Отдельные указания"));
    DeleteFold = MakeButton(form, "DeleteFold", QStringLiteral("Очистить"));
    Button5 = MakeButton(form, "Button5", QStringLiteral("Типовые вставки"));
    Memo1 = Named(new MemoEdit(form), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Issue.
    MakeLabel(form, "LabelIssue", QStringLiteral("дата"));
    DataG = MakeEdit(form, "DataG");
    MakeLabel(form, "LabelTimeG", QStringLiteral("время"));
    TimeG = MakeEdit(form, "TimeG");
    Button10 = MakeButton(form, "Button10", QStringLiteral("Сброс"));
    SpeedButton8 =
        MakeButton(form, "SpeedButton8", QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"));
    SpeedButton8->setFont(bold);
    SpeedButton8->setFocusPolicy(Qt::StrongFocus);

    // Persons tree and its buttons.
    TreeView *vt = MakeTree(form, "VT");
    VT = vt;
    NameEL1 = MakeEdit(form, "NameEL1", QStringLiteral("Фамилия И.О."));
    SpeedButton1 =
        MakeToolButton(form, "SpeedButton1", icons::AddFolder(), QStringLiteral("Добавить\nпапку"));
    SpeedButton3 = MakeToolButton(form, "SpeedButton3", icons::AddPerson(),
                                  QStringLiteral("Добавить\nперсонажа"));
    Multi = MakeToolButton(form, "Multi", icons::AddBrigade(), QStringLiteral("Добавить\nбригаду"));
    SpeedButton4 = MakeToolButton(form, "SpeedButton4", icons::DeleteSelected(),
                                  QStringLiteral("Удалить\nвыбранное"));
    CeepChange = MakeToolButton(form, "CeepChange", icons::SaveChanges(),
                                QStringLiteral("Сохранить\nизменения"));

    vtModel_ = new TreeModel(Databases().VT, this);
    vtBinding_ = new TreeViewBinding(*vt, *vtModel_);

    // Objects tree and its buttons.
    TreeView *vt1 = MakeTree(form, "VT1");
    VT1 = vt1;
    vt1Model_ = new TreeModel(Databases().VT1, this);
    vt1Binding_ = new TreeViewBinding(*vt1, *vt1Model_);
    // Its one column is as wide as the tree shows: no sideways scrolling.
    VT1->header()->setStretchLastSection(true);
    Box = MakeEdit(form, "Box");
    Box->setPlaceholderText(QStringLiteral("Название объекта или папки"));
    SpeedButton5 =
        MakeToolButton(form, "SpeedButton5", icons::AddFolder(), QStringLiteral("Добавить\nпапку"));
    SpeedButton6 = MakeToolButton(form, "SpeedButton6", icons::AddObject(),
                                  QStringLiteral("Добавить\nобъект"));
    SpeedButton7 = MakeToolButton(form, "SpeedButton7", icons::DeleteSelected(),
                                  QStringLiteral("Удалить\nвыбранное"));
    SpeedButton2 = MakeToolButton(form, "SpeedButton2", icons::SaveChanges(),
                                  QStringLiteral("Сохранить\nизменения"));
    cbPRS = Named(new QCheckBox(form), "cbPRS");
    cbPRS->setChecked(true);
    cbPRS->setToolTip(QStringLiteral("Автоматически\nдобавлять путь\nк объекту"));

    // Hidden controls: kept so that their commands have a home, never shown.
    const auto hidden = [form](const char *name, const QString &caption, const QString &hint = {}) {
        QPushButton *button = MakeButton(form, name, caption, hint);
        button->hide();
        return button;
    };
    Button1 = hidden("Button1", QStringLiteral("Заполнить наряд"));
    Settings = hidden("Settings", QStringLiteral("Настройки"));
    HHint = hidden("HHint", QStringLiteral("(+)"), QStringLiteral("Добавить\nпапку"));
    SaveVT = hidden("SaveVT", QStringLiteral("Сохранить"));
    LoadVT = hidden("LoadVT", QStringLiteral("Считать"));
    SaveBox = hidden("SaveBox", QStringLiteral("Save"));
    LoadBox = hidden("LoadBox", QStringLiteral("Load"));
    AddBox = hidden("AddBox", QStringLiteral("+"), QStringLiteral("Добавить\nстроки"));
    AddNode = hidden("AddNode", QStringLiteral("+"), QStringLiteral("Копировать\nстроки"));
    DelNode = hidden("DelNode", QStringLiteral("-"), QStringLiteral("Удалить \nстроку"));
    FindBox = hidden("FindBox", QString(),
                     QStringLiteral("Вставить таблицу,\nскопированную\nиз MSWord, MSExcel"));
    AddFold =
        hidden("AddFold", QStringLiteral("<<"), QStringLiteral("Поместить во\nвременную\nобласть"));
    DelNodeVT1 =
        hidden("DelNodeVT1", QStringLiteral("С"), QStringLiteral("Очистить\nвременную\nобласть"));
    for (QLabel **image : {&Image2, &Image3, &Image4}) {
        *image = new QLabel(form);
        (*image)->setFixedSize(24, 24);
        (*image)->hide();
    }
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image4->setObjectName(QStringLiteral("Image4"));
}
