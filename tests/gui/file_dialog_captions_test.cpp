// The file dialogs of the "Файл" menu, as the menu's commands open them,
// carry the standard captions: "Сохранить как" for a save, "Открыть" for an
// open. Elsewhere they are Qt's own dialogs; on Windows the system's own,
// found among the program's windows.
#include <QAction>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

#ifdef _WIN32
#include <windows.h>
#endif

#include "gui/main_window/main_window.h"
#include "working_folder.h"

namespace {

#ifdef _WIN32
// A shown dialog window of this program (a common dialog's window class).
HWND ShownDialog() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
                std::wstring(name) == L"#32770") {
                *reinterpret_cast<HWND *>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}
#endif

// Runs command and reads the caption of the file dialog it opens, which is
// then cancelled. Empty when no dialog came up.
std::optional<QString> FileDialogCaption(const std::function<void()> &command) {
    std::optional<QString> caption;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
#ifdef _WIN32
        if (HWND dialog = ShownDialog()) {
            wchar_t text[256] = {};
            GetWindowTextW(dialog, text, 256);
            caption = QString::fromWCharArray(text);
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            timer.stop();
        }
#else
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            caption = dialog->windowTitle();
            dialog->reject();
            timer.stop();
        }
#endif
    });
    timer.start();
    // A command whose dialog never comes up would wait for ever: the time is bounded.
    QTimer::singleShot(20000, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    command();
    return caption;
}

}  // namespace

class FileDialogCaptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void theFileCommandsDialogsAreCaptioned_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        const QString save = QStringLiteral("Сохранить как");
        const QString open = QStringLiteral("Открыть");
        QTest::newRow("persons") << QStringLiteral("MenuItem17") << save;
        QTest::newRow("objects") << QStringLiteral("MenuItem16") << save;
        QTest::newRow("merge") << QStringLiteral("MenuItem5") << open;
        QTest::newRow("import") << QStringLiteral("Import") << open;
    }

    void theFileCommandsDialogsAreCaptioned() {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        WorkingFolder folder(WorkingFolder::WithBase);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *action = form.findChild<QAction *>(command);
        QVERIFY(action != nullptr);
        const std::optional<QString> shown = FileDialogCaption([action] { action->trigger(); });
        QVERIFY2(shown.has_value(), "no file dialog came up");
        QCOMPARE(*shown, caption);
    }
};

QTEST_MAIN(FileDialogCaptionsTest)
#include "file_dialog_captions_test.moc"
