// The standard buttons of the message boxes under each platform theme that
// the desktop may ask for (PERMIT_TEST_THEME names the one of this run).
#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include "app/startup.h"

class ButtonCaptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // PERMIT_TEST_THEME names the theme of this run; when it is unset, theme is empty and the test
    // expects the plain "Cancel".
    void everyStandardButtonIsRussian() {
        const QString theme = qEnvironmentVariable("PERMIT_TEST_THEME");
        {
            // Without the captions the theme's own words show that it is in effect.
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Cancel);
            // Under the gnome theme the caption carries a mnemonic ampersand; under any other
            // theme it does not.
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), theme == QLatin1StringView("gnome")
                                                                  ? QStringLiteral("&Cancel")
                                                                  : QStringLiteral("Cancel"));
        }
        // This is called only after the check above, so that check sees the theme's words and not
        // these captions.
        InstallButtonCaptions(*qApp);

        // These eighteen buttons all go into one box, so box.button() finds each one below.
        const QMessageBox::StandardButton all[] = {
            QMessageBox::Ok,     QMessageBox::Save,    QMessageBox::SaveAll,
            QMessageBox::Open,   QMessageBox::Yes,     QMessageBox::YesToAll,
            QMessageBox::No,     QMessageBox::NoToAll, QMessageBox::Abort,
            QMessageBox::Retry,  QMessageBox::Ignore,  QMessageBox::Close,
            QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Help,
            QMessageBox::Apply,  QMessageBox::Reset,   QMessageBox::RestoreDefaults,
        };
        QMessageBox box;
        for (const QMessageBox::StandardButton button : all)
            box.addButton(button);
        // A Latin letter in any caption except OK means a button was left untranslated.
        const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (const QMessageBox::StandardButton button : all) {
            const QString text = box.button(button)->text();
            // When a caption is empty, the failure names the button by its enum value in hex.
            QVERIFY2(!text.isEmpty(), qPrintable(QString::number(button, 16)));
            // OK stays Latin, so it is compared with its ampersands removed: "&OK" becomes "OK".
            if (button == QMessageBox::Ok) {
                QCOMPARE(QString(text).remove('&'), QStringLiteral("OK"));
            } else {
                QVERIFY2(!text.contains(latin), qPrintable(theme + ": " + text));
            }
        }
        // Yes, No and Cancel must also match exact Russian captions, with mnemonics only on Yes
        // and No.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    }
};

// QTEST_MAIN creates the application object that qApp and the message boxes need.
QTEST_MAIN(ButtonCaptionsTest)
#include "button_captions_x11_test.moc"
