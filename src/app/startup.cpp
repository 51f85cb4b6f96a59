#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>
#include <span>

#include "core/format/startup_reads.h"
#include "core/io/folder_lock.h"
#include "gui/dialogs/about_dialog.h"
#include "gui/dialogs/insert_editor.h"
#include "gui/dialogs/question.h"
#include "gui/dialogs/search_dialog.h"
#include "gui/dialogs/settings_dialog.h"
#include "gui/main_window/main_window.h"
#include "gui/qt/qt_path.h"
#include "platform/shell_open.h"

namespace {

struct Caption {
    const char *source;
    const char *russian;
};

// The three that every text of the program and its toolkit goes through.
constexpr Caption kAnyContext[] = {
    {"&Yes", "&Да"},
    {"&No", "&Нет"},
    {"Cancel", "Отмена"},
};

// The other standard button texts, in the words of every platform theme
// that names them; "OK" stays as it is.
constexpr Caption kStandardButtons[] = {
    {"&Cancel", "Отмена"},
    {"Save", "Сохранить"},
    {"&Save", "&Сохранить"},
    {"Save All", "Сохранить все"},
    {"Open", "Открыть"},
    {"Yes to &All", "Да для &всех"},
    {"N&o to All", "Нет для в&сех"},
    {"Abort", "Прервать"},
    {"Retry", "Повторить"},
    {"Ignore", "Пропустить"},
    {"Close", "Закрыть"},
    {"&Close", "&Закрыть"},
    {"Discard", "Не сохранять"},
    {"Close without Saving", "Закрыть без сохранения"},
    {"Help", "Справка"},
    {"Apply", "Применить"},
    {"Reset", "Сбросить"},
    {"Restore Defaults", "По умолчанию"},
};

// The file types that Qt's own Russian translation lacks (Qt 6.4): the
// "Тип" of a folder in the file dialogs, and the like.
constexpr Caption kFileTypes[] = {
    {"Folder", "Папка"},    {"File Folder", "Папка с файлами"},
    {"Drive", "Диск"},      {"Shortcut", "Ярлык"},
    {"Alias", "Псевдоним"}, {"Unknown", "Неизвестно"},
};

QString Find(std::span<const Caption> captions, QLatin1StringView source) {
    for (const Caption &caption : captions) {
        if (source == QLatin1StringView(caption.source))
            return QString::fromUtf8(caption.russian);
    }
    return {};
}

// Puts Russian captions on the toolkit's standard dialog buttons, whatever
// the platform theme that words them, and the file types that Qt's own
// translation leaves in English.
class ButtonCaptionTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        if (sourceText == nullptr)
            return {};
        const QLatin1StringView source(sourceText);
        QString russian = Find(kAnyContext, source);
        // The platform themes ("QPlatformTheme", "QGnomeTheme", ...) word
        // the standard buttons.
        const QLatin1StringView from(context != nullptr ? context : "");
        if (russian.isEmpty() && from.startsWith(QLatin1StringView("Q")) &&
            from.endsWith(QLatin1StringView("Theme"))) {
            russian = Find(kStandardButtons, source);
        }
        if (russian.isEmpty() && from == QLatin1StringView("QAbstractFileIconProvider"))
            russian = Find(kFileTypes, source);
        return russian;
    }
};

}  // namespace

void InstallButtonCaptions(QApplication &application) {
    application.installTranslator(new ButtonCaptionTranslator(&application));
}

void InstallTranslations(QApplication &application) {
    // Dates, numbers and file types as a Russian user reads them, whatever
    // the system's locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Without the file Qt keeps its English texts; the program works on.
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(qt);
    else
        delete qt;
    // The translator installed last is asked first.
    InstallButtonCaptions(application);
}

bool MayOpenWorkingFolder(io::FolderLock &lock, bool *asked) {
    // A folder that cannot be locked (a network file system without locks)
    // is opened all the same: the saves still ask before they replace a
    // file that another copy changed.
    if (lock.Take(".") != io::FolderLock::State::HeldElsewhere)
        return true;
    if (asked != nullptr)
        *asked = true;
    return AskWarning(
               nullptr, QStringLiteral("Предупреждение!"),
               QStringLiteral("Рабочая папка \"%1\" уже открыта в другой копии программы.\n\n"
                              "Если работать в обеих копиях сразу, одна может затереть "
                              "сохранённое другой.\nВсё равно открыть папку здесь?")
                   .arg(ShownWorkingFolder()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

int MainProgram(int argc, char **argv) {
    // The databases are read on threads of their own while Qt starts and
    // the windows are made; the main window takes them where it needs them.
    std::optional<data::StartUpReads> reads(std::in_place);
    QApplication application(argc, argv);
    InstallTranslations(application);
    // Held until the program ends; the system lets it go however it ends.
    io::FolderLock lock;
    bool asked = false;
    if (!MayOpenWorkingFolder(lock, &asked))
        return 0;
    // While the user answered, the other copy may have saved: the window
    // reads the files again itself.
    if (asked)
        reads.reset();
    platform::InstallDesktopOpener();

    // The windows in their order of creation; the main window first.
    TForm1 form1(nullptr, reads ? &*reads : nullptr);
    TForm2 form2(&form1);
    TForm3 form3(&form1);
    TForm4 form4(&form1);
    TAb ab(&form1);
    TForm5 form5(&form1);
    form1.SetDialogs({&form2, &form3, &form4, &ab, &form5});

    form1.show();
    return application.exec();
}
