// The main menu and the popup menus of the main window, in display order.
#include <QMenu>
#include <QMenuBar>

#include "gui/main_window/main_window.h"
#include "gui/main_window/web_links.h"

namespace {

QAction *Item(QMenu *menu, const char *name, const QString &caption) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu *Popup(QWidget *parent, const char *name) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TForm1::CreateMenus() {
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    MenuItem1 = bar->addMenu(QStringLiteral("Файл"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem47 = Item(MenuItem1, "MenuItem47", QStringLiteral("Сохранить всё"));
    MenuItem1->addSeparator();
    MenuItem17 = Item(MenuItem1, "MenuItem17", QStringLiteral("Сохранить выделенных отв.лиц"));
    MenuItem16 = Item(MenuItem1, "MenuItem16", QStringLiteral("Сохранить выделенные объекты"));
    MenuItem5 = Item(MenuItem1, "MenuItem5", QStringLiteral("Присоединить"));
    MenuItem1->addSeparator();
    Import = Item(MenuItem1, "Import", QStringLiteral("Импорт"));
    MenuItem7 = Item(MenuItem1, "MenuItem7", QStringLiteral("Экспорт данных в html"));
    MenuItem7->setVisible(false);
    MenuItem1->addSeparator();
    MenuItem8 = Item(MenuItem1, "MenuItem8", QStringLiteral("Создать резервную копию"));
    MenuItem8->setVisible(false);
    MenuItem9 = Item(MenuItem1, "MenuItem9", QStringLiteral("Загрузить резервную копию"));
    MenuItem9->setVisible(false);
    MenuItem1->addSeparator()->setVisible(false);
    MenuItem6 = Item(MenuItem1, "MenuItem6", QStringLiteral("Выход"));
    MenuItem23 = Item(MenuItem1, "MenuItem23", QStringLiteral("Выход без сохранения"));

    MenuItem24 = bar->addMenu(QStringLiteral("Правка"));
    MenuItem24->setObjectName(QStringLiteral("MenuItem24"));
    MenuItem13 = Item(MenuItem24, "MenuItem13", QStringLiteral("Отменить изменеия в отв.лицах"));
    MenuItem14 = Item(MenuItem24, "MenuItem14", QStringLiteral("Отменить изменения в объектах"));
    MenuItem24->addSeparator();
    MenuItem25 = Item(MenuItem24, "MenuItem25", QStringLiteral("Очистить временную область"));
    MenuItem39 = MenuItem24->addMenu(QStringLiteral("Очистить ВС"));
    MenuItem39->setObjectName(QStringLiteral("MenuItem39"));
    const char *clearNames[] = {"MenuItem41", "MenuItem42", "MenuItem43", "MenuItem44",
                                "MenuItem45"};
    const QString clearCaptions[] = {QStringLiteral("Руководитель"), QStringLiteral("Допускающий"),
                                     QStringLiteral("Производитель"), QStringLiteral("Наблюдающий"),
                                     QStringLiteral("Выдающий наряд")};
    for (int k = 0; k < 5; ++k)
        MenuItem41_45[k] = Item(MenuItem39, clearNames[k], clearCaptions[k]);
    MenuItem40 = Item(MenuItem24, "MenuItem40", QStringLiteral("Сброс"));

    MenuItem2 = bar->addMenu(QStringLiteral("Поиск"));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
    MenuItem10 = Item(MenuItem2, "MenuItem10", QStringLiteral("Найти отв. лицо"));
    MenuItem11 = Item(MenuItem2, "MenuItem11", QStringLiteral("Найти объект"));

    MenuItem3 = bar->addMenu(QStringLiteral("Настройка"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem12 = Item(MenuItem3, "MenuItem12", QStringLiteral("Настройки"));

    MenuItem4 = bar->addMenu(QStringLiteral("Справка"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem20 = Item(MenuItem4, "MenuItem20", QStringLiteral("Оперативная справка"));
    MenuItem4->addSeparator();
    MenuItem19 = Item(MenuItem4, "MenuItem19",
                      QStringLiteral("Домашняя страница <%1>").arg(web::kFirstHomePage));
    MenuItem49 = Item(MenuItem4, "MenuItem49",
                      QStringLiteral("Домашняя страница <%1>").arg(web::kSecondHomePage));
    MenuItem4->addSeparator();
    EMail = Item(MenuItem4, "EMail", QStringLiteral("Написать письмо"));
    MenuItem22 = Item(MenuItem4, "MenuItem22", QStringLiteral("О программе Корвел"));
    MenuItem22->setVisible(false);

    SelectF = Popup(this, "SelectF");
    mBrg = Item(SelectF, "mBrg", QStringLiteral("Член бригады"));
    mRuk = Item(SelectF, "mRuk", QStringLiteral("Руководитель"));
    mPr = Item(SelectF, "mPr", QStringLiteral("Производитель"));
    mGN = Item(SelectF, "mGN", QStringLiteral("Выдающий наряд"));
    mNab = Item(SelectF, "mNab", QStringLiteral("Наблюдающий"));
    mDop = Item(SelectF, "mDop", QStringLiteral("Допускающий"));

    Insert_BRG = Popup(this, "Insert_BRG");
    MenuItem46 = Item(Insert_BRG, "MenuItem46", QStringLiteral("Назначить"));

    FoldState = Popup(this, "FoldState");
    Vis = Item(FoldState, "Vis", QStringLiteral("Отображается"));
    NVis = Item(FoldState, "NVis", QStringLiteral("Не отображается"));

    Table_pMenu = Popup(this, "Table_pMenu");
    Undo = Item(Table_pMenu, "Undo", QStringLiteral("Отменить"));
    Table_pMenu->addSeparator();
    MenuItem28 = Item(Table_pMenu, "MenuItem28", QStringLiteral("Копировать"));
    MenuItem27 = Item(Table_pMenu, "MenuItem27", QStringLiteral("Вырезать"));
    MenuItem29 = Item(Table_pMenu, "MenuItem29", QStringLiteral("Вставить"));
    MenuItem30 = Item(Table_pMenu, "MenuItem30", QStringLiteral("Удалить"));
    Table_pMenu->addSeparator();
    MenuItem32 = Item(Table_pMenu, "MenuItem32", QStringLiteral("Выделить всё"));
    Table_pMenu->addSeparator();
    MenuItem34 = Item(Table_pMenu, "MenuItem34", QStringLiteral("Вставить строки"));
    MenuItem35 = Item(Table_pMenu, "MenuItem35", QStringLiteral("Удалить строки"));

    Work = Popup(this, "Work");
    const QString workCaptions[7] = {QStringLiteral(" - текущий ремонт"),
                                     QStringLiteral(" - техническое обслуживание"),
                                     QStringLiteral(" - капитальный ремонт"),
                                     QStringLiteral(" - доливка масла"),
                                     QStringLiteral(" - высоковольтные испытания"),
                                     QStringLiteral("???"),
                                     QStringLiteral("???")};
    for (int k = 0; k < 7; ++k) {
        wrk[k] = Work->addAction(workCaptions[k]);
        wrk[k]->setObjectName(QStringLiteral("wrk%1").arg(k + 1));
    }
    wrkEdit = Item(Work, "wrkEdit", QStringLiteral("Редактировать"));

    OUrytm = Popup(this, "OUrytm");
    const QString instructionCaptions[7] = {
        QStringLiteral("На месте производства работ заземлить"),
        QStringLiteral("Производителю работ #P разрешается на время осциллографирования снять ПЗ"),
        QStringLiteral("Оперативному персоналу вести контроль за местом проведения огневых работ "
                       "при перерывах в работе и после её окончания в течение 5 часов."),
        QStringLiteral("Ответственный за безопасное производство работ с применением"),
        QStringLiteral("Высокое напряжение подавать от "),
        QStringLiteral("На месте производства огневых работ иметь огнетушитель ОУ-8 и ведро с "
                       "водой."),
        QStringLiteral("???")};
    for (int k = 0; k < 7; ++k) {
        our[k] = OUrytm->addAction(instructionCaptions[k]);
        our[k]->setObjectName(QStringLiteral("our%1").arg(k + 1));
    }
    wrkEdit1 = Item(OUrytm, "wrkEdit1", QStringLiteral("Редактировать"));
}
