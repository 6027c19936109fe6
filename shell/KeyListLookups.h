#pragma once
// Lookups of many keys in one statement ("where kCode in (...)", one parameter per key), for
// the work that needs a row for every line of an item: on a server each statement is a round
// trip, so a line's lookup costs nothing of its own.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TIBQuery;

// The most keys one statement takes; more go in further statements.
inline constexpr qsizetype MaxListKeys = 256;

// Runs sql, in which "%1" stands for the list of key parameters, over the keys (texts or whole
// numbers; repeats are sent once) and calls readRow on every row, in the statement's order for
// each group of keys. The list is padded to 8, 16, 32, ... parameters by repeating a key, so that
// a few statement texts, each prepared once, serve every count. Nothing runs without keys.
// Throws EDatabaseError.
void selectByKeys(TIBQuery& query, const QString& sql, const QList<QVariant>& keys,
                  const std::function<void(const TIBQuery&)>& readRow);

// The text as the database's "=" compares it: trailing spaces do not count. Two texts are equal
// there when these are.
QStringView comparedText(QStringView text);
bool sameDatabaseText(QStringView a, QStringView b);
