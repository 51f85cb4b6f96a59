// "Заполнить наряд" against real windows on an X server: only a visible,
// unowned window whose title begins with the document's name (Latin a, o, c)
// stops the run.
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <filesystem>

#include "form_widgets.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_text.h"
#include "message_answers.h"
#include "message_catcher.h"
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

// The first shown, unowned window whose caption begins with the document's
// name, or an empty text when there is none.
QString DocumentWindowCaption() {
    const std::string name = ToCp1251(QStringLiteral("Нaряд-дoпуcк"));
    for (const data::TopLevelWindow &window : platform::TopLevelWindows()) {
        if (window.visible && !window.owned && window.caption.starts_with(name))
            return FromCp1251(window.caption);
    }
    return {};
}

// The captions of the shown, unowned windows, once they have stayed the
// same for three seconds: a viewer first names its window after the file
// and then, once it has read the document, maybe after the document's title.
QStringList SettledCaptions() {
    auto captions = [] {
        QStringList list;
        for (const data::TopLevelWindow &window : platform::TopLevelWindows()) {
            if (window.visible && !window.owned)
                list << FromCp1251(window.caption);
        }
        return list;
    };
    QStringList last = captions();
    QElapsedTimer unchanged;
    unchanged.start();
    for (QElapsedTimer waited; !waited.isValid() || waited.elapsed() < 30000;) {
        if (!waited.isValid())
            waited.start();
        QTest::qWait(100);
        const QStringList now = captions();
        if (now != last) {
            last = now;
            unchanged.restart();
        } else if (unchanged.elapsed() >= 3000) {
            break;
        }
    }
    return last;
}

QByteArray Document() {
    QFile file(QStringLiteral("Наряды/Нaряд-дoпуcк.rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The desktop's RTF application for the program's file addresses: AbiWord,
// one process for each document opened.
class Viewer : public QObject {
    Q_OBJECT

  public:
    Viewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Viewer() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        for (QProcess *process : processes)
            Close(*process);
    }

    // Ends the viewer as closing its window does.
    static void Close(QProcess &process) {
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished();
    }

    QList<QProcess *> processes;

  public slots:
    void open(const QUrl &url) {
        auto *process = new QProcess(this);
        process->start(QStringLiteral("abiword"), {url.toLocalFile()});
        processes.append(process);
    }
};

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
        Widgets(form).SpeedButton8->click();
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

    // AbiWord shows the permit that the run opened: the next run names its
    // window and writes nothing; once it is closed, the next run writes.
    void theViewerOfTheLastPermitStopsTheNextRunUntilItCloses() {
        if (QStandardPaths::findExecutable(QStringLiteral("abiword")).isEmpty())
            QSKIP("AbiWord (abiword) is not installed");
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Viewer viewer;
        MessageCatcher catcher(QMessageBox::Yes);  // the empty permit's warning: Yes
        auto generate = [&] { QTest::mouseClick(Widgets(form).SpeedButton8, Qt::LeftButton); };

        generate();
        QCOMPARE(viewer.processes.size(), 1);
        QVERIFY2(QTest::qWaitFor([] { return !DocumentWindowCaption().isEmpty(); }, 30000),
                 "AbiWord shows no window of the permit");
        const QStringList captions = SettledCaptions();
        const QString caption = DocumentWindowCaption();
        QVERIFY2(caption.startsWith(QStringLiteral("Нaряд-дoпуcк.rtf")),
                 qPrintable(captions.join(QStringLiteral(" | "))));
        const QByteArray first = Document();
        QVERIFY(!first.isEmpty());

        Widgets(form).Organisation->setText(QStringLiteral("ООО «Проверка»"));
        catcher.texts.clear();
        generate();
        QCOMPARE(catcher.texts,
                 QStringList{QStringLiteral("Закройте окно \"") + caption + QStringLiteral("\"")});
        QCOMPARE(Document(), first);
        QCOMPARE(viewer.processes.size(), 1);

        Viewer::Close(*viewer.processes[0]);
        QVERIFY(QTest::qWaitFor([] { return DocumentWindowCaption().isEmpty(); }, 10000));
        catcher.texts.clear();
        generate();
        QVERIFY(!catcher.texts.join('|').contains(QStringLiteral("Закройте окно")));
        QVERIFY(Document().contains(ToCp1251(QStringLiteral("ООО «Проверка»")).c_str()));
        QCOMPARE(viewer.processes.size(), 2);
    }
};

QTEST_MAIN(OpenDocumentX11Test)
#include "open_document_x11_test.moc"
