#include "shell/RecordSave.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/CodePage.h"
#include "shell/dmProg.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// One value as bytes that differ whenever the value does: its type, then the value itself
// (a double bit for bit, so 94,765 and 94,77 never meet).
void appendValue(QDataStream& out, const QVariant& value) {
    out << qint32(value.isNull() ? -1 : value.metaType().id());
    if (!value.isNull())
        out << value;
}

} // namespace

void RecordStamp::add(const TIBQuery& query, int firstColumns) {
    std::vector<QByteArray> rows;
    rows.reserve(size_t(query.RecordCount()));
    const int columns = firstColumns < 0 ? query.FieldCount() : std::min(firstColumns, query.FieldCount());
    auto& cursor = const_cast<TIBQuery&>(query); // walks the fetched rows only; the result stays as read
    for (cursor.First(); !cursor.Eof(); cursor.Next()) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (int c = 0; c < columns; ++c)
            appendValue(out, query.Fields(c).value());
        rows.push_back(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    }
    cursor.First();
    // The same rows stamp alike in whatever order the server returns them.
    std::sort(rows.begin(), rows.end());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(m_digest);
    digest.addData(QByteArray::number(columns) + ':' + QByteArray::number(qsizetype(rows.size())));
    for (const QByteArray& row : rows)
        digest.addData(row);
    m_digest = digest.result();
}

RecordStamp readRecordStamp(TIBQuery& query, const QString& sql, qint64 id) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("id")).AsInteger(id);
    query.Open();
    RecordStamp stamp;
    stamp.add(query);
    return stamp;
}

bool runCommitted(const std::function<bool()>& write) {
    TIBTransaction& transaction = dm->IBTransaction;
    // Statements of other windows still waiting for the idle commit go first, so that the commit
    // below answers for this write alone.
    if (transaction.openSavepoints() == 0)
        transaction.Commit();
    {
        SavepointGuard guard(transaction);
        if (!write())
            return false; // the guard undoes what little ran
        guard.release();
    }
    if (transaction.openSavepoints() > 0)
        return true; // an enclosing savepoint decides; its owner commits
    try {
        transaction.Commit();
    } catch (const EDatabaseError&) {
        // A commit refused must not leave the write to a later idle commit.
        try {
            transaction.Rollback();
        } catch (const EDatabaseError&) {
            // Rollback forgets the transaction even when the server does not answer.
        }
        throw;
    }
    return true;
}

QString saveFailureText(const EDatabaseError& error, const QString& fallback, const QString& what) {
    std::cerr << what.toStdString() << ": " << error.what() << '\n';
    return error.isLockConflict() ? RecordHeldElsewhereText : fallback;
}

std::optional<QString> textRefusal(const std::vector<TextField>& fields) {
    for (const TextField& field : fields) {
        try {
            win::toCp1251(field.text);
        } catch (const win::ECodePageError&) {
            return QStringLiteral("Поле «%1» містить символи, яких не можна записати в базу даних.")
                .arg(field.caption);
        }
        // Every character Windows-1251 holds is one UTF-16 unit, so size() counts characters here.
        if (field.maxLength > 0 && field.text.size() > field.maxLength)
            return QStringLiteral("Поле «%1» задовге: не більше %2 символів.")
                .arg(field.caption)
                .arg(field.maxLength);
    }
    return std::nullopt;
}
