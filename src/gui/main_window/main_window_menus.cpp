// The main menu and the popup menus of the main window: one table per menu,
// in display order, each command with its object name, caption, the member
// that keeps its action and its handler.
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "gui/main_window/main_window.h"
#include "gui/main_window/web_links.h"

namespace {

// An entry of a menu: a command, a separator or a submenu.
struct MenuEntry {
    const char *name = nullptr;  // nullptr: a separator
    QString caption;
    QAction **action = nullptr;             // the member that keeps a command's action
    std::function<void(TForm1 &)> handler;  // empty: a command without one
    bool visible = true;
    QMenu **menu = nullptr;          // the member that keeps a submenu
    std::vector<MenuEntry> entries;  // a submenu's
};

using Menu = std::vector<MenuEntry>;

MenuEntry Command(const char *name, const QString &caption, QAction *&action,
                  std::function<void(TForm1 &)> handler) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.action = &action;
    entry.handler = std::move(handler);
    return entry;
}

MenuEntry Hidden(MenuEntry entry) {
    entry.visible = false;
    return entry;
}

MenuEntry Separator() {
    return {};
}

MenuEntry Submenu(const char *name, const QString &caption, QMenu *&menu, Menu entries) {
    MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.menu = &menu;
    entry.entries = std::move(entries);
    return entry;
}

QMenu *Popup(QWidget *parent, const char *name) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TForm1::CreateMenus() {
    // Adds the entries to menu; each command is connected to its handler
    // through the guard.
    const std::function<void(QMenu &, const Menu &)> fill = [&](QMenu &menu, const Menu &entries) {
        for (const MenuEntry &entry : entries) {
            if (entry.menu != nullptr) {
                QMenu *sub = menu.addMenu(entry.caption);
                sub->setObjectName(QString::fromLatin1(entry.name));
                *entry.menu = sub;
                fill(*sub, entry.entries);
                continue;
            }
            QAction *action =
                entry.name == nullptr ? menu.addSeparator() : menu.addAction(entry.caption);
            if (!entry.visible)
                action->setVisible(false);
            if (entry.name == nullptr)
                continue;
            action->setObjectName(QString::fromLatin1(entry.name));
            *entry.action = action;
            if (entry.handler) {
                ConnectCommand(action, &QAction::triggered,
                               [this, handler = entry.handler] { handler(*this); });
            }
        }
    };

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const Menu mainMenu = {
        Submenu(
            "MenuItem1", QStringLiteral("Файл"), MenuItem1,
            {
                Command("MenuItem47", QStringLiteral("Сохранить всё"), MenuItem47,
                        &TForm1::MenuItem47Click),
                Separator(),
                Command("MenuItem17", QStringLiteral("Сохранить выделенных отв.лиц"), MenuItem17,
                        &TForm1::MenuItem17Click),
                Command("MenuItem16", QStringLiteral("Сохранить выделенные объекты"), MenuItem16,
                        &TForm1::MenuItem16Click),
                Command("MenuItem5", QStringLiteral("Присоединить"), MenuItem5,
                        &TForm1::MenuItem5Click),
                Separator(),
                Command("Import", QStringLiteral("Импорт"), Import, &TForm1::ImportClick),
                Hidden(Command("MenuItem7", QStringLiteral("Экспорт данных в html"), MenuItem7,
                               &TForm1::MenuItem7Click)),
                Separator(),
                Hidden(
                    Command("MenuItem8", QStringLiteral("Создать резервную копию"), MenuItem8, {})),
                Hidden(Command("MenuItem9", QStringLiteral("Загрузить резервную копию"), MenuItem9,
                               {})),
                Hidden(Separator()),
                Command("MenuItem6", QStringLiteral("Выход"), MenuItem6, &TForm1::MenuItem6Click),
                Command("MenuItem23", QStringLiteral("Выход без сохранения"), MenuItem23,
                        &TForm1::MenuItem23Click),
            }),
        Submenu("MenuItem24", QStringLiteral("Правка"), MenuItem24,
                {
                    Command("MenuItem13", QStringLiteral("Отменить изменеия в отв.лицах"),
                            MenuItem13, &TForm1::MenuItem13Click),
                    Command("MenuItem14", QStringLiteral("Отменить изменения в объектах"),
                            MenuItem14, &TForm1::MenuItem14Click),
                    Separator(),
                    Command("MenuItem25", QStringLiteral("Очистить временную область"), MenuItem25,
                            &TForm1::MenuItem25Click),
                    Submenu("MenuItem39", QStringLiteral("Очистить ВС"), MenuItem39,
                            {
                                Command("MenuItem41", QStringLiteral("Руководитель"),
                                        MenuItem41_45[0], &TForm1::MenuItem41Click),
                                Command("MenuItem42", QStringLiteral("Допускающий"),
                                        MenuItem41_45[1], &TForm1::MenuItem42Click),
                                Command("MenuItem43", QStringLiteral("Производитель"),
                                        MenuItem41_45[2], &TForm1::MenuItem43Click),
                                Command("MenuItem44", QStringLiteral("Наблюдающий"),
                                        MenuItem41_45[3], &TForm1::MenuItem44Click),
                                Command("MenuItem45", QStringLiteral("Выдающий наряд"),
                                        MenuItem41_45[4], &TForm1::MenuItem45Click),
                            }),
                    Command("MenuItem40", QStringLiteral("Сброс"), MenuItem40,
                            &TForm1::MenuItem40Click),
                }),
        Submenu("MenuItem2", QStringLiteral("Поиск"), MenuItem2,
                {
                    Command("MenuItem10", QStringLiteral("Найти отв. лицо"), MenuItem10,
                            &TForm1::MenuItem10Click),
                    Command("MenuItem11", QStringLiteral("Найти объект"), MenuItem11,
                            &TForm1::MenuItem11Click),
                }),
        Submenu("MenuItem3", QStringLiteral("Настройка"), MenuItem3,
                {
                    Command("MenuItem12", QStringLiteral("Настройки"), MenuItem12,
                            &TForm1::MenuItem12Click),
                }),
        Submenu("MenuItem4", QStringLiteral("Справка"), MenuItem4,
                {
                    Command("MenuItem20", QStringLiteral("Оперативная справка"), MenuItem20,
                            &TForm1::MenuItem20Click),
                    Separator(),
                    Command("MenuItem19",
                            QStringLiteral("Домашняя страница <%1>").arg(web::kFirstHomePage),
                            MenuItem19, &TForm1::MenuItem19Click),
                    Command("MenuItem49",
                            QStringLiteral("Домашняя страница <%1>").arg(web::kSecondHomePage),
                            MenuItem49, &TForm1::MenuItem49Click),
                    Separator(),
                    Command("EMail", QStringLiteral("Написать письмо"), EMail, &TForm1::EMailClick),
                    Hidden(Command("MenuItem22", QStringLiteral("О программе Корвел"), MenuItem22,
                                   &TForm1::MenuItem22Click)),
                }),
    };
    for (const MenuEntry &entry : mainMenu) {
        QMenu *menu = bar->addMenu(entry.caption);
        menu->setObjectName(QString::fromLatin1(entry.name));
        *entry.menu = menu;
        fill(*menu, entry.entries);
    }

    // The role popup of the persons tree.
    fill(*(SelectF = Popup(this, "SelectF")),
         {
             Command("mBrg", QStringLiteral("Член бригады"), mBrg, &TForm1::mBrgClick),
             Command("mRuk", QStringLiteral("Руководитель"), mRuk, &TForm1::mRukClick),
             Command("mPr", QStringLiteral("Производитель"), mPr, &TForm1::mPrClick),
             Command("mGN", QStringLiteral("Выдающий наряд"), mGN, &TForm1::mGNClick),
             Command("mNab", QStringLiteral("Наблюдающий"), mNab, &TForm1::mNabClick),
             Command("mDop", QStringLiteral("Допускающий"), mDop, &TForm1::mDopClick),
         });

    // On the focused saved brigade.
    fill(*(Insert_BRG = Popup(this, "Insert_BRG")),
         {
             Command("MenuItem46", QStringLiteral("Назначить"), MenuItem46,
                     &TForm1::MenuItem46Click),
         });

    // On a folder of the objects tree.
    fill(*(FoldState = Popup(this, "FoldState")),
         {
             Command("Vis", QStringLiteral("Отображается"), Vis, &TForm1::VisClick),
             Command("NVis", QStringLiteral("Не отображается"), NVis, &TForm1::NVisClick),
         });

    // On the measures table.
    fill(
        *(Table_pMenu = Popup(this, "Table_pMenu")),
        {
            Command("Undo", QStringLiteral("Отменить"), Undo, &TForm1::UndoClick),
            Separator(),
            Command("MenuItem28", QStringLiteral("Копировать"), MenuItem28,
                    &TForm1::MenuItem28Click),
            Command("MenuItem27", QStringLiteral("Вырезать"), MenuItem27, &TForm1::MenuItem27Click),
            Command("MenuItem29", QStringLiteral("Вставить"), MenuItem29, &TForm1::MenuItem29Click),
            Command("MenuItem30", QStringLiteral("Удалить"), MenuItem30, &TForm1::MenuItem30Click),
            Separator(),
            Command("MenuItem32", QStringLiteral("Выделить всё"), MenuItem32,
                    &TForm1::MenuItem32Click),
            Separator(),
            Command("MenuItem34", QStringLiteral("Вставить строки"), MenuItem34,
                    &TForm1::MenuItem34Click),
            Command("MenuItem35", QStringLiteral("Удалить строки"), MenuItem35,
                    &TForm1::MenuItem35Click),
        });

    // The typical inserts of "Поручается"; the phrases are the user's.
    const auto work = [](int item) { return [item](TForm1 &f) { f.wrkClick(item); }; };
    fill(*(Work = Popup(this, "Work")),
         {
             Command("wrk1", QStringLiteral(" - текущий ремонт"), wrk[0], work(1)),
             Command("wrk2", QStringLiteral(" - техническое обслуживание"), wrk[1], work(2)),
             Command("wrk3", QStringLiteral(" - капитальный ремонт"), wrk[2], work(3)),
             Command("wrk4", QStringLiteral(" - доливка масла"), wrk[3], work(4)),
             Command("wrk5", QStringLiteral(" - высоковольтные испытания"), wrk[4], work(5)),
             Command("wrk6", QStringLiteral("???"), wrk[5], work(6)),
             Command("wrk7", QStringLiteral("???"), wrk[6], work(7)),
             Command("wrkEdit", QStringLiteral("Редактировать"), wrkEdit, &TForm1::wrkEditClick),
         });

    // The typical inserts of "Отдельные указания".
    const auto instruction = [](int item) { return [item](TForm1 &f) { f.ourClick(item); }; };
    fill(
        *(OUrytm = Popup(this, "OUrytm")),
        {
            Command("our1", QStringLiteral("На месте производства работ заземлить"), our[0],
                    instruction(1)),
            Command("our2",
                    QStringLiteral(
                        "Производителю работ #P разрешается на время осциллографирования снять ПЗ"),
                    our[1], instruction(2)),
            Command("our3",
                    QStringLiteral(
                        "Оперативному персоналу вести контроль за местом проведения огневых работ "
                        "при перерывах в работе и после её окончания в течение 5 часов."),
                    our[2], instruction(3)),
            Command("our4",
                    QStringLiteral("Ответственный за безопасное производство работ с применением"),
                    our[3], instruction(4)),
            Command("our5", QStringLiteral("Высокое напряжение подавать от "), our[4],
                    instruction(5)),
            Command("our6",
                    QStringLiteral("На месте производства огневых работ иметь огнетушитель ОУ-8 "
                                   "и ведро с водой."),
                    our[5], instruction(6)),
            Command("our7", QStringLiteral("???"), our[6], instruction(7)),
            Command("wrkEdit1", QStringLiteral("Редактировать"), wrkEdit1, &TForm1::wrkEdit1Click),
        });
}
