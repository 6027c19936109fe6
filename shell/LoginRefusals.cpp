/*
 * Turns a failed opening of the database, a failed preparation of its server or unreadable
 * settings into the Ukrainian text for the user. The public functions sort an error, or a number
 * the caller has already chosen, into one case, pick that case's sentences and, except for
 * settings errors numbered 0, let refusal lay them out under the numbered first line. Cases are
 * tried in order and the first match returns, so where two tests hold for one error, the earlier
 * one decides the advice. No state is kept between calls. embeddedMayOpen stands apart: it gives
 * no text, only whether the file is worth trying without the server.
 */
#include "shell/LoginRefusals.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Paths.h"

#include <QStringList>
#include <cerrno>

namespace login {

namespace {

// Where Debian's server package keeps the administrator password its installation chose.
const QString PackagePasswordFile = QStringLiteral("/etc/firebird/3.0/SYSDBA.password");

// The first line, the database, what stands in the way, and (the last sentence, a paragraph of
// its own) what to do.
QString refusal(int number, const RefusalContext& context, const QStringList& sentences) {
    // The list must not be empty, because last() needs an element. The order of the list is the
    // layout: of three sentences the first two share a paragraph, joined by a space, and the third
    // stands alone as the advice. The database name is appended with + and not through arg, so a
    // "%1" in a path stays as the user wrote it.
    return accessMessage(number) + QStringLiteral("\nБаза даних: ") + context.database +
           QStringLiteral("\n\n") + sentences.mid(0, sentences.size() - 1).join(QLatin1Char(' ')) +
           QStringLiteral("\n\n") + sentences.last();
}

// Upper case is how Firebird itself holds an unquoted account name, so "sysdba" in the settings is
// shown as "SYSDBA". Only the text changes; the context keeps the spelling it came with.
QString account(const RefusalContext& context) {
    return context.adminUser.toUpper();
}

QString passwordsRefused(const RefusalContext& context) {
    // The two-argument form of arg fills both markers in one pass. With chained calls a settings
    // path containing "%1" or "%2" could be taken for a marker itself.
    return QStringLiteral("Сервер Firebird на цьому комп’ютері не прийняв жодного з паролів, з якими Orvenix "
                          "входить до нього як %1 (AdminPassword і FactoryPassword у файлі %2).")
        .arg(account(context), context.settingsFile);
}

// "в AdminPassword пароль SYSDBA цього сервера (...)", after "Впишіть".
QString serverPassword(const RefusalContext& context) {
    return QStringLiteral("в AdminPassword пароль %1 цього сервера (Debian зберігає пароль, вибраний під час "
                          "встановлення сервера, у файлі %2)")
        .arg(account(context), PackagePasswordFile);
}

// Returns an open clause without a full stop, so that a caller can add StartAgain at once or, as
// heldFile does, put another way out before it.
QString writeServerPassword(const RefusalContext& context) {
    return QStringLiteral("Впишіть ") + serverPassword(context);
}

// Starts with a space and closes the sentence, so it is always appended to a clause and is not an
// entry of its own in a sentence list.
const QString StartAgain = QStringLiteral(" і запустіть Orvenix знову.");
const QString ChooseAnother =
    QStringLiteral("Запустіть Orvenix знову й виберіть файл бази даних кнопкою «...».");
const QString NotADatabase = QStringLiteral(
    "Цей файл не є базою даних Firebird, яку може відкрити ця версія Firebird, або його пошкоджено.");
// A complete list for refusal, explanation first and advice last. It tells the user that the
// engine's words are on standard error; nothing here writes them, so the caller must do it for the
// text to be true.
const QStringList Unexplained{
    QStringLiteral(
        "Firebird не відкрив базу даних; його пояснення Orvenix записав у стандартний потік помилок."),
    QStringLiteral("Зверніться з ним до адміністратора бази даних.")};
const QString ServerAccountRights =
    QStringLiteral("обліковий запис, від якого працює сервер (у Debian — firebird)");

// EROFS, a read-only file system, counts as missing rights because the database has to be written
// as well as read.
bool noRights(int osError) {
    return osError == EACCES || osError == EPERM || osError == EROFS;
}

// ENOTDIR means that a part of the path used as a folder is something else: with a plain file
// /data/a.fdb, the path /data/a.fdb/b.fdb counts as missing, not as forbidden.
bool noSuchFile(int osError) {
    return osError == ENOENT || osError == ENOTDIR;
}

// Only refused passwords change the advice: the holder may then be the local server itself, and a
// correct password would let the file be opened through it. In the other two states the user can
// only get the holder closed.
QStringList heldFile(LocalServer server, const RefusalContext& context) {
    if (server == LocalServer::PasswordsRefused)
        return {QStringLiteral(
                    "Файл бази даних зараз тримає інша програма: сервер Firebird на цьому комп’ютері або "
                    "програма, що відкрила файл без сервера. Поки файл відкрито, Orvenix може відкрити "
                    "його лише через сервер."),
                passwordsRefused(context),
                writeServerPassword(context) + QStringLiteral(" або закрийте програму, яка тримає файл,") +
                    StartAgain};
    return {
        QStringLiteral("Файл бази даних зараз тримає інша програма: сервер Firebird або програма, що "
                       "відкрила його без сервера (наприклад, Orvenix іншого користувача цього комп’ютера)."),
        QStringLiteral("Закрийте її (або зупиніть той сервер)") + StartAgain};
}

// "обліковий запис NAME", without the name where the system does not tell it.
QString yourAccount() {
    const QString user = win::userName();
    return user.isEmpty() ? QStringLiteral("обліковий запис")
                          : QStringLiteral("обліковий запис %1").arg(user);
}

QStringList fileWithoutRights(LocalServer server, const RefusalContext& context) {
    // Serves the two states in which only the user's own account is known to lack rights;
    // FileNotOpened words its own sentence, since there the server's account failed as well.
    const QString noRightsOfYours =
        QStringLiteral("Ваш ") + yourAccount() +
        QStringLiteral(" не має права читати й змінювати цей файл або входити в теку, де він лежить.");
    switch (server) {
    case LocalServer::FileNotOpened:
        return {QStringLiteral("Ні ваш ") + yourAccount() +
                    QStringLiteral(", ні обліковий запис, від якого працює сервер Firebird на цьому "
                                   "комп’ютері (у Debian — firebird), не мають права читати й "
                                   "змінювати цей файл або входити в теку, де він лежить."),
                QStringLiteral("Дайте ці права вашому обліковому запису або обліковому запису сервера") +
                    StartAgain};
    // Two ways out are offered: rights for the user's account, which is enough without the server,
    // or the right password together with rights for the server's account. The second needs both,
    // because a login alone does not let the server read the file.
    case LocalServer::PasswordsRefused:
        return {noRightsOfYours, QStringLiteral("Через сервер його теж не відкрити."),
                passwordsRefused(context),
                QStringLiteral("Дайте ці права вашому обліковому запису") + StartAgain +
                    QStringLiteral(" Щоб відкривати файл через сервер, впишіть ") + serverPassword(context) +
                    QStringLiteral(" і дайте ці права обліковому запису сервера (у Debian — firebird).")};
    // With no server to speak of, only the user's own rights matter, and the common return below
    // says so.
    case LocalServer::Absent:
        break;
    }
    return {noRightsOfYours, QStringLiteral("Дайте йому ці права") + StartAgain};
}

// "Сервер Firebird на цьому комп’ютері" or "Сервер бази даних srv".
QString serverName(const QString& host) {
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Сервер Firebird на цьому комп’ютері")
               : QStringLiteral("Сервер бази даних %1").arg(host);
}

} // namespace

QString accessMessage(int number) {
    return QStringLiteral("Помилка %1. Немає доступу до бази даних").arg(number) +
           (number == 104 ? QStringLiteral("!") : QString());
}

QString preparationRefusal(int number, const RefusalContext& context) {
    // Shared by 102 and 103, where the configured account got in but lacked the power to do the
    // work, so the advice is to name the real administrator. 101 has its own advice, because there
    // no password was taken at all.
    const QString administrator =
        QStringLiteral("Впишіть в AdminUser адміністратора цього сервера (SYSDBA), а в "
                       "AdminPassword — його теперішній пароль,") +
        StartAgain;
    if (number == 101)
        return refusal(number, context,
                       {passwordsRefused(context), writeServerPassword(context) + StartAgain});
    // Any number other than 101 and 102 gets the text of 103. Both templates hold the markers %1
    // and %2 in the same roles, account and settings file, so the one arg call below fits either.
    const QString refused =
        number == 102
            ? QStringLiteral("Сервер Firebird на цьому комп’ютері прийняв пароль FactoryPassword, але не "
                             "дав змінити пароль %1 на AdminPassword (обидва у файлі %2).")
            : QStringLiteral("Сервер Firebird на цьому комп’ютері не дав обліковому запису %1 (AdminUser у "
                             "файлі %2) прочитати список своїх користувачів або додати користувача USER.");
    return refusal(number, context, {refused.arg(account(context), context.settingsFile), administrator});
}

QString settingsRefusal(int number, const QString& settingsFile, const RefusalContext& context) {
    const QStringList sentences{
        QStringLiteral(
            "Orvenix не може прочитати файл налаштувань %1: це не файл, ваш обліковий запис не має "
            "права читати його або значення в ньому записано з помилкою.")
            .arg(settingsFile),
        QStringLiteral("Виправте файл (значення з «,» або «;» пишіть у подвійних лапках) або дайте вашому "
                       "обліковому запису право читати його") +
            StartAgain};
    // With 0 the context is not used: the text has no numbered line and no database, only the two
    // sentences as paragraphs, spaced as refusal would space them.
    if (number != 0)
        return refusal(number, context, sentences);
    return sentences.join(QStringLiteral("\n\n"));
}

QString fileRefusal(const EDatabaseError& error, LocalServer server, const RefusalContext& context) {
    // A held file is numbered 101 when the passwords were refused, since they are then what keeps
    // the user from going through the server; otherwise it is 104 like the rest of this function.
    if (error.isFileHeldElsewhere())
        return refusal(server == LocalServer::PasswordsRefused ? 101 : 104, context,
                       heldFile(server, context));
    // The system's error splits one engine error in two: ENOENT leads to choosing another file,
    // EACCES to granting rights. A code in neither group, such as EIO, passes both tests and ends
    // in Unexplained unless a later test matches.
    if (error.isFileNotOpened() && noSuchFile(error.osError()))
        return refusal(104, context, {QStringLiteral("Файла за цим шляхом немає."), ChooseAnother});
    // A file that may be read but not written is refused at the attachment itself.
    if ((error.isFileNotOpened() && noRights(error.osError())) || error.isNoPermission())
        return refusal(104, context, fileWithoutRights(server, context));
    if (error.isNotADatabase())
        return refusal(104, context, {NotADatabase, ChooseAnother});
    return refusal(104, context, Unexplained);
}

QString serverRefusal(const EDatabaseError& error, const QString& host, const QString& port,
                      const RefusalContext& context) {
    // Every text below is numbered 104 and speaks of the server, because the paths and rights in
    // question are the server's own, not those of the user's account.
    const QString server = serverName(host);
    if (error.isNetworkError())
        return refusal(
            104, context,
            {QStringLiteral("%1 не відповідає на порту %2.").arg(server, port),
             QStringLiteral("Перевірте, що на ньому запущено сервер Firebird, що мережа до нього працює і "
                            "що порт у налаштуваннях Orvenix — порт цього сервера,") +
                 StartAgain});
    if (error.isLoginRefused())
        return refusal(
            104, context,
            {QStringLiteral("%1 не прийняв пароль, з яким Orvenix входить до нього як %2 (AdminPassword "
                            "у файлі %3).")
                 .arg(server, account(context), context.settingsFile),
             QStringLiteral("Впишіть в AdminPassword пароль %1 цього сервера").arg(account(context)) +
                 StartAgain});
    // The server has answered here, so the holder is described as a program that opened the file
    // without it, unlike in heldFile, where the server itself is a suspect.
    if (error.isFileHeldElsewhere())
        return refusal(
            104, context,
            {QStringLiteral("Файл бази даних зараз тримає інша програма, що відкрила його без сервера."),
             QStringLiteral("Закрийте її") + StartAgain});
    if (error.isPathRefused())
        return refusal(104, context,
                       {QStringLiteral("%1 не відкриває файлів у цій теці (так велить його налаштування "
                                       "DatabaseAccess).")
                            .arg(server),
                        QStringLiteral("Перенесіть файл у теку, яку сервер дозволяє, або зверніться до його "
                                       "адміністратора.")});
    // Has to come before the rights test, which takes every remaining isFileNotOpened whatever its
    // system error: after it, a file missing on the server would be reported as a lack of rights.
    if (error.isUnavailable() || (error.isFileNotOpened() && noSuchFile(error.osError())))
        return refusal(104, context,
                       {QStringLiteral("%1 не знаходить такої бази даних.").arg(server),
                        QStringLiteral("Перевірте шлях до файла на сервері") + StartAgain});
    if (error.isFileNotOpened() || error.isNoPermission())
        return refusal(
            104, context,
            {QStringLiteral("%1 не може відкрити цей файл: %2 не має права читати й змінювати його або "
                            "входити в теку, де він лежить.")
                 .arg(server, ServerAccountRights),
             QStringLiteral("Дайте цьому обліковому запису ці права") + StartAgain});
    if (error.isNotADatabase())
        return refusal(104, context, {NotADatabase, ChooseAnother});
    return refusal(104, context, Unexplained);
}

bool embeddedMayOpen(const EDatabaseError& serverError) {
    // The listed errors concern the server, its login or its access, which the embedded engine may
    // not share. isNotADatabase is left out, as the file's content stays the same whoever opens
    // it. A missing file still gives true through isFileNotOpened, and fileRefusal then words it.
    return serverError.isNetworkError() || serverError.isLoginRefused() || serverError.isFileNotOpened() ||
           serverError.isNoPermission() || serverError.isPathRefused() || serverError.isFileHeldElsewhere();
}

} // namespace login
