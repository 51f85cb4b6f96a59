// Started from a copy of the Windows folder: checks that Qt, through the
// folder's qt.conf, finds its plugins and its Russian translations beside
// the program. Prints what it found; exits 0 when everything is there.

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace {

bool Check(bool ok, const QString &what) {
    std::printf("%s %s\n", ok ? "found:" : "MISSING:", qUtf8Printable(what));
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool ok = Check(plugins == folder + "/plugins", "plugins in " + plugins);
    ok = Check(translations == folder + "/translations", "translations in " + translations) && ok;
    ok = Check(QDir(plugins).exists("platforms/qwindows.dll"), "the Windows platform plugin") && ok;

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTranslator qtbase;
    ok = Check(qtbase.load(russian, "qtbase", "_", translations), "qtbase_ru.qm") && ok;
    ok = Check(qtbase.translate("QPlatformTheme", "&Yes") == QStringLiteral("&Да"),
               "the Russian \"&Yes\" of qtbase") &&
         ok;
    return ok ? 0 : 1;
}
