// The main menu and the popup menus of the main window: one table per menu,
// in display order, each command with its object name, caption and the
// handler of the area it belongs to; an area that works an action or a
// popup itself is handed it.
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "gui/main_window/main_window.h"
#include "gui/main_window/web_links.h"
#include "gui/qt/guarded_connect.h"

namespace {

// An entry of a menu: a command, a separator or a submenu.
struct MenuEntry {
    // fill treats a null name as a separator: it adds one, applies visible, and skips the name,
    // the kept action and the handler.
    const char *name = nullptr;  // nullptr: a separator
    // The text shown; for a submenu the title of its menu.
    QString caption;
    // An empty handler leaves the action unconnected, as for the hidden backup commands.
    std::function<void()> handler;  // empty: a command without one
    // fill writes the created action here before connecting it, so an area such as the objects
    // area can enable or disable it; the pointed-to member must outlive the fill call.
    QAction **action = nullptr;     // where an area keeps the action, if it does
    // When false the action is still made, named and connected, only hidden.
    bool visible = true;
    // Non-empty makes the entry a submenu; fill checks this first, so a submenu's handler, action
    // and visible are not used, and a Submenu with no entries would be added as a plain command.
    std::vector<MenuEntry> entries;  // a submenu's
};

using Menu = std::vector<MenuEntry>;

// Builds a visible command; action is given only for the entries whose action an area keeps.
MenuEntry Command(const char *name, const QString &caption, std::function<void()> handler,
                  QAction **action = nullptr) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.handler = std::move(handler);
    entry.action = action;
    return entry;
}

// A handler that calls method of the area with args, once the area is made.
template <class Area, class Method, class... Args>
std::function<void()> On(const std::unique_ptr<Area> &area, Method method, Args... args) {
    // The lambda holds a reference to the unique_ptr, not to the area, so the area may be created
    // after the menus as long as the unique_ptr itself outlives the actions; it is dereferenced at
    // each trigger. The extra arguments are copied in: On(persons_, &PersonsArea::ResetRoleList,
    // Role::Manager) stores Role::Manager and calls ResetRoleList(Role::Manager) on the area.
    return [&area, method, args...] { std::invoke(method, *area, args...); };
}

// Takes the entry by value, so the caller's copy is untouched; works for separators too, as
// Hidden(Separator()) shows.
MenuEntry Hidden(MenuEntry entry) {
    entry.visible = false;
    return entry;
}

// A default entry with a null name, which fill adds as a separator.
MenuEntry Separator() {
    return {};
}

// Carries only a name, caption and entries; fill never reads a submenu's handler or action.
MenuEntry Submenu(const char *name, const QString &caption, Menu entries) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.entries = std::move(entries);
    return entry;
}

// Makes an empty popup for fill; each caller stores the pointer into a widget struct in the same
// expression.
QMenu *Popup(QWidget *parent, const char *name) {
    // Parented to parent, which under Qt's object tree deletes the menu with it.
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// Builds the menu bar from one table and then six popups; each popup's pointer is stored into the
// widget structs before fill runs, and fill writes the kept actions (Undo, wrk, our) there too, so
// those members are set once this returns.
void TForm1::CreateMenus() {
    using Role = PersonsArea::Role;
    // Adds the entries to menu; each command is connected to its handler
    // through the guard.
    const std::function<void(QMenu &, const Menu &)> fill = [&](QMenu &menu, const Menu &entries) {
        // Entries are added in table order, so a table's order is its menu's display order.
        for (const MenuEntry &entry : entries) {
            if (!entry.entries.empty()) {
                QMenu *sub = menu.addMenu(entry.caption);
                sub->setObjectName(QString::fromLatin1(entry.name));
                // The recursion works because fill is a std::function captured by reference and
                // called only after it has been initialised; a lambda held in auto could not name
                // itself here.
                fill(*sub, entry.entries);
                continue;
            }
            // A separator is an action as well, which lets Hidden hide it.
            QAction *action =
                entry.name == nullptr ? menu.addSeparator() : menu.addAction(entry.caption);
            if (!entry.visible)
                action->setVisible(false);
            // Separators stop here: no name, no kept action, no handler.
            if (entry.name == nullptr)
                continue;
            action->setObjectName(QString::fromLatin1(entry.name));
            // The action is handed out before it is connected.
            if (entry.action != nullptr)
                *entry.action = action;
            // Only a non-empty handler is connected, so Hidden commands built with nullptr trigger
            // nothing.
            if (entry.handler)
                ConnectCommand(*this, action, &QAction::triggered, entry.handler);
        }
    };

    // QMainWindow::menuBar() makes the bar on first use; it is named like the menus.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Every top-level entry is a Submenu: the loop below adds each as a menu of the bar and fills
    // it from its entries.
    const Menu mainMenu = {
        Submenu(
            "MenuItem1", QStringLiteral("Файл"),
            {
                Command("MenuItem47", QStringLiteral("Сохранить всё"),
                        On(files_, &FilesArea::SaveBoth)),
                Separator(),
                Command("MenuItem17", QStringLiteral("Сохранить выделенных отв.лиц"),
                        On(files_, &FilesArea::SaveSelectedPersons)),
                Command("MenuItem16", QStringLiteral("Сохранить выделенные объекты"),
                        On(files_, &FilesArea::SaveSelectedObjects)),
                Command("MenuItem5", QStringLiteral("Присоединить"), On(files_, &FilesArea::Merge)),
                Separator(),
                Command("Import", QStringLiteral("Импорт"), On(files_, &FilesArea::Import)),
                Hidden(Command("MenuItem7", QStringLiteral("Экспорт данных в html"),
                               On(files_, &FilesArea::ExportHtml))),
                Separator(),
                Hidden(Command("MenuItem8", QStringLiteral("Создать резервную копию"), nullptr)),
                Hidden(Command("MenuItem9", QStringLiteral("Загрузить резервную копию"), nullptr)),
                Hidden(Separator()),
                Command("MenuItem6", QStringLiteral("Выход"), [this] { Exit(); }),
                Command("MenuItem23", QStringLiteral("Выход без сохранения"),
                        [this] { ExitWithoutSave(); }),
            }),
        Submenu(
            "MenuItem24", QStringLiteral("Правка"),
            {
                Command("MenuItem13", QStringLiteral("Отменить изменеия в отв.лицах"),
                        On(files_, &FilesArea::Reload, data::DatabaseFile::Persons)),
                Command("MenuItem14", QStringLiteral("Отменить изменения в объектах"),
                        On(files_, &FilesArea::Reload, data::DatabaseFile::Objects)),
                Separator(),
                Command("MenuItem25", QStringLiteral("Очистить временную область"),
                        On(objects_, &ObjectsArea::ClearTempArea)),
                Submenu("MenuItem39", QStringLiteral("Очистить ВС"),
                        {
                            Command("MenuItem41", QStringLiteral("Руководитель"),
                                    On(persons_, &PersonsArea::ResetRoleList, Role::Manager)),
                            Command("MenuItem42", QStringLiteral("Допускающий"),
                                    On(persons_, &PersonsArea::ResetRoleList, Role::Admitter)),
                            Command("MenuItem43", QStringLiteral("Производитель"),
                                    On(persons_, &PersonsArea::ResetRoleList, Role::Producer)),
                            Command("MenuItem44", QStringLiteral("Наблюдающий"),
                                    On(persons_, &PersonsArea::ResetRoleList, Role::Observer)),
                            Command("MenuItem45", QStringLiteral("Выдающий наряд"),
                                    On(persons_, &PersonsArea::ResetRoleList, Role::Issuer)),
                        }),
                Command("MenuItem40", QStringLiteral("Сброс"), On(inserts_, &InsertsArea::Reset)),
            }),
        Submenu(
            "MenuItem2", QStringLiteral("Поиск"),
            {
                Command("MenuItem10", QStringLiteral("Найти отв. лицо"), [this] { FindPerson(); }),
                Command("MenuItem11", QStringLiteral("Найти объект"), [this] { FindObject(); }),
            }),
        Submenu("MenuItem3", QStringLiteral("Настройка"),
                {
                    Command("MenuItem12", QStringLiteral("Настройки"), [this] { ShowSettings(); }),
                }),
        Submenu("MenuItem4", QStringLiteral("Справка"),
                {
                    Command("MenuItem20", QStringLiteral("Оперативная справка"),
                            [this] { ShowHelp(); }),
                    Separator(),
                    Command("MenuItem19",
                            QStringLiteral("Домашняя страница <%1>").arg(web::kFirstHomePage),
                            [this] { ShowHomePage(web::kFirstHomePage); }),
                    Command("MenuItem49",
                            QStringLiteral("Домашняя страница <%1>").arg(web::kSecondHomePage),
                            [this] { ShowHomePage(web::kSecondHomePage); }),
                    Separator(),
                    Command("EMail", QStringLiteral("Написать письмо"),
                            [this] { ShowHomePage(web::kFeedbackPage); }),
                    Hidden(Command("MenuItem22", QStringLiteral("О программе Корвел"),
                                   [this] { ShowAbout(); })),
                }),
    };
    // Only the caption, name and entries of a top-level entry are read, so a command or separator
    // at this level would become an empty menu.
    for (const MenuEntry &entry : mainMenu) {
        QMenu *menu = bar->addMenu(entry.caption);
        menu->setObjectName(QString::fromLatin1(entry.name));
        fill(*menu, entry.entries);
    }

    // The role popup of the persons tree.
    fill(*(personsWidgets_.SelectF = Popup(this, "SelectF")),
         {
             Command("mBrg", QStringLiteral("Член бригады"),
                     On(persons_, &PersonsArea::AddSelectedToBrigade)),
             Command("mRuk", QStringLiteral("Руководитель"),
                     On(persons_, &PersonsArea::RoleCommand, Role::Manager)),
             Command("mPr", QStringLiteral("Производитель"),
                     On(persons_, &PersonsArea::RoleCommand, Role::Producer)),
             Command("mGN", QStringLiteral("Выдающий наряд"),
                     On(persons_, &PersonsArea::RoleCommand, Role::Issuer)),
             Command("mNab", QStringLiteral("Наблюдающий"),
                     On(persons_, &PersonsArea::RoleCommand, Role::Observer)),
             Command("mDop", QStringLiteral("Допускающий"),
                     On(persons_, &PersonsArea::RoleCommand, Role::Admitter)),
         });

    // On the focused saved brigade.
    fill(*(personsWidgets_.Insert_BRG = Popup(this, "Insert_BRG")),
         {
             Command("MenuItem46", QStringLiteral("Назначить"),
                     On(persons_, &PersonsArea::KeepLoadedBrigade)),
         });

    // On a folder of the objects tree.
    fill(*(objectsWidgets_.FoldState = Popup(this, "FoldState")),
         {
             Command("Vis", QStringLiteral("Отображается"),
                     On(objects_, &ObjectsArea::ShowInPath, true)),
             Command("NVis", QStringLiteral("Не отображается"),
                     On(objects_, &ObjectsArea::ShowInPath, false)),
         });

    // On the measures table.
    fill(*(objectsWidgets_.Table_pMenu = Popup(this, "Table_pMenu")),
         {
             Command("Undo", QStringLiteral("Отменить"), On(objects_, &ObjectsArea::Undo),
                     &objectsWidgets_.Undo),
             Separator(),
             Command("MenuItem28", QStringLiteral("Копировать"), On(objects_, &ObjectsArea::Copy)),
             Command("MenuItem27", QStringLiteral("Вырезать"), On(objects_, &ObjectsArea::Cut)),
             Command("MenuItem29", QStringLiteral("Вставить"), On(objects_, &ObjectsArea::Paste)),
             Command("MenuItem30", QStringLiteral("Удалить"), On(objects_, &ObjectsArea::Clear)),
             Separator(),
             Command("MenuItem32", QStringLiteral("Выделить всё"),
                     On(objects_, &ObjectsArea::SelectAll)),
             Separator(),
             Command("MenuItem34", QStringLiteral("Вставить строки"),
                     On(objects_, &ObjectsArea::InsertRows)),
             Command("MenuItem35", QStringLiteral("Удалить строки"),
                     On(objects_, &ObjectsArea::DeleteRows)),
         });

    // The typical inserts of "Поручается"; the phrases are the user's.
    const auto work = [this](int item) { return On(inserts_, &InsertsArea::wrkClick, item); };
    // Item n calls wrkClick(n) and keeps its action in wrk[n - 1], so the numbers run from 1 and
    // the array from 0; the edit command keeps none.
    fill(*(insertsWidgets_.Work = Popup(this, "Work")),
         {
             Command("wrk1", QStringLiteral(" - текущий ремонт"), work(1), &insertsWidgets_.wrk[0]),
             Command("wrk2", QStringLiteral(" - техническое обслуживание"), work(2),
                     &insertsWidgets_.wrk[1]),
             Command("wrk3", QStringLiteral(" - капитальный ремонт"), work(3),
                     &insertsWidgets_.wrk[2]),
             Command("wrk4", QStringLiteral(" - доливка масла"), work(4), &insertsWidgets_.wrk[3]),
             Command("wrk5", QStringLiteral(" - высоковольтные испытания"), work(5),
                     &insertsWidgets_.wrk[4]),
             Command("wrk6", QStringLiteral("???"), work(6), &insertsWidgets_.wrk[5]),
             Command("wrk7", QStringLiteral("???"), work(7), &insertsWidgets_.wrk[6]),
             Command("wrkEdit", QStringLiteral("Редактировать"),
                     On(inserts_, &InsertsArea::EditWorkInserts)),
         });

    // The typical inserts of "Отдельные указания".
    const auto instruction = [this](int item) {
        // Inside the lambda inserts_ is this->inserts_, so On keeps a reference to the member,
        // which stays valid after the helper returns; item is copied into the handler.
        return On(inserts_, &InsertsArea::ourClick, item);
    };
    // Same numbering as Work: item n calls ourClick(n) and its action goes to our[n - 1]; the edit
    // entry is named wrkEdit1 and keeps no action.
    fill(
        *(insertsWidgets_.OUrytm = Popup(this, "OUrytm")),
        {
            Command("our1", QStringLiteral("На месте производства работ заземлить"), instruction(1),
                    &insertsWidgets_.our[0]),
            Command("our2",
                    QStringLiteral(
                        "Производителю работ #P разрешается на время осциллографирования снять ПЗ"),
                    instruction(2), &insertsWidgets_.our[1]),
            Command("our3",
                    QStringLiteral(
                        "Оперативному персоналу вести контроль за местом проведения огневых работ "
                        "при перерывах в работе и после её окончания в течение 5 часов."),
                    instruction(3), &insertsWidgets_.our[2]),
            Command("our4",
                    QStringLiteral("Ответственный за безопасное производство работ с применением"),
                    instruction(4), &insertsWidgets_.our[3]),
            Command("our5", QStringLiteral("Высокое напряжение подавать от "), instruction(5),
                    &insertsWidgets_.our[4]),
            Command("our6",
                    QStringLiteral("На месте производства огневых работ иметь огнетушитель ОУ-8 "
                                   "и ведро с водой."),
                    instruction(6), &insertsWidgets_.our[5]),
            Command("our7", QStringLiteral("???"), instruction(7), &insertsWidgets_.our[6]),
            Command("wrkEdit1", QStringLiteral("Редактировать"),
                    On(inserts_, &InsertsArea::EditInstructionInserts)),
        });
}
