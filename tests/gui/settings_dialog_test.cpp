/*
 * Checks the settings dialog TForm2 on its own and through SettingsSession, which copies saved
 * settings into the dialog once per session, reads live settings back from it, and runs it
 * modally. After the dialog closes by either path, the session copies the dialog's choices back
 * into Saved, except for the wording radio buttons. Each test builds its own dialog and session,
 * so no state is shared between tests. The last test checks that InstallButtonCaptions gives the
 * standard message-box buttons Russian captions.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "app/startup.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/dialogs/settings_session.h"
#include "gui/qt/qt_text.h"

class SettingsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void designedStates() {
        TForm2 dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройки"));
        // Fixed, and at least as designed.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.width() >= 394 && dialog.height() >= 382);
        QVERIFY(dialog.LineCell1->isChecked());
        QVERIFY(!dialog.LineCell->isChecked());
        QVERIFY(dialog.CheckBox2->isChecked());
        QVERIFY(!dialog.CheckBox5->isChecked());
        QVERIFY(dialog.RadioButton1->isChecked());
        QCOMPARE(dialog.GRUPPA->text(), QStringLiteral(" гр."));
        QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("stz"))->text(),
                 QStringLiteral("Вставлять штамп:"));
    }

    // Every caption can be read in full with the font in use: each label and
    // check box has the width it asks for, inside the dialog.
    void everyCaptionFits() {
        TForm2 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QWidget *> captions = dialog.findChildren<QWidget *>();
        int checked = 0;
        for (QWidget *widget : captions) {
            if (qobject_cast<QLabel *>(widget) == nullptr &&
                qobject_cast<QAbstractButton *>(widget) == nullptr) {
                continue;
            }
            // The part of a widget inside the dialog: at x 300 with width 120 in a 394-wide
            // dialog, only 94 pixels show, and the size hint must fit in that.
            const int visible = std::min(widget->width(), dialog.width() - widget->x());
            QVERIFY2(widget->sizeHint().width() <= visible,
                     qPrintable(widget->objectName() + QStringLiteral(": ") +
                                QString::number(widget->sizeHint().width()) + " > " +
                                QString::number(visible)));
            QVERIFY2(widget->geometry().bottom() < dialog.height(),
                     qPrintable(widget->objectName()));
            ++checked;
        }
        // The count guards the loop itself, so a widget that is renamed or dropped cannot make the
        // test pass by being skipped.
        QCOMPARE(checked, 18);  // 8 labels, 7 check boxes, 2 radio buttons and OK
    }

    // LineCell1 and CheckBox5 are kept opposite: unchecking one checks the other, both through
    // setChecked and through a mouse click.
    void standardFormAndSeparateTablesStayOpposite() {
        TForm2 dialog;
        dialog.LineCell1->setChecked(false);
        QVERIFY(dialog.CheckBox5->isChecked());
        dialog.CheckBox5->setChecked(false);
        QVERIFY(dialog.LineCell1->isChecked());
        QTest::mouseClick(dialog.CheckBox5, Qt::LeftButton);
        QVERIFY(dialog.CheckBox5->isChecked());
        QVERIFY(!dialog.LineCell1->isChecked());
    }

    // Each saved flag drives a pair or a single control: dashes check LineCell and clear
    // CheckBox2, separate tables check CheckBox5 and clear LineCell1, the stamp checks stz,
    // perfective wording picks RadioButton2, and the prefix fills GRUPPA.
    void appliedOncePerStart() {
        TForm2 dialog;
        SettingsSession session;
        session.Saved.FillWithDashes = true;
        session.Saved.SeparateInstructionTables = true;
        session.Saved.InsertStamp = true;
        session.Saved.WordingPerfective = true;
        session.Saved.GroupPrefix = ToCp1251(QStringLiteral(" гр"));
        QVERIFY(!session.SettingsApplied);
        session.ApplySettingsToDialog(dialog);
        QVERIFY(session.SettingsApplied);
        QVERIFY(dialog.LineCell->isChecked());
        QVERIFY(!dialog.CheckBox2->isChecked());
        QVERIFY(dialog.CheckBox5->isChecked());
        QVERIFY(!dialog.LineCell1->isChecked());
        QVERIFY(dialog.stz->isChecked());
        QVERIFY(dialog.RadioButton2->isChecked());
        QCOMPARE(dialog.GRUPPA->text(), QStringLiteral(" гр"));

        // The user's changes stay; a second apply copies nothing.
        dialog.LineCell->setChecked(false);
        session.Saved.FillWithDashes = true;
        session.ApplySettingsToDialog(dialog);
        QVERIFY(!dialog.LineCell->isChecked());
    }

    // With both wording flags false the apply leaves whichever radio button is checked.
    void wordingFlagsOffLeaveTheRadioButtons() {
        TForm2 dialog;
        dialog.RadioButton2->setChecked(true);
        SettingsSession session;
        session.ApplySettingsToDialog(dialog);
        QVERIFY(dialog.RadioButton2->isChecked());
    }

    // GroupsInAllTables comes from the live GruppaB box, but InsertStamp comes from Saved, which
    // is false here, not from the checked stz box.
    void liveSettingsTakeTheStampFromTheSavedSetting() {
        TForm2 dialog;
        SettingsSession session;
        session.ApplySettingsToDialog(dialog);
        dialog.stz->setChecked(true);
        dialog.GruppaB->setChecked(true);
        const data::Settings live = session.Live(dialog);
        QVERIFY(live.GroupsInAllTables);
        QVERIFY(!live.InsertStamp);
    }

    void dialogCopiesBackHoweverItCloses_data() {
        QTest::addColumn<bool>("withOk");
        QTest::newRow("OK") << true;
        QTest::newRow("close box") << false;
    }

    void dialogCopiesBackHoweverItCloses() {
        QFETCH(bool, withOk);
        TForm2 dialog;
        SettingsSession session;
        session.Saved.WordingImperative = true;
        // Through the opposite pair this checks CheckBox5; the apply inside ShowDialog then resets
        // both from Saved.
        dialog.LineCell1->setChecked(false);  // designed state, overwritten by the apply
        // Runs inside ShowDialog's modal loop, once the dialog is up; the dialog is closed either
        // by the OK button or by close().
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY(dialog.isVisible());
            dialog.CheckBox5->setChecked(true);
            dialog.GruppaB->setChecked(true);
            dialog.stz->setChecked(true);
            dialog.RadioButton2->setChecked(true);
            dialog.GRUPPA->setText(QStringLiteral("гр. "));
            if (withOk) {
                QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
            } else {
                dialog.close();
            }
        });
        session.ShowDialog(dialog);
        QVERIFY(!dialog.isVisible());
        QVERIFY(session.Saved.SeparateInstructionTables);
        QVERIFY(!dialog.LineCell1->isChecked());
        QVERIFY(session.Saved.GroupsInAllTables);
        QVERIFY(session.Saved.InsertStamp);
        QCOMPARE(session.Saved.GroupPrefix, ToCp1251(QStringLiteral("гр. ")));
        QVERIFY(session.Saved.WordingImperative);  // radio buttons are not copied back
        QVERIFY(!session.Saved.WordingPerfective);
    }

    // The & in the expected captions marks the keyboard accelerator letter.
    void standardButtonsSpeakRussian() {
        InstallButtonCaptions(*qApp);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
