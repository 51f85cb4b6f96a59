#include "app/startup.h"

#include <QApplication>
#include <QTranslator>

#include "dialogs/settings_dialog.h"
#include "editor/main_window.h"

namespace {

// Maps the toolkit's standard button captions, whatever their context.
class ButtonCaptionTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char *, int) const override {
        const QLatin1StringView source(sourceText);
        if (source == QLatin1StringView("&Yes"))
            return QStringLiteral("&Да");
        if (source == QLatin1StringView("&No"))
            return QStringLiteral("&Нет");
        if (source == QLatin1StringView("Cancel"))
            return QStringLiteral("Отмена");
        return {};
    }
};

}  // namespace

void InstallButtonCaptions(QApplication &application) {
    application.installTranslator(new ButtonCaptionTranslator(&application));
}

int MainProgram(int argc, char **argv) {
    QApplication application(argc, argv);
    InstallButtonCaptions(application);

    TForm1 form1;
    TForm2 form2(&form1);
    form1.SetSettingsDialog(&form2);

    form1.show();
    return application.exec();
}
