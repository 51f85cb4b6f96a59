// "Заполнить наряд" against real windows on an X server: only a visible,
// unowned window whose title begins with the document's name (Latin a, o, c)
// stops the run.
#include <QDialog>
#include <QtTest>
#include <filesystem>

#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"
#include "message_answers.h"
#include "opened_urls.h"
#include "platform/top_level_windows.h"
#include "working_folder.h"

namespace {

const QString kLatinTitle = QStringLiteral("Нaряд-дoпуcк.rtf - LibreOffice Writer");
const QString kCyrillicTitle = QStringLiteral("Наряд-допуск.rtf - LibreOffice Writer");

// Waits until the desktop lists a shown window of this title.
bool Listed(const QString &title) {
    const std::string caption = ToCp1251(title);
    return QTest::qWaitFor([&] {
        for (const data::TopLevelWindow &window : platform::TopLevelWindows()) {
            if (window.caption == caption && window.visible)
                return true;
        }
        return false;
    });
}

}  // namespace

class OpenDocumentX11Test : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder_;

    // Runs "Заполнить наряд" with every question answered Yes; returns the
    // texts of the messages shown.
    QStringList Run() {
        TForm1 form;
        OpenedUrls opened({QStringLiteral("file")});  // nothing is really opened
        MessageAnswers catcher(QMessageBox::Yes);
        form.Button1Click();
        return catcher.texts;
    }

  private slots:
    void init() { folder_ = std::make_unique<WorkingFolder>(WorkingFolder::WithBaseAndPermits); }
    void cleanup() { folder_.reset(); }

    void aShownDocumentWindowStopsTheRun() {
        QWidget office;
        office.setWindowTitle(kLatinTitle);
        office.resize(300, 200);
        office.show();
        QVERIFY(QTest::qWaitForWindowExposed(&office));
        QVERIFY(Listed(kLatinTitle));
        const QStringList texts = Run();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0], QStringLiteral("Закройте окно \"") + kLatinTitle + "\"");
        QVERIFY(std::filesystem::is_empty(u8"Наряды"));
    }

    void otherWindowsDoNotStopIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Cyrillic а, о, с") << QStringLiteral("cyrillic");
        QTest::newRow("hidden") << QStringLiteral("hidden");
        QTest::newRow("owned") << QStringLiteral("owned");
    }

    void otherWindowsDoNotStopIt() {
        QFETCH(QString, kind);
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("Владелец"));
        owner.show();
        QDialog office(kind == QStringLiteral("owned") ? &owner : nullptr);
        office.setWindowTitle(kind == QStringLiteral("cyrillic") ? kCyrillicTitle : kLatinTitle);
        office.resize(300, 200);
        if (kind != QStringLiteral("hidden")) {
            office.show();
            QVERIFY(QTest::qWaitForWindowExposed(&office));
            QVERIFY(Listed(office.windowTitle()));
        } else {
            office.winId();  // created, never mapped
        }
        const QStringList texts = Run();
        // Only the validation warning of the empty permit comes, answered Yes.
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts[0].startsWith(QStringLiteral("Обнаружены следующие ошибки:")));
        QVERIFY(!std::filesystem::is_empty(u8"Наряды"));
    }
};

QTEST_MAIN(OpenDocumentX11Test)
#include "open_document_x11_test.moc"
