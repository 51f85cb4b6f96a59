/*
 * Runs commands so that any exception they throw ends as a warning message instead of leaving the
 * handler. FailureOf runs the work and turns the exception in flight into a reason text by
 * rethrowing it inside CurrentReason. RunCommand shows that reason under a given name, while
 * RunCommandOf takes the name from the sender's caption through CommandName. Neither lets an
 * exception out, not even one thrown while the message is being shown.
 */
#include "gui/qt/command_guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/io/files.h"
#include "core/text/utf8.h"
#include "gui/qt/message_box.h"

namespace {

QString FromUtf8(const std::string &text) {
    // The length is passed explicitly, so the text does not depend on a terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The reason of the exception being handled.
QString CurrentReason() {
    try {
        // The rethrow only works while an exception is being handled; called outside a catch, it
        // ends the program. Filesystem_error must be caught before system_error, which it derives
        // from.
        throw;
    } catch (const std::filesystem::filesystem_error &error) {
        QString reason = FromUtf8(io::ReasonOf(error.code()));
        if (!error.path1().empty())
            reason += QStringLiteral(" (\"%1\")").arg(FromUtf8(io::DisplayPath(error.path1())));
        return reason;
    } catch (const std::system_error &error) {
        return FromUtf8(io::ReasonOf(error.code()));
    } catch (const std::bad_alloc &) {
        return FromUtf8(io::ReasonOf(ENOMEM));
    } catch (const std::exception &error) {
        // The what() text goes through ValidUtf8 first, so bytes that are not valid UTF-8 cannot
        // reach QString::fromUtf8.
        return QStringLiteral("внутренняя ошибка программы (%1)")
            .arg(FromUtf8(text::ValidUtf8(error.what())));
    } catch (...) {
        return QStringLiteral("внутренняя ошибка программы");
    }
}

}  // namespace

std::optional<QString> FailureOf(const std::function<void()> &work) noexcept {
    try {
        work();
        return std::nullopt;
    } catch (...) {
        try {
            // Building the reason can throw as well, for example when memory runs out; the failure
            // is then reported with an empty reason.
            return CurrentReason();
        } catch (...) {
            // A null optional means success, so an empty QString still counts as a failure; the
            // message then reads "…не выполнена: ."
            return QString();
        }
    }
}

namespace {

void TellFailure(QWidget *parent, const QString &name, const QString &failure) {
    // An empty name, such as one from a sender that is neither an action nor a button, gives the
    // generic "Команда не выполнена".
    const QString what = name.isEmpty() ? QStringLiteral("Команда не выполнена")
                                        : QStringLiteral("Команда \"%1\" не выполнена").arg(name);
    AskMessage(parent, {QMessageBox::Warning, QStringLiteral("Внимание!"),
                        what + QStringLiteral(": ") + failure +
                            QStringLiteral(".\nВсё введённое осталось в программе; работу "
                                           "можно продолжить и сохранить."),
                        QMessageBox::Ok, QMessageBox::Ok});
}

}  // namespace

void RunCommand(QWidget *parent, const QString &name,
                const std::function<void()> &command) noexcept {
    const std::optional<QString> failure = FailureOf(command);
    // A command that succeeded shows nothing.
    if (!failure)
        return;
    try {
        TellFailure(parent, name, *failure);
    } catch (...) {
        // Not even the message could be shown (no memory left): the program
        // still goes on.
    }
}

void RunCommandOf(QWidget *parent, const QObject *sender,
                  const std::function<void()> &command) noexcept {
    const std::optional<QString> failure = FailureOf(command);
    if (!failure)
        return;
    try {
        // If the sender is null, qobject_cast returns null, the caption stays empty and the
        // generic wording is used.
        TellFailure(parent, CommandName(sender), *failure);
    } catch (...) {
        // As above.
    }
}

QString CommandName(const QObject *sender) {
    QString caption;
    if (const auto *action = qobject_cast<const QAction *>(sender))
        caption = action->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(sender))
        caption = button->text();
    // The ampersand markers of keyboard shortcuts are removed from the caption.
    caption.remove(QLatin1Char('&'));
    // A caption spaced out letter by letter ("З А П О Л Н И Т Ь    Н А Р Я Д")
    // is named by its words.
    QStringList words;
    // Runs of two or more spaces separate the words. "З А П О Л Н И Т Ь    Н А Р Я Д" splits into
    // two pieces, each made only of single letters, so they join as "ЗАПОЛНИТЬ НАРЯД". "Save file"
    // stays a single piece whose parts are longer than one letter, so it is only simplified.
    for (const QString &word :
         caption.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts)) {
        const QStringList letters = word.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool spaced = letters.size() > 1 &&
                            std::all_of(letters.begin(), letters.end(),
                                        [](const QString &letter) { return letter.size() == 1; });
        words << (spaced ? letters.join(QString()) : word.simplified());
    }
    return words.join(QLatin1Char(' '));
}
