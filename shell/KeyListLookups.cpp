/*
 * Runs a SELECT over a long list of keys in groups, and compares texts without their trailing
 * spaces. Repeated keys are dropped first, then each group is bound and its rows go straight to
 * readRow. An empty list runs no query.
 */
#include "shell/KeyListLookups.h"

#include "platform/db/IBDatabase.h"

#include <QSet>
#include <algorithm>

namespace {

constexpr qsizetype SmallestList = 8;

// Doubles from 8 until the keys fit, so 5 gives 8 and 9 gives 16; few lengths mean few different
// statements.
qsizetype paddedCount(qsizetype count) {
    qsizetype padded = SmallestList;
    while (padded < count)
        padded *= 2;
    return padded;
}

QString parameterList(qsizetype count) {
    QString list;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            list += QStringLiteral(", ");
        list += QStringLiteral(":key") + QString::number(i);
    }
    return list;
}

void bindKey(TParam& parameter, const QVariant& key) {
    if (key.typeId() == QMetaType::QString)
        parameter.AsString(key.toString());
    else
        parameter.AsInteger(key.toLongLong());
}

QList<QVariant> distinctKeys(const QList<QVariant>& keys) {
    QList<QVariant> distinct;
    QSet<QString> seen;
    for (const QVariant& key : keys) {
        // The type is part of the text, so the number 1 and the string "1" stay two keys.
        const QString text = QString::number(key.typeId()) + QLatin1Char(':') + key.toString();
        if (!seen.contains(text)) {
            seen.insert(text);
            distinct.append(key);
        }
    }
    return distinct;
}

} // namespace

void selectByKeys(TIBQuery& query, const QString& sql, const QList<QVariant>& keys,
                  const std::function<void(const TIBQuery&)>& readRow) {
    const QList<QVariant> distinct = distinctKeys(keys);
    for (qsizetype first = 0; first < distinct.size(); first += MaxListKeys) {
        const QList<QVariant> group = distinct.mid(first, MaxListKeys);
        const qsizetype count = paddedCount(group.size());
        query.SQL.Clear();
        query.SQL.Add(sql.arg(parameterList(count)));
        // Places past the group's end repeat its last key: with 5 keys, key5 to key7 hold the
        // fifth again, which adds no rows to an IN list.
        for (qsizetype i = 0; i < count; ++i)
            bindKey(query.ParamByName(QStringLiteral("key") + QString::number(i)),
                    group[std::min(i, group.size() - 1)]);
        query.Open();
        for (; !query.Eof(); query.Next())
            readRow(query);
    }
}

QStringView comparedText(QStringView text) {
    // Only the view shrinks; a text of spaces alone becomes empty.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

bool sameDatabaseText(QStringView a, QStringView b) {
    return comparedText(a) == comparedText(b);
}
