#include "app/startup.h"

#include <QApplication>
#include <QTranslator>

#include "dialogs/about_dialog.h"
#include "dialogs/insert_editor.h"
#include "dialogs/search_dialog.h"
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

    // The windows in their order of creation; the main window first.
    TForm1 form1;
    TForm2 form2(&form1);
    TForm3 form3(&form1);
    TForm4 form4(&form1);
    TAb ab(&form1);
    TForm5 form5(&form1);
    form1.SetDialogs({&form2, &form3, &form4, &ab, &form5});

    form1.show();
    return application.exec();
}
