#pragma once
// The mark that a program update or a rollback is under way on a database that several computers
// share through a Firebird server. It is a row of the database itself (table updateMark), so every
// seat sees it: the updating seat writes it before it changes anything and clears it once the
// database is whole again, and every login checks it (and the database's shutdown state) before
// anyone works on the database. Runs on the data module's connection.
#include <QDateTime>
#include <QString>

class EDatabaseError;

struct UpdateMark {
    enum class Work { Update, Rollback };
    Work work = Work::Update;
    QString computer;
    QString account;
    QString version; // the version the update installs or the rollback returns to
    QDateTime time;  // when it began
    bool isSet() const { return !computer.isEmpty() || !account.isEmpty(); }
};

// The mark on the database; not set when there is none (or no table for it yet).
UpdateMark readUpdateMark();
// Writes this seat's mark (computer, account, now) in place of any other and commits; a database
// that has no table for it yet gets it first (bringSchemaUpToDate). Throws EDatabaseError.
void writeUpdateMark(UpdateMark::Work work, const QString& version);
// Removes the mark and commits. Throws EDatabaseError.
void clearUpdateMark();
// Whether the mark is this seat's own: this computer and this operating-system account.
bool isOwnUpdateMark(const UpdateMark& mark);

// Whether the server keeps the database shut down (for one attachment or for all).
bool isDatabaseShutDown();

// Whether this seat has an update or a rollback of its own that a start has yet to settle (its
// record in the local application-data folder).
bool hasUnsettledUpdate();

// What a login says when the database may not be worked on, checked right after it opened the
// connection: another seat's mark, or a shutdown that no mark explains while this seat has no
// unfinished update of its own. Empty: the login goes on (the start-up settles this seat's own).
QString sharedUseRefusal();
// What a login says when the server refuses the attachment because the database is shut down
// (another computer holds its one attachment, so its mark cannot be read), with the server's
// words as the reason; empty for any other failure.
QString shutDownRefusal(const EDatabaseError& error);

// The Ukrainian texts, whose first line the tests compare.
QString otherSeatWorkText(const UpdateMark& mark);
inline const QString DatabaseShutDownText = QStringLiteral(
    "Базу даних на сервері закрито на час оновлення або відкату Orvenix на іншому комп’ютері, і "
    "його ще не завершено. Зачекайте або запустіть Orvenix на тому комп’ютері, щоб завершити "
    "його.");
inline const QString DatabaseHeldElsewhereText = QStringLiteral(
    "Базу даних на сервері зараз закрито для інших комп’ютерів: на іншому комп’ютері триває оновлення "
    "або відкат Orvenix чи інша робота, якій потрібна вся база даних. Зачекайте, доки її буде "
    "завершено, і запустіть Orvenix знову. Якщо це триває довго, з’ясуйте, на якому комп’ютері "
    "відкрито Orvenix, або зверніться до адміністратора сервера бази даних.");
