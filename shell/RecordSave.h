#pragma once
// What every window that writes a stored record shares: the stamp that tells whether another seat
// changed the record since the window read it, the committed write, and the texts of a refused
// save (a record changed or locked meanwhile, a text the column cannot hold).
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class EDatabaseError;
class TIBQuery;

// A digest of every row and column of the results a window read of one record (rows in any
// order), kept from the reading to the save. Two stamps of the same rows are equal, and a value
// changed anywhere in them, a row more or a row less changes it; an empty stamp (nothing read
// yet) equals only another empty one.
class RecordStamp {
public:
    // Adds the current result of query, all its rows, as far as it hashed them: the query was
    // opened with TIBQuery::OpenHashingRows (throws EDatabaseError otherwise).
    void add(const TIBQuery& query);
    bool isEmpty() const { return m_digest.isEmpty(); }
    bool operator==(const RecordStamp& other) const { return m_digest == other.m_digest; }
    bool operator!=(const RecordStamp& other) const { return !(*this == other); }

private:
    QByteArray m_digest;
};

// Runs sql (one ":id" parameter) on query and stamps its rows.
RecordStamp readRecordStamp(TIBQuery& query, const QString& sql, qint64 id);

// Runs write in a savepoint of the shared transaction (dm->IBTransaction) and commits it at once
// (statements of other windows waiting for the idle commit are committed first; inside an
// enclosing savepoint its owner commits). write returns false to have what it did undone;
// runCommitted then returns false. Throws EDatabaseError from write or the commit, with nothing
// of write left in the database.
bool runCommitted(const std::function<bool()>& write);

// The save found the stored record other than the window read it, and wrote nothing.
inline const QString RecordChangedText =
    QStringLiteral("Поки запис був відкритий, його змінило інше робоче місце. Ваші зміни не записано "
                   "(вони лишаються у вікні); відкрийте запис знову, щоб побачити його нову версію.");
// Another seat holds the row in a save of its own.
inline const QString RecordHeldElsewhereText = QStringLiteral(
    "Запис зараз змінює інше робоче місце. Ваші зміни не записано; спробуйте ще раз за хвилину.");

// What a failed save tells the user: the locked-record text for a lock conflict, otherwise
// `fallback`. The server's text goes to standard error with `what`.
QString saveFailureText(const EDatabaseError& error, const QString& fallback, const QString& what);

// A text box's value on its way to a text column: the box's caption, the text and the column's
// length (0: no limit, a BLOB).
struct TextField {
    QString caption;
    QString text;
    int maxLength = 0;
};
// Why the first of fields cannot be stored, naming it, or none: a character Windows-1251 cannot
// hold, or more characters than its column takes.
std::optional<QString> textRefusal(const std::vector<TextField>& fields);
