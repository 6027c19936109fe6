#pragma once
// The mark that a program update or a rollback is under way on a database that several computers
// share through a Firebird server. It is a row of the database itself (table updateMark), so every
// seat sees it: the updating seat writes it before it changes anything and clears it once the
// database is whole again, and every login checks it (and the database's shutdown state) before
// anyone works on the database. Runs on the data module's connection.
#include <QDateTime>
#include <QString>

class EDatabaseError;

class TIBDatabase;
class TIBQuery;

struct UpdateMark {
    enum class Work { Update, Rollback };
    Work work = Work::Update;
    QString computer; // its host name, as its user knows it
    QString account;
    QString installation; // the installation identifier; empty in a mark of an older program
    QString machine;      // machineKey of the machine; empty in a mark of an older program
    QString version;      // the version the update installs or the rollback returns to
    QDateTime time;       // when it began (that computer's clock: shown, never compared)
    bool isSet() const { return !computer.isEmpty() || !account.isEmpty(); }
};

// The mark on the database; not set when there is none (or no table for it yet). Runs on q, by
// default dm->q1.
UpdateMark readUpdateMark();
UpdateMark readUpdateMark(TIBQuery& q);
// Writes this seat's mark (computer, account, installation, machine, now) in place of any other
// and commits; a database that lacks the table or its newer columns gets them first
// (bringSchemaUpToDate). Throws EDatabaseError.
void writeUpdateMark(UpdateMark::Work work, const QString& version);
// The same on a connection of its own (a database the server has just restored, shut down for
// this program), in a transaction of its own. Throws EDatabaseError.
void writeUpdateMark(TIBDatabase& database, UpdateMark::Work work, const QString& version);
// Removes the mark and commits. Throws EDatabaseError.
void clearUpdateMark();
// Whether the mark is this seat's own (thisComputer): every part of the identity the mark holds
// matches, its machine, account and installation; a mark without a machine (an older program's)
// also by its host name, and one without an installation by host name and account alone.
bool isOwnUpdateMark(const UpdateMark& mark);

// Whether the server keeps the database shut down (for one attachment or for all).
bool isDatabaseShutDown();
bool isDatabaseShutDown(TIBQuery& q);

// Whether this seat has an update or a rollback of its own that a start has yet to settle on the
// database (its record in the local application-data folder).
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
// A computer as its user knows it: host name, account and the first characters of its
// installation identifier.
QString computerText(const UpdateMark& mark);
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
