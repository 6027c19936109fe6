/*
 * Imports the supplier's packets of one kind at a time: the session fetches the new archives, then
 * each is unpacked, decoded into records and added to the database through a record function.
 * Messages and rates share this path and differ only in kind name, layout and record function.
 * Each archive is handled on its own, so a damaged one is logged and counted while the rest go on.
 * Statements run on the shared queries of dm, so each result must be used up before the same query
 * gets its next statement.
 */
#include "exchange/ClientSyncRules.h"

#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpClient.h"
#include "platform/win/Formats.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace exchange {

namespace {

// Adds one record; returns whether it was new. Throws EExchangeError or win::EConvertError for a
// record that does not read.
using RecordImport = std::function<bool(const QStringList&)>;

// Blanks around the number are accepted, so " 42 " gives 42; an empty text, "12a" or a value
// beyond int throws, which makes importKind refuse the whole archive.
int wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EExchangeError(QStringLiteral("\"%1\" is not a whole number").arg(text));
    return value;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається відкрити файл %1").arg(path));
    return file.readAll();
}

// Unpacks and decodes the whole archive before the database is touched, so one that does not read
// leaves no statement to undo. The counts in `result` change only at the end, after everything
// that can throw.
void importArchive(const QString& archivePath, const RecordLayout& layout, const RecordImport& add,
                   ImportResult& result) {
    const QString archiveName = QFileInfo(archivePath).fileName();
    const QString packetPath = UnpackPacketArchive(archivePath, layout);
    const std::vector<QStringList> records = readPacketRecords(
        readWhole(packetPath), layout, packetKey().toLatin1(), QFileInfo(packetPath).fileName());
    int inserted = 0;
    {
        // An exception from `add` or from the journal leaves this block before release(), so the
        // records added so far are taken back together.
        SavepointGuard savepoint(dm->IBTransaction);
        for (const QStringList& record : records) {
            if (add(record))
                ++inserted;
        }
        // The journal row belongs inside the savepoint: the next download skips journalled names,
        // so a row that outlived its records would lose them for good.
        journalReceivedPacket(archiveName);
        savepoint.release();
    }
    // Files go only after the records are in. A refused archive therefore stays in the import
    // folder until the next run fetches it again.
    QFile::remove(packetPath);
    QFile::remove(archivePath);
    ++result.archives;
    // All records read are counted here, known ones too: five messages of which two are held
    // already add 5 to `records` and 3 to `inserted`.
    result.records += int(records.size());
    result.inserted += inserted;
}

// Downloads the whole kind first and imports afterwards. A failed download is logged and flagged
// in the result, but a stop by the user is thrown on to the caller.
ImportResult importKind(ExchangeSession& session, const QString& kind, const RecordLayout& layout,
                        const RecordImport& add, const SyncLog& log) {
    ImportResult result;
    QStringList fetched;
    try {
        fetched = session.downloadNewPackets(kind);
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP download of " << kind.toStdString() << ": " << error.what() << std::endl;
        if (session.stopped())
            throw; // the run ends as stopped
        log(transferFailureText(DownloadFailedText, error, QStringLiteral(" ")));
        result.downloadFailed = true;
        return result;
    }
    // This failure comes without an exception: an empty listing or a file of the wrong size. Names
    // that did arrive are dropped here; not being journalled, they are fetched again by the next
    // run.
    if (session.downloadFailed()) {
        result.downloadFailed = true;
        return result;
    }
    const QString folder = importFolder(kind);
    QDir().mkpath(folder);
    for (const QString& name : fetched) {
        // Only the two exceptions for unreadable content lead here. Others, such as a database
        // failure, leave importKind and keep the remaining archives from being tried.
        const auto refuse = [&](const std::exception& error) {
            std::cerr << "Import of " << name.toStdString() << ": " << error.what() << std::endl;
            log(QStringLiteral("Архів %1 пошкоджено: його не імпортовано.").arg(name));
            ++result.damaged;
        };
        try {
            importArchive(folder + name, layout, add, result);
        } catch (const EExchangeError& error) {
            refuse(error);
        } catch (const win::EConvertError& error) {
            refuse(error);
        }
    }
    QDir().rmdir(folder); // only when empty: an archive that stayed keeps its folder
    return result;
}

// The number and date are read before the lookup, so a malformed date refuses the archive even
// when the message is known already. False means that the stored message was left untouched.
bool addMessage(const QStringList& record) {
    const int id = wholeNumber(record[0]);
    const QDate date = win::parseDate(record[1]);
    // The lookup and the insert each keep a query of their own, so neither statement's text is
    // read anew for every record.
    TIBQuery& known = dm->q3;
    known.SQL.Clear();
    known.SQL.Add(QStringLiteral("SELECT msgID FROM messages WHERE msgID=:id"));
    known.ParamByName(QStringLiteral("id")).AsInteger(id);
    known.Open();
    if (!known.Eof())
        return false;
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("INSERT INTO messages (msgId,msgDate,msgTitle,msgDetail,msgRecipient,msgNeedToSend,"
                       "msgState) "));
    q.SQL.Add(QStringLiteral("VALUES (:id,:date,:title,:detail,:recipient,:sendState,:state)"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.ParamByName(QStringLiteral("date")).AsDate(date);
    q.ParamByName(QStringLiteral("title")).AsString(record[2]);
    // The text travels in four fields and is joined in their order with nothing put between them.
    q.ParamByName(QStringLiteral("detail")).AsString(record[3] + record[4] + record[5] + record[6]);
    q.ParamByName(QStringLiteral("recipient")).AsInteger(0);
    q.ParamByName(QStringLiteral("sendState")).AsInteger(0);
    q.ParamByName(QStringLiteral("state")).AsInteger(0);
    q.ExecSQL();
    return true;
}

// The four values are parsed before the statement is built, so a bad record throws without running
// it. There is no lookup for an existing rate, hence the result is true for each record added.
bool addRate(const QStringList& record) {
    const QDate date = win::parseDate(record[1]);
    const int currency = wholeNumber(record[2]);
    const int product = wholeNumber(record[3]);
    const double value = win::parseFloat(record[4]);
    TIBQuery& q = dm->qCurrency;
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("INSERT INTO exchangeRates (erDate,erCurrency,erProduct,erValue,erAsk,erBid,erNBU) "));
    q.SQL.Add(QStringLiteral("VALUES (:date,:currency,:product,:value,:ask,:bid,:nbu)"));
    q.ParamByName(QStringLiteral("date")).AsDate(date);
    q.ParamByName(QStringLiteral("currency")).AsInteger(currency);
    q.ParamByName(QStringLiteral("product")).AsInteger(product);
    q.ParamByName(QStringLiteral("value")).AsFloat(value);
    // The last three columns are not taken from the packet; each imported row gets the constant 1
    // in them.
    q.ParamByName(QStringLiteral("ask")).AsFloat(1);
    q.ParamByName(QStringLiteral("bid")).AsFloat(1);
    q.ParamByName(QStringLiteral("nbu")).AsInteger(1);
    q.ExecSQL();
    return true;
}

} // namespace

// Kind, layout and record function must match, because fields are taken by position: addMessage
// reads up to record[6], addRate up to record[4].
ImportResult importMessages(ExchangeSession& session, const SyncLog& log) {
    return importKind(session, QStringLiteral("info"), InfoMessageLayout(), addMessage, log);
}

ImportResult importExchangeRates(ExchangeSession& session, const SyncLog& log) {
    return importKind(session, QStringLiteral("currency"), ExchangeRateLayout(), addRate, log);
}

std::optional<int> newestMessageId() {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT MAX(msgId) AS msgId FROM messages"));
    q.Open();
    // MAX over an empty table still yields one row, holding NULL, so testing Eof alone would not
    // detect that there are no messages.
    if (q.Eof() || q.FieldByName(QStringLiteral("msgId")).IsNull())
        return std::nullopt;
    return int(q.FieldByName(QStringLiteral("msgId")).AsInteger());
}

} // namespace exchange
