/*
 * Qt Test suite for the main form TForm1. It lays the form out at several window sizes, checks
 * what a fresh form shows, checks the duration buttons against a fixed clock, checks that the
 * hidden settings button leaves the dialog untouched, and checks the menu structure and captions
 * and the help menu's URL openings. The widgets are reached through Widgets(form). One
 * WorkingFolder lives for the whole run. Each test builds its own TForm1, so no form state carries
 * from one test to the next.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "core/model/table_rows.h"
#include "form_widgets.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/grids/string_grid.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/web_links.h"
#include "gui/qt/rounding.h"
#include "opened_urls.h"
#include "working_folder.h"

// Every private slot is run by QtTest in declaration order. A slot with a _data twin runs once per
// row of that table.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;

  private slots:
    // The folder is made once before the first test and dropped after the last, so every form in
    // the suite starts from the same base files.
    void initTestCase() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBase); }
    void cleanupTestCase() { folder_.reset(); }

    // Exact halves go to the even neighbour in both directions: 290.5 gives 290, 291.5 gives 292,
    // and -38.5 gives -38 rather than -39. A value just under a half, such as 10.49, rounds down
    // as usual.
    void roundingHalvesGoToTheEvenNeighbour() {
        QCOMPARE(RoundHalfEven(290.5), 290);
        QCOMPARE(RoundHalfEven(291.5), 292);
        QCOMPARE(RoundHalfEven(248.0), 248);
        QCOMPARE(RoundHalfEven(-38.5), -38);
        QCOMPARE(RoundHalfEven(10.49), 10);
    }

    // Each row gives a window size and the width and height that both trees must take at that
    // size.
    void geometryFollowsTheWindowSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("treeWidth");
        QTest::addColumn<int>("treeHeight");
        QTest::newRow("800 x 700") << 800 << 700 << 248 << 290;
        // The 701 and 703 rows are named for rounding to even. Their expected 290 and 292 are the
        // half-even results of 290.5 and 291.5 checked in the rounding test.
        QTest::newRow("height 701 rounds to even") << 800 << 701 << 248 << 290;
        QTest::newRow("height 703 rounds to even") << 800 << 703 << 248 << 292;
        QTest::newRow("1000 x 900") << 1000 << 900 << 310 << 390;
        // Resizing below 800 x 700 expects the same tree sizes as the 800 x 700 row, so the layout
        // does not shrink past that size.
        QTest::newRow("smaller springs back") << 640 << 480 << 248 << 290;
    }

    void geometryFollowsTheWindowSize() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, treeWidth);
        QFETCH(int, treeHeight);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(width, height);
        // QTRY_COMPARE keeps the event loop running until the relayout caused by resize() has
        // landed. The checks after it can then be exact, one-shot comparisons.
        QTRY_COMPARE(Widgets(form).VT->width(), treeWidth);
        QCOMPARE(Widgets(form).VT->width(), treeWidth);
        QCOMPARE(Widgets(form).VT->height(), treeHeight);
        QCOMPARE(Widgets(form).VT1->width(), treeWidth);
        QCOMPARE(Widgets(form).VT1->height(), treeHeight);
        QCOMPARE(Widgets(form).VT1->x(), Widgets(form).VT->x());
        // The objects tree sits straight under the persons tree, at the same x, with a 34-pixel
        // gap between them.
        QCOMPARE(Widgets(form).VT1->y(), Widgets(form).VT->y() + Widgets(form).VT->height() + 34);
        // The first column of the persons tree is the tree width less 40. At 800 wide that is 248
        // - 40 = 208.
        QCOMPARE(Widgets(form).VT->header()->sectionSize(0), treeWidth - 40);
        QCOMPARE(Widgets(form).VT->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("ОТВЕТСТВЕННЫЕ ЛИЦА"));
        QCOMPARE(Widgets(form).VT->model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("гр."));
        QCOMPARE(Widgets(form).VT1->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("ОБЪЕКТЫ"));
        // The memo is 12% of the form height, rounded half-even. At 700 high that is 84.
        QCOMPARE(Widgets(form).Memo1->height(), RoundHalfEven(form.height() * 0.12));
        // The brigade table's column 3 takes whatever the table width leaves after 172 pixels.
        QCOMPARE(Widgets(form).Brg_Table->ColWidth(3), Widgets(form).Brg_Table->width() - 172);
        // The measures' second column ends at the visible edge (the scroll
        // bar), the objects tree's column at the tree's.
        QCOMPARE(Widgets(form).Obj_Table->ColWidth(1), 204);
        // Column 1 is fixed at 204, so column 2 gets the rest of the viewport. Together they end
        // exactly at the viewport edge.
        QCOMPARE(Widgets(form).Obj_Table->ColWidth(1) + Widgets(form).Obj_Table->ColWidth(2),
                 Widgets(form).Obj_Table->viewport()->width());
        QCOMPARE(Widgets(form).VT1->header()->sectionSize(0),
                 Widgets(form).VT1->viewport()->width());
        // Because the objects tree's single column equals its viewport width, no horizontal scroll
        // bar may appear.
        QVERIFY(!Widgets(form).VT1->horizontalScrollBar()->isVisible());
        // The measures' titles can be read in full.
        const QHeaderView *titles = Widgets(form).Obj_Table->horizontalHeader();
        // Each of the first two titles is word-wrapped into its section width less 8 pixels of
        // margin. The wrapped text must then fit both that width and the header height less 4.
        for (int column = 0; column < 2; ++column) {
            const QString title = titles->model()->headerData(column, Qt::Horizontal).toString();
            const QRect needed = titles->fontMetrics().boundingRect(
                QRect(0, 0, titles->sectionSize(column) - 8, 1000),
                Qt::AlignCenter | Qt::TextWordWrap, title);
            QVERIFY2(needed.height() <= titles->height() - 4, qPrintable(title));
            QVERIFY2(needed.width() <= titles->sectionSize(column) - 8, qPrintable(title));
        }
        // Label6 and Label7 share an x halfway across the area left of the tree, less 15. At 800
        // wide: (800 - 248 - 15) / 2 = 268.5, which becomes 268 half-even.
        const int column = RoundHalfEven((form.width() - treeWidth - 15) / 2.0);
        QCOMPARE(Widgets(form).Label6->x(), column);
        QCOMPARE(Widgets(form).Label7->x(), column);
        // Each caption is centred on the middle of the area left of the tree. At 800 wide that is
        // (800 - 248) / 2 = 276, less half the caption's own width.
        const int centre = RoundHalfEven((form.width() - treeWidth) / 2.0);
        for (QLabel *caption : {Widgets(form).Cap, Widgets(form).Cap1, Widgets(form).Cap2}) {
            QCOMPARE(caption->x(), centre - RoundHalfEven(caption->width() / 2.0));
        }
        // Everything of the form stays inside the window, clear of the trees.
        const int formBottom = form.height() - form.menuBar()->height();
        QVERIFY(Widgets(form).SpeedButton8->geometry().bottom() < formBottom);
        // The issue row lies above the launch button.
        QVERIFY(Widgets(form).GIV->geometry().bottom() < Widgets(form).SpeedButton8->y());
        // The launch button must end left of the persons tree so it never overlaps it.
        QVERIFY(Widgets(form).SpeedButton8->geometry().right() < Widgets(form).VT->x());
        QVERIFY(Widgets(form).Box->geometry().bottom() < formBottom);
    }

    // At the smallest size the measures table shows three rows and the
    // brigade table seven (the last of them in part), whatever the style and
    // its fonts.
    void atTheSmallestSizeTheGridsShowTheirRows() {
        // The grid row checks rest on a single window size, 800 x 700.
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(800, 700);
        // The window system may apply the resize later, so the size is polled before any rows are
        // counted.
        QTRY_COMPARE(form.size(), QSize(800, 700));
        const std::pair<const StringGrid *, int> grids[] = {{Widgets(form).Obj_Table, 3},
                                                            {Widgets(form).Brg_Table, 7}};
        for (const auto &[grid, rows] : grids) {
            // The rows that the viewport shows, down to its last line of pixels.
            const int shown = grid->rowAt(grid->viewport()->height() - 1) + 1;
            // On failure the message reports the header height, the row height and the viewport
            // height, so a style-dependent shortfall can be read straight from the output.
            const QString shape = QStringLiteral(
                                      "%1: %2 rows shown, titles %3 high, rows %4, %5 "
                                      "left for them")
                                      .arg(grid->objectName())
                                      .arg(shown)
                                      .arg(grid->horizontalHeader()->height())
                                      .arg(grid->rowHeight(0))
                                      .arg(grid->viewport()->height());
            QVERIFY2(shown == rows, qPrintable(shape));
            QVERIFY2(grid->rowHeight(0) == 19, qPrintable(shape));
        }
    }

    // The form is never shown here. Every value checked is set while the form is being built.
    void startUpFillsDatesHeadersAndNumbers() {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Корвел"));
        QCOMPARE(form.size(), QSize(800, 700));
        QCOMPARE(form.y(), 10);
        // Cells takes the column first: column 0 holds the row numbers under the "№" title, and
        // row 0 holds the titles. That is why RowCount is one more than the data rows.
        QCOMPARE(Widgets(form).Brg_Table->Cells(0, 0), QStringLiteral("№"));
        QCOMPARE(Widgets(form).Brg_Table->Cells(0, data::kBrigadeRows),
                 QString::number(data::kBrigadeRows));
        QCOMPARE(Widgets(form).Obj_Table->Cells(0, data::kMeasuresRows),
                 QString::number(data::kMeasuresRows));
        QCOMPARE(Widgets(form).Brg_Table->RowCount(), data::kBrigadeRows + 1);
        QCOMPARE(Widgets(form).Brg_Table->ColCount(), 4);
        QCOMPARE(Widgets(form).Obj_Table->RowCount(), data::kMeasuresRows + 1);
        QCOMPARE(Widgets(form).Obj_Table->Cells(2, 0),
                 QStringLiteral("Что должно быть отключено и где заземлено"));
        QCOMPARE(Widgets(form).TimeE->text(), QStringLiteral("20 - 00"));
        // The start date comes from the real clock, so only its dd.mm.yy shape is checked.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d$"))
                    .match(Widgets(form).DataN->text())
                    .hasMatch());
        QCOMPARE(Widgets(form).RUC->currentText(), QStringLiteral("Не назначается"));
        QCOMPARE(Widgets(form).DOP->currentText(), QStringLiteral("Оперативному персоналу"));
        QCOMPARE(Widgets(form).GRR->currentText(), QStringLiteral("V"));
        QCOMPARE(Widgets(form).GRP->currentText(), QStringLiteral("IV"));
        QCOMPARE(Widgets(form).GR->currentText(), QStringLiteral("I"));
        QCOMPARE(Widgets(form).NameEL->text(), QStringLiteral("Фамилия И.О."));
        QVERIFY(!Widgets(form).Undo->isEnabled());
        QVERIFY(!Widgets(form).MenuItem7->isVisible());
        QVERIFY(!Widgets(form).MenuItem22->isVisible());
        QVERIFY(Widgets(form).Button1->isHidden());
        QCOMPARE(Widgets(form).SpeedButton8->text(),
                 QStringLiteral("З А П О Л Н И Т Ь    Н А Р Я Д"));
        QCOMPARE(Widgets(form).Timer1->interval(), 10);
    }

    void durationButtonsSetTheDefaultDates() {
        TForm1 form;
        // The clock is fixed two minutes before the end of 2026, so every date computed from it
        // has to roll over both the month and the year.
        form.SetClock([] { return data::dates::MakeDateTime(2026, 12, 31, 23, 58, 0); });
        // The end dates imply spans of 1, 4, 9 and 14 days after the start date.
        const std::pair<QPushButton *, const char *> buttons[] = {
            {Widgets(form).Button15, "02.01.27"},
            {Widgets(form).Button7, "05.01.27"},
            {Widgets(form).Button8, "10.01.27"},
            {Widgets(form).Button9, "15.01.27"},
        };
        // Each click rewrites every date and time field. The start day and times therefore stay
        // the same from button to button, and only the end date changes.
        for (const auto &[button, end] : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            // From 31.12.26 23:58 the start moves to the next day, 01.01.27, at 00 - 05. The given
            // date 01.01.27 is paired with 00 - 00.
            QCOMPARE(Widgets(form).DataN->text(), QStringLiteral("01.01.27"));
            QCOMPARE(Widgets(form).TimeN->text(), QStringLiteral("00 - 05"));
            QCOMPARE(Widgets(form).DataE->text(), QString::fromLatin1(end));
            QCOMPARE(Widgets(form).TimeE->text(), QStringLiteral("20 - 00"));
            QCOMPARE(Widgets(form).DataG->text(), QStringLiteral("01.01.27"));
            QCOMPARE(Widgets(form).TimeG->text(), QStringLiteral("00 - 00"));
        }
    }

    // The hidden "Настройки" button only shows the dialog: nothing is copied
    // into it or back from it.
    void theHiddenSettingsButtonOnlyShowsTheDialog() {
        TForm1 form;
        TForm2 dialog(&form);
        // Only the first of the five dialog slots is filled, so any other dialog the click touched
        // would be null.
        form.SetDialogs({&dialog, nullptr, nullptr, nullptr, nullptr});
        QVERIFY(Widgets(form).Settings->isHidden());
        QCOMPARE(Widgets(form).Settings->text(), QStringLiteral("Настройки"));
        // The saved option is set before the click so that the LineCell check below can catch a
        // copy into the dialog.
        form.Session().Saved.FillWithDashes = true;
        bool shownModally = false;
        // The click opens the dialog modally and blocks inside its event loop. The zero-delay
        // timer fires inside that loop: it records whether the dialog is the active modal widget,
        // changes a box, and closes the dialog so the click can return.
        QTimer::singleShot(0, &dialog, [&] {
            shownModally = QApplication::activeModalWidget() == &dialog;
            // GruppaB is changed inside the dialog so that the GroupsInAllTables check can catch a
            // copy back into the session.
            dialog.GruppaB->setChecked(true);
            dialog.close();
        });
        Widgets(form).Settings->click();
        QVERIFY(shownModally);
        QVERIFY(!form.Session().SettingsApplied);
        QVERIFY(!dialog.LineCell->isChecked());            // not applied
        QVERIFY(!form.Session().Saved.GroupsInAllTables);  // not copied back
    }

    // Each menu's items in display order: object names, "-" for a
    // separator, "!" before what is hidden, a submenu as "name>".
    void menusHoldTheirItemsInOrder_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Файл") << "MenuItem1"
                              << QStringList{"MenuItem47", "-",          "MenuItem17", "MenuItem16",
                                             "MenuItem5",  "-",          "Import",     "!MenuItem7",
                                             "-",          "!MenuItem8", "!MenuItem9", "!-",
                                             "MenuItem6",  "MenuItem23"};
        QTest::newRow("Правка") << "MenuItem24"
                                << QStringList{"MenuItem13", "MenuItem14",  "-",
                                               "MenuItem25", "MenuItem39>", "MenuItem40"};
        QTest::newRow("Очистить ВС")
            << "MenuItem39"
            << QStringList{"MenuItem41", "MenuItem42", "MenuItem43", "MenuItem44", "MenuItem45"};
        QTest::newRow("Поиск") << "MenuItem2" << QStringList{"MenuItem10", "MenuItem11"};
        QTest::newRow("Настройка") << "MenuItem3" << QStringList{"MenuItem12"};
        QTest::newRow("Справка") << "MenuItem4"
                                 << QStringList{"MenuItem20", "-",     "MenuItem19", "MenuItem49",
                                                "-",          "EMail", "!MenuItem22"};
        QTest::newRow("role popup")
            << "SelectF" << QStringList{"mBrg", "mRuk", "mPr", "mGN", "mNab", "mDop"};
        QTest::newRow("saved brigade") << "Insert_BRG" << QStringList{"MenuItem46"};
        QTest::newRow("objects folder") << "FoldState" << QStringList{"Vis", "NVis"};
        QTest::newRow("measures table")
            << "Table_pMenu" << QStringList{"Undo",       "-",          "MenuItem28", "MenuItem27",
                                            "MenuItem29", "MenuItem30", "-",          "MenuItem32",
                                            "-",          "MenuItem34", "MenuItem35"};
        QTest::newRow("Поручается") << "Work" << QStringList{"wrk1", "wrk2", "wrk3", "wrk4",
                                                             "wrk5", "wrk6", "wrk7", "wrkEdit"};
        QTest::newRow("Отдельные указания")
            << "OUrytm"
            << QStringList{"our1", "our2", "our3", "our4", "our5", "our6", "our7", "wrkEdit1"};
    }
    void menusHoldTheirItemsInOrder() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        TForm1 form;
        // Menus are found by object name anywhere under the form, including popup menus that are
        // not on the menu bar.
        const auto *shown = form.findChild<QMenu *>(menu);
        QVERIFY(shown != nullptr);
        QStringList names;
        for (const QAction *action : shown->actions()) {
            // The submenu test comes first, so an action carrying a submenu is written as "name>"
            // and never as its own object name.
            const QString name = action->menu() != nullptr ? action->menu()->objectName() + ">"
                                 : action->isSeparator()   ? QStringLiteral("-")
                                                           : action->objectName();
            // isVisible reads the action's own visible flag. It works on a form that is never
            // shown, and it also marks hidden separators, as in "!-".
            names << (action->isVisible() ? name : "!" + name);
        }
        QCOMPARE(names, items);
    }

    void theMainMenuAndTheCaptions() {
        TForm1 form;
        QStringList menus;
        // Every entry of the menu bar is expected to carry a menu. Its object name is joined with
        // its text so that both are checked in one list.
        for (const QAction *action : form.menuBar()->actions())
            menus << action->menu()->objectName() + " " + action->text();
        QCOMPARE(
            menus,
            (QStringList{QStringLiteral("MenuItem1 Файл"), QStringLiteral("MenuItem24 Правка"),
                         QStringLiteral("MenuItem2 Поиск"), QStringLiteral("MenuItem3 Настройка"),
                         QStringLiteral("MenuItem4 Справка")}));
        QCOMPARE(form.menuBar()->objectName(), QStringLiteral("MainMenu1"));
        // Each action is paired with the caption it must show. The submenu's caption is read
        // through its menuAction.
        const std::pair<QAction *, const char *> captions[] = {
            {Widgets(form).MenuItem47, "Сохранить всё"},
            {Widgets(form).MenuItem17, "Сохранить выделенных отв.лиц"},
            {Widgets(form).MenuItem16, "Сохранить выделенные объекты"},
            {Widgets(form).MenuItem5, "Присоединить"},
            {Widgets(form).Import, "Импорт"},
            {Widgets(form).MenuItem7, "Экспорт данных в html"},
            {Widgets(form).MenuItem8, "Создать резервную копию"},
            {Widgets(form).MenuItem9, "Загрузить резервную копию"},
            {Widgets(form).MenuItem6, "Выход"},
            {Widgets(form).MenuItem23, "Выход без сохранения"},
            {Widgets(form).MenuItem13, "Отменить изменеия в отв.лицах"},
            {Widgets(form).MenuItem14, "Отменить изменения в объектах"},
            {Widgets(form).MenuItem25, "Очистить временную область"},
            {Widgets(form).MenuItem39->menuAction(), "Очистить ВС"},
            {Widgets(form).MenuItem41_45[0], "Руководитель"},
            {Widgets(form).MenuItem41_45[1], "Допускающий"},
            {Widgets(form).MenuItem41_45[2], "Производитель"},
            {Widgets(form).MenuItem41_45[3], "Наблюдающий"},
            {Widgets(form).MenuItem41_45[4], "Выдающий наряд"},
            {Widgets(form).MenuItem40, "Сброс"},
            {Widgets(form).MenuItem10, "Найти отв. лицо"},
            {Widgets(form).MenuItem11, "Найти объект"},
            {Widgets(form).MenuItem12, "Настройки"},
            {Widgets(form).MenuItem20, "Оперативная справка"},
            {Widgets(form).EMail, "Написать письмо"},
            {Widgets(form).MenuItem22, "О программе Корвел"},
            {Widgets(form).mBrg, "Член бригады"},
            {Widgets(form).mRuk, "Руководитель"},
            {Widgets(form).mPr, "Производитель"},
            {Widgets(form).mGN, "Выдающий наряд"},
            {Widgets(form).mNab, "Наблюдающий"},
            {Widgets(form).mDop, "Допускающий"},
            {Widgets(form).MenuItem46, "Назначить"},
            {Widgets(form).Vis, "Отображается"},
            {Widgets(form).NVis, "Не отображается"},
            {Widgets(form).Undo, "Отменить"},
            {Widgets(form).MenuItem28, "Копировать"},
            {Widgets(form).MenuItem27, "Вырезать"},
            {Widgets(form).MenuItem29, "Вставить"},
            {Widgets(form).MenuItem30, "Удалить"},
            {Widgets(form).MenuItem32, "Выделить всё"},
            {Widgets(form).MenuItem34, "Вставить строки"},
            {Widgets(form).MenuItem35, "Удалить строки"},
            {Widgets(form).wrk[0], " - текущий ремонт"},
            {Widgets(form).wrk[4], " - высоковольтные испытания"},
            {Widgets(form).wrk[6], "???"},
            {Widgets(form).wrkEdit, "Редактировать"},
            {Widgets(form).our[0], "На месте производства работ заземлить"},
            {Widgets(form).our[6], "???"},
            {Widgets(form).wrkEdit1, "Редактировать"},
        };
        // The captions are UTF-8 source literals, so they are decoded with fromUtf8 before the
        // comparison.
        for (const auto &[action, caption] : captions)
            QCOMPARE(action->text(), QString::fromUtf8(caption));
    }

    void helpMenuOpensTheHelpFileAndTheWebPages() {
        TForm1 form;
        // Only openings with the file and https schemes are captured, in the order they happen.
        OpenedUrls opened({QStringLiteral("file"), QStringLiteral("https")});
        // Four triggers are expected to give exactly four URLs, in the same order.
        Widgets(form).MenuItem20->trigger();
        Widgets(form).MenuItem19->trigger();
        Widgets(form).MenuItem49->trigger();
        Widgets(form).EMail->trigger();
        QCOMPARE(opened.urls.size(), 4);
        // The help file is resolved against the current directory, not against the working folder.
        QCOMPARE(opened.urls[0], QUrl::fromLocalFile(QDir::current().filePath("help.chm")));
        QCOMPARE(opened.urls[1], QUrl(QString::fromLatin1(web::kFirstHomePage)));
        QCOMPARE(opened.urls[2], QUrl(QString::fromLatin1(web::kSecondHomePage)));
        QCOMPARE(opened.urls[3], QUrl(QString::fromLatin1(web::kFeedbackPage)));
#ifdef _WIN32
        // Over the main window: the help file restored, the web pages shown.
        const int shows[] = {SW_RESTORE, SW_SHOW, SW_SHOW, SW_SHOW};
        QCOMPARE(opened.ShellCalls().size(), std::size(shows));
        for (std::size_t k = 0; k < std::size(shows); ++k) {
            QCOMPARE(opened.ShellCalls()[k].owner, reinterpret_cast<HWND>(form.winId()));
            QCOMPARE(opened.ShellCalls()[k].show, shows[k]);
        }
#endif
        // The caption of the first home-page item ends with that page's address in angle brackets.
        QVERIFY(Widgets(form).MenuItem19->text().endsWith(QStringLiteral("<") +
                                                          web::kFirstHomePage + ">"));
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
