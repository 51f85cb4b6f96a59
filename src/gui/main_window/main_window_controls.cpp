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

#include "core/model/table_rows.h"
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
    // Each widget gets its name, so it can be found with findChild. The widget is returned, so the
    // factories below can chain calls on it.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text) {
    return Named(new QLabel(text, parent), name);
}

QLineEdit *MakeEdit(QWidget *parent, const char *name, const QString &text = {}) {
    auto *edit = Named(new QLineEdit(text, parent), name);
    // Every line edit made here is kept on a single line.
    KeepOnOneLine(*edit);
    return edit;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint = {}) {
    // Qt shows no tooltip when the hint is empty.
    auto *button = Named(new QPushButton(caption, parent), name);
    button->setToolTip(hint);
    // With TabFocus a button takes focus from Tab, but not from a mouse click.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QToolButton *MakeToolButton(QWidget *parent, const char *name, const QIcon &icon,
                            const QString &hint) {
    // Icon-only tool buttons. With auto-raise they look flat until the pointer is over them.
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
    // With NoInsert, typed names are not added to the list. Completion runs inline and ignores
    // case against the list entries.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    KeepOnOneLine(*combo);
    // The first item of an empty combo becomes current, so its text shows at start. For PRO, NAB
    // and GIV that item is an empty string.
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
    // Several rows can be selected at once, and rows can be dragged into the tree.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->setDropIndicatorShown(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    // A name is edited only by clicking an already selected row or by the edit key, so a first
    // click just selects.
    tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree->setMouseTracking(true);
    tree->setUniformRowHeights(true);
    // The last column is not stretched here; VT1 turns stretching back on after it is made.
    tree->header()->setStretchLastSection(false);
    tree->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #E0E0E0; }"));
    return tree;
}

}  // namespace

// Each widget goes to the area that works it, or to the window itself.
void TForm1::CreateControls() {
    // Short local names for the widget structs that are filled below.
    PermitFields &permit = permit_;
    PersonsWidgets &persons = personsWidgets_;
    ObjectsWidgets &objects = objectsWidgets_;
    InsertsWidgets &inserts = insertsWidgets_;
    FilesWidgets &files = filesWidgets_;
    GenerationWidgets &generation = generationWidgets_;
    OwnWidgets &own = own_;

    QFont small = font();
    small.setPointSize(9);
    // The 9-point font is set on the window, so every child widget inherits it; the title fonts
    // below start from it.
    setFont(small);

    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("Form"));
    setCentralWidget(form);

    // Head of the form.
    MakeLabel(form, "LabelOrganisation", QStringLiteral("Организация"));
    permit.Organisation = MakeEdit(form, "Organisation");
    MakeLabel(form, "LabelPodrasdelenie", QStringLiteral("Подразделение"));
    // The permit prints the addition first, right before the department
    // ("Цех №3" and "ЭТЛ" as "Цех №3ЭТЛ"): the window shows them, and Tab
    // goes through them, in that order.
    permit.Dopoln = MakeEdit(form, "Dopoln");
    permit.Dopoln->setPlaceholderText(QStringLiteral("идёт первым"));
    permit.Dopoln->setToolTip(
        QStringLiteral("Дополнение к подразделению.\nВ наряде печатается первым, "
                       "вплотную перед подразделением."));
    permit.Podrasdelenie = MakeEdit(form, "Podrasdelenie");

    own.Cap = MakeLabel(form, "Cap", QStringLiteral("НАРЯД-ДОПУСК"));
    QFont title = own.Cap->font();
    title.setBold(true);
    // The title is bold and 1.3 times larger, so a 9-point base gives 11.7 points.
    title.setPointSizeF(title.pointSizeF() * 1.3);
    own.Cap->setFont(title);
    own.Cap1 = MakeLabel(form, "Cap1", QStringLiteral("для работы в электроустановках"));
    own.Cap2 = MakeLabel(form, "Cap2", QStringLiteral("Меры по подготовке рабочих мест"));
    // This bold font is applied to Cap2 and to the fill button; Cap1 itself keeps the normal font.
    QFont bold = own.Cap1->font();
    bold.setBold(true);
    own.Cap2->setFont(bold);

    // Roles.
    MakeLabel(form, "LabelRUC", QStringLiteral("Ответственному руководителю работ"));
    // Each role combo is followed by its group combo, which holds that role's default group.
    permit.RUC = MakeRoleCombo(form, "RUC", QStringLiteral("Не назначается"));
    permit.GRR = MakeGroupCombo(form, "GRR", QStringLiteral("V"));
    own.Label6 = MakeLabel(form, "Label6", QStringLiteral("Допускающему"));
    permit.DOP = MakeRoleCombo(form, "DOP", QStringLiteral("Оперативному персоналу"));
    permit.GRO = MakeGroupCombo(form, "GRO", QStringLiteral("IV"));
    MakeLabel(form, "LabelPRO", QStringLiteral("Производителю работ"));
    permit.PRO = MakeRoleCombo(form, "PRO", QString());
    permit.GRP = MakeGroupCombo(form, "GRP", QStringLiteral("IV"));
    own.Label7 = MakeLabel(form, "Label7", QStringLiteral("Наблюдающему"));
    permit.NAB = MakeRoleCombo(form, "NAB", QString());
    permit.GRN = MakeGroupCombo(form, "GRN", QStringLiteral("IV"));
    MakeLabel(form, "LabelGIV", QStringLiteral("Наряд выдал"));
    permit.GIV = MakeRoleCombo(form, "GIV", QString());
    permit.GRG = MakeGroupCombo(form, "GRG", QStringLiteral("V"));

    // Brigade and the person editor.
    MakeLabel(form, "LabelBrigade", QStringLiteral("с членами бригады"));
    // Four columns and kBrigadeRows + 1 rows: row 0 holds the titles, and FormCreate fills column
    // 0 with row numbers. Column 3 keeps the default width.
    permit.Brg_Table = Named(new StringGrid(4, data::kBrigadeRows + 1, form), "Brg_Table");
    permit.Brg_Table->SetCells(1, 0, QStringLiteral("Фамилия И.О."));
    permit.Brg_Table->SetCells(2, 0, QStringLiteral("гр."));
    permit.Brg_Table->SetCells(3, 0, QStringLiteral("Доп. сведения"));
    permit.Brg_Table->SetColWidth(0, 26);
    permit.Brg_Table->SetColWidth(1, 116);
    permit.Brg_Table->SetColWidth(2, 30);

    persons.Button3 =
        MakeButton(form, "Button3", QStringLiteral("<<"), QStringLiteral("Добавить\nв бригаду"));
    persons.Button2 =
        MakeButton(form, "Button2", QStringLiteral(">>"), QStringLiteral("Убрать из\nбригады"));
    persons.Button4 = MakeButton(form, "Button4", QStringLiteral("^"),
                                 QStringLiteral("Отправить\nпроизводителем"));
    persons.NameEL = MakeEdit(form, "NameEL", QStringLiteral("Фамилия И.О."));
    persons.GR = Named(new QComboBox(form), "GR");
    persons.GR->addItems({QStringLiteral("Нет"), "I", "II", "III", "IV", "V"});
    persons.GR->setCurrentIndex(1);
    // The widgets are first made with a shared name, then renamed by k, so k = 0 gives CB1 and
    // CBE1.
    for (int k = 0; k < 5; ++k) {
        persons.CB[k] = Named(new QCheckBox(form), "CB");
        persons.CB[k]->setObjectName(QStringLiteral("CB%1").arg(k + 1));
        persons.CB[k]->setToolTip(QStringLiteral("Вносить в бригаду строку %1").arg(k + 1));
        persons.CBE[k] = MakeEdit(form, "CBE");
        persons.CBE[k]->setObjectName(QStringLiteral("CBE%1").arg(k + 1));
        persons.CBE[k]->setPlaceholderText(QStringLiteral("Доп. сведения %1").arg(k + 1));
    }

    // Task, dates and durations.
    MakeLabel(form, "LabelAssignment", QStringLiteral("Поручается"));
    permit.Assignment = MakeEdit(form, "Assignment");
    inserts.Button6 = MakeButton(form, "Button6", QStringLiteral("Типовые вставки"));
    MakeLabel(form, "LabelStart", QStringLiteral("Работу начать: дата"));
    permit.DataN = MakeEdit(form, "DataN");
    MakeLabel(form, "LabelTimeN", QStringLiteral("время"));
    permit.TimeN = MakeEdit(form, "TimeN");
    MakeLabel(form, "LabelEnd", QStringLiteral("Работу закончить: дата"));
    permit.DataE = MakeEdit(form, "DataE");
    MakeLabel(form, "LabelTimeE", QStringLiteral("время"));
    permit.TimeE = MakeEdit(form, "TimeE");
    MakeLabel(form, "LabelDays", QStringLiteral("Работать по наряду (дней):"));
    // The days for these four buttons are connected in the constructor.
    own.Button15 = MakeButton(form, "Button15", QStringLiteral("1"));
    own.Button7 = MakeButton(form, "Button7", QStringLiteral("5"));
    own.Button8 = MakeButton(form, "Button8", QStringLiteral("10"));
    own.Button9 = MakeButton(form, "Button9", QStringLiteral("15"));

    // Measures table.
    permit.Obj_Table = Named(new StringGrid(3, data::kMeasuresRows + 1, form), "Obj_Table");
    permit.Obj_Table->SetCells(1, 0, QStringLiteral("Наименование электроустановок"));
    permit.Obj_Table->SetCells(2, 0, QStringLiteral("Что должно быть отключено и где заземлено"));
    permit.Obj_Table->SetColWidth(0, 26);
    permit.Obj_Table->SetColWidth(1, 204);
    // The titles wrap onto two lines, so that the narrow first column shows
    // its whole title; the second column ends where the visible part does.
    QHeaderView *titles = permit.Obj_Table->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // The header height is two text lines plus 6 pixels; a line spacing of 15 gives 36.
    titles->setMinimumHeight(2 * titles->fontMetrics().lineSpacing() + 6);
    titles->setStretchLastSection(true);
    objects.Button12 = MakeButton(form, "Button12", QStringLiteral("Не требуется"));
    objects.Temp =
        MakeButton(form, "Temp", QStringLiteral("В.О."), QStringLiteral("Временная\nобласть"));

    // Special instructions.
    MakeLabel(form, "LabelMemo1", QStringLiteral("Отдельные указания"));
    inserts.DeleteFold = MakeButton(form, "DeleteFold", QStringLiteral("Очистить"));
    inserts.Button5 = MakeButton(form, "Button5", QStringLiteral("Типовые вставки"));
    permit.Memo1 = Named(new MemoEdit(form), "Memo1");
    permit.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Issue.
    MakeLabel(form, "LabelIssue", QStringLiteral("дата"));
    permit.DataG = MakeEdit(form, "DataG");
    MakeLabel(form, "LabelTimeG", QStringLiteral("время"));
    permit.TimeG = MakeEdit(form, "TimeG");
    inserts.Button10 = MakeButton(form, "Button10", QStringLiteral("Сброс"));
    generation.SpeedButton8 =
        MakeButton(form, "SpeedButton8", QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"));
    generation.SpeedButton8->setFont(bold);
    // Unlike the other buttons, this one also takes focus when clicked.
    generation.SpeedButton8->setFocusPolicy(Qt::StrongFocus);

    // Persons tree and its buttons.
    TreeView *vt = MakeTree(form, "VT");
    persons.VT = vt;
    persons.NameEL1 = MakeEdit(form, "NameEL1", QStringLiteral("Фамилия И.О."));
    persons.SpeedButton1 =
        MakeToolButton(form, "SpeedButton1", icons::AddFolder(), QStringLiteral("Добавить\nпапку"));
    persons.SpeedButton3 = MakeToolButton(form, "SpeedButton3", icons::AddPerson(),
                                          QStringLiteral("Добавить\nперсонажа"));
    persons.Multi =
        MakeToolButton(form, "Multi", icons::AddBrigade(), QStringLiteral("Добавить\nбригаду"));
    persons.SpeedButton4 = MakeToolButton(form, "SpeedButton4", icons::DeleteSelected(),
                                          QStringLiteral("Удалить\nвыбранное"));
    persons.CeepChange = MakeToolButton(form, "CeepChange", icons::SaveChanges(),
                                        QStringLiteral("Сохранить\nизменения"));

    // The model is made over the persons tree of the databases. The binding joins it to the view.
    // The window holds both through raw pointers, and the destructor deletes the models
    // explicitly.
    vtModel_ = new TreeModel(Databases().VT, this);
    vtBinding_ = new TreeViewBinding(*vt, *vtModel_);

    // Objects tree and its buttons.
    TreeView *vt1 = MakeTree(form, "VT1");
    objects.VT1 = vt1;
    vt1Model_ = new TreeModel(Databases().VT1, this);
    vt1Binding_ = new TreeViewBinding(*vt1, *vt1Model_);
    // Its one column is as wide as the tree shows: no sideways scrolling.
    objects.VT1->header()->setStretchLastSection(true);
    objects.Box = MakeEdit(form, "Box");
    objects.Box->setPlaceholderText(QStringLiteral("Название объекта или папки"));
    objects.SpeedButton5 =
        MakeToolButton(form, "SpeedButton5", icons::AddFolder(), QStringLiteral("Добавить\nпапку"));
    objects.SpeedButton6 = MakeToolButton(form, "SpeedButton6", icons::AddObject(),
                                          QStringLiteral("Добавить\nобъект"));
    objects.SpeedButton7 = MakeToolButton(form, "SpeedButton7", icons::DeleteSelected(),
                                          QStringLiteral("Удалить\nвыбранное"));
    objects.SpeedButton2 = MakeToolButton(form, "SpeedButton2", icons::SaveChanges(),
                                          QStringLiteral("Сохранить\nизменения"));
    objects.cbPRS = Named(new QCheckBox(form), "cbPRS");
    // Checked from the start.
    objects.cbPRS->setChecked(true);
    objects.cbPRS->setToolTip(QStringLiteral("Автоматически\nдобавлять путь\nк объекту"));

    // Hidden controls: kept so that their commands have a home, never shown.
    const auto hidden = [form](const char *name, const QString &caption, const QString &hint = {}) {
        QPushButton *button = MakeButton(form, name, caption, hint);
        button->hide();
        return button;
    };
    generation.Button1 = hidden("Button1", QStringLiteral("Заполнить наряд"));
    own.Settings = hidden("Settings", QStringLiteral("Настройки"));
    persons.HHint = hidden("HHint", QStringLiteral("(+)"), QStringLiteral("Добавить\nпапку"));
    files.SaveVT = hidden("SaveVT", QStringLiteral("Сохранить"));
    files.LoadVT = hidden("LoadVT", QStringLiteral("Считать"));
    files.SaveBox = hidden("SaveBox", QStringLiteral("Save"));
    files.LoadBox = hidden("LoadBox", QStringLiteral("Load"));
    objects.AddBox = hidden("AddBox", QStringLiteral("+"), QStringLiteral("Добавить\nстроки"));
    objects.AddNode = hidden("AddNode", QStringLiteral("+"), QStringLiteral("Копировать\nстроки"));
    objects.DelNode = hidden("DelNode", QStringLiteral("-"), QStringLiteral("Удалить \nстроку"));
    objects.FindBox =
        hidden("FindBox", QString(),
               QStringLiteral("Вставить таблицу,\nскопированную\nиз MSWord, MSExcel"));
    objects.AddFold =
        hidden("AddFold", QStringLiteral("<<"), QStringLiteral("Поместить во\nвременную\nобласть"));
    objects.DelNodeVT1 =
        hidden("DelNodeVT1", QStringLiteral("С"), QStringLiteral("Очистить\nвременную\nобласть"));
    // The loop runs over the addresses of the struct members, so each member gets its new 24×24
    // hidden label. The names are set afterwards, one by one.
    for (QLabel **image : {&persons.Image2, &persons.Image3, &persons.Image4}) {
        *image = new QLabel(form);
        (*image)->setFixedSize(24, 24);
        (*image)->hide();
    }
    persons.Image2->setObjectName(QStringLiteral("Image2"));
    persons.Image3->setObjectName(QStringLiteral("Image3"));
    persons.Image4->setObjectName(QStringLiteral("Image4"));
}
