#include "shell/RecordSave.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/CodePage.h"
#include "shell/dmProg.h"

#include <QHash>
#include <iostream>

void RecordStamp::add(const TIBQuery& query) {
    if (query.HashedColumns() == 0 || query.RowHashes().size() != size_t(query.RecordCount()))
        throw EDatabaseError(QStringLiteral("A stamp takes rows read with their hashes (OpenHashingRows)"));
    // Each row's hash summed twice, the second time mixed once more: the same rows add alike in
    // whatever order the server returns them, while a row changed, added or gone changes both
    // sums, but for a chance of one in 2^64 for each.
    quint64 sum = 0, mixed = 0;
    for (const size_t row : query.RowHashes()) {
        sum += row;
        mixed += qHash(quint64(row), size_t(0x9e3779b97f4a7c15));
    }
    const quint64 counts = (quint64(quint32(query.HashedColumns())) << 32) | quint32(query.RecordCount());
    for (const quint64 value : {counts, sum, mixed})
        m_digest.append(reinterpret_cast<const char*>(&value), sizeof value);
}

RecordStamp readRecordStamp(TIBQuery& query, const QString& sql, qint64 id) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("id")).AsInteger(id);
    query.OpenHashingRows();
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
