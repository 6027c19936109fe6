/*
 * Collects outgoing records from the database, packs them into one packet file and uploads it, for
 * marked messages and for product rates. Both senders take a file name from nameNextPacket, fill a
 * PacketFileWriter and hand its bytes to uploadPacketFile, whose answer decides what happens to
 * the send marks. The queries on dm are shared, so the rows are copied into plain structs and
 * vectors before the next step sets new SQL. A record that cannot be packed is logged and left
 * out, while the rest of the packet still goes.
 */
#include "exchange/ServerSyncRules.h"

#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpClient.h"
#include "platform/win/CodePage.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <iostream>
#include <vector>

namespace exchange {

namespace {

const QString InfoKind = QStringLiteral("info");
const QString RateKind = QStringLiteral("currency");
// Limit for rateValueText and the number quoted in the refusal of newestRate. It stands apart from
// ExchangeRateLayout, so a different width of the value field there has to be repeated here.
constexpr int RateValueWidth = 8;

// The name of the day's next packet, stepping past what the server lists already (`listed`, when
// the step has just read the kind folder; else it is read here).
QString nameNextPacket(ExchangeSession& session, const QString& tag, const QString& extension,
                       const QString& kind, const QDate& today,
                       const std::optional<QStringList>& listed = std::nullopt) {
    QStringList serverNames;
    if (listed) {
        serverNames = *listed;
    } else {
        try {
            serverNames = session.serverFileNames(kind);
        } catch (const net::EFtpError& error) {
            // A stop can end the listing with the same exception type; it has to travel on, or the
            // run would continue into the upload.
            if (session.stopped())
                throw;
            // The upload will meet the same fault and say so; the name only may repeat one.
            std::cerr << "FTP listing of " << kind.toStdString() << ": " << error.what() << std::endl;
        }
    }
    return nextPacketFileName(tag, extension, today, serverNames);
}

void writePacketFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(path));
}

// Packs, uploads and, when the server confirms it, journals and archives the packet file.
bool uploadPacketFile(ExchangeSession& session, const QString& kind, const QString& packetName,
                      const QByteArray& bytes, const SyncLog& log) {
    // Joined without a separator, so exportFolder has to return its path with the trailing one.
    const QString path = exportFolder(kind) + packetName;
    writePacketFile(path, bytes);
    const qint64 archiveSize = PackPacketFile(path);
    // Set by the session's fault signal while sendPacket runs, to tell an upload error from a
    // missing confirmation. The lambda refers to this local, so the connection must not outlive
    // the function.
    bool uploadFailed = false;
    // Let go also when a stop ends the upload with an exception.
    struct Watch {
        QMetaObject::Connection connection;
        ~Watch() { QObject::disconnect(connection); }
    } watch{QObject::connect(&session, &ExchangeSession::fault, [&uploadFailed] { uploadFailed = true; })};
    const bool confirmed = session.sendPacket(packetName + QStringLiteral(".arc"), kind, archiveSize);
    // Without a connection the connection step has said so; an upload error has its own line.
    if (!confirmed && !uploadFailed && session.connected())
        log(QStringLiteral("Сервер не підтвердив файл %1: його буде надіслано наступного разу.")
                .arg(packetName + QStringLiteral(".arc")));
    return confirmed;
}

struct OutgoingMessage {
    int id = 0;
    QStringList values;
};

// Reads the marked rows to the end before packing starts. Clearing goes by the ids gathered here,
// so a message marked during the upload keeps its mark for the next run.
std::vector<OutgoingMessage> messagesToSend() {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM messages WHERE msgNeedToSend=1"));
    q.Open();
    std::vector<OutgoingMessage> messages;
    for (q.First(); !q.Eof(); q.Next()) {
        OutgoingMessage message;
        message.id = int(q.FieldByName(QStringLiteral("msgID")).AsInteger());
        message.values << QString::number(message.id)
                       << exchangeDateText(q.FieldByName(QStringLiteral("msgDate")).AsDate())
                       << q.FieldByName(QStringLiteral("msgTitle")).AsString();
        message.values += splitMessageDetail(q.FieldByName(QStringLiteral("msgDetail")).AsString());
        messages.push_back(std::move(message));
    }
    return messages;
}

// The updates share one savepoint, released after the last of them has run; an exception on the
// way skips the release.
void clearSendMarks(const std::vector<int>& ids) {
    TIBQuery& q = dm->q3;
    SavepointGuard savepoint(dm->IBTransaction);
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE messages SET msgNeedToSend=0 WHERE msgID=:id"));
    for (const int id : ids) {
        q.ParamByName(QStringLiteral("id")).AsInteger(id);
        q.ExecSQL();
    }
    savepoint.release();
}

// Products of group 0 are left out. The order by prID becomes the order of the records in the rate
// packet.
std::vector<int> activeProducts() {
    TIBQuery& q = dm->qProducts;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM products WHERE prGroup<>0 AND prActive=1 ORDER BY prID"));
    q.Open();
    std::vector<int> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids.push_back(int(q.FieldByName(QStringLiteral("prID")).AsInteger()));
    return ids;
}

// The values of the product's newest rate, or the reason it cannot travel; nothing without a rate.
struct RateRecord {
    QStringList values;
    QString refusal;
};

// Gives one of three outcomes: nothing when the product has no rate, a refusal text, or the five
// values. Of two rates with the same erDate the higher erId wins, so ids 7 and 9 on one day give
// 9.
std::optional<RateRecord> newestRate(int productId) {
    TIBQuery& q = dm->qCurrency;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral(
        "SELECT FIRST 1 * FROM exchangeRates WHERE erProduct=:product ORDER BY erDate DESC, erId DESC"));
    q.ParamByName(QStringLiteral("product")).AsInteger(productId);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    RateRecord record;
    const QString product = QString::number(productId);
    const QString currency = q.FieldByName(QStringLiteral("erCurrency")).AsString();
    const std::optional<QString> value =
        q.FieldByName(QStringLiteral("erValue")).IsNull()
            ? std::nullopt
            : rateValueText(q.FieldByName(QStringLiteral("erValue")).AsFloat());
    // The field indexes follow the order in which the values are appended below: 0 erId, 1 date, 2
    // currency, 3 product, 4 value. Reordering one without the other would check the wrong widths.
    const RecordLayout& layout = ExchangeRateLayout();
    if (product.size() > layout.fields[3].width)
        record.refusal = QStringLiteral("номер продукту довший за %1 знаки").arg(layout.fields[3].width);
    else if (currency.isEmpty() || currency.size() > layout.fields[2].width)
        record.refusal = QStringLiteral("номер валюти \"%1\" не вміщується в %2 знаки")
                             .arg(currency)
                             .arg(layout.fields[2].width);
    else if (!value)
        record.refusal = QStringLiteral("значення курсу не вміщується в %1 знаків").arg(RateValueWidth);
    if (record.refusal.isEmpty())
        record.values << q.FieldByName(QStringLiteral("erId")).AsString()
                      << exchangeDateText(q.FieldByName(QStringLiteral("erDate")).AsDate()) << currency
                      << product << *value;
    return record;
}

} // namespace

// Works on text, so surplus decimals are cut and not rounded. 1234567.5 becomes "1234567,5", is
// cut to "1234567," and ends as "1234567"; 123456789 has nine whole digits and gives nothing.
std::optional<QString> rateValueText(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    QString text = QString::number(value, 'f', 10);
    // Ten decimals are present here, so the loop stops at the point at the latest: 100 shrinks
    // from "100.0000000000" to "100." and keeps its whole zeros.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if ((point < 0 ? text.size() : point) > RateValueWidth)
        return std::nullopt;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    text.truncate(RateValueWidth);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

MessageSending SendInfoMessages(ExchangeSession& session, const QDate& today, const SyncLog& log) {
    MessageSending result;
    const std::vector<OutgoingMessage> messages = messagesToSend();
    if (messages.empty())
        return result;
    const QString packetName =
        nameNextPacket(session, QStringLiteral("msg"), QStringLiteral(".msg"), InfoKind, today);
    PacketFileWriter writer(InfoMessageLayout(), packetKey().toLatin1());
    std::vector<int> packed;
    for (const OutgoingMessage& message : messages) {
        // A text the code page cannot hold drops this message alone: its id does not reach packed,
        // so its mark stays.
        try {
            writer.add(message.values);
            packed.push_back(message.id);
        } catch (const win::ECodePageError& error) {
            log(QStringLiteral("Повідомлення %1 не надіслано: %2")
                    .arg(message.id)
                    .arg(QString::fromUtf8(error.what())));
        }
    }
    result.packed = writer.count();
    if (result.packed == 0)
        return result;
    result.confirmed = uploadPacketFile(session, InfoKind, packetName, writer.bytes(), log);
    if (result.confirmed)
        clearSendMarks(packed);
    return result;
}

bool ratesSentOn(const QDate& date) {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    // The cast drops the time of day, so a packet sent at any hour of the date matches.
    q.SQL.Add(QStringLiteral("SELECT ptFile FROM packets WHERE ptAuthor=11111111 AND ptFile LIKE'%er%' AND "
                             "ptIO=2 AND cast(ptDate AS date)=:date"));
    q.ParamByName(QStringLiteral("date")).AsDate(date);
    q.Open();
    return !q.Eof();
}

RateSending SendExchangeRates(ExchangeSession& session, bool sendAgain, const QDate& today,
                              const SyncLog& log) {
    RateSending result;
    // What the purge leaves is what the folder lists: the packet's name steps past it.
    std::optional<QStringList> kept;
    // The purge comes before the check for today's packet, so old archives go even on a run that
    // sends nothing. If it fails, kept stays empty and nameNextPacket lists the folder itself.
    try {
        kept = session.PurgeOldServerFiles(RateKind, today);
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP purge of the rate folder: " << error.what() << std::endl;
        if (session.stopped())
            throw;
        log(transferFailureText(QStringLiteral("Не вдалося видалити з Сервера курси валют минулих днів."),
                                error, QStringLiteral(" ")));
    }
    // sendAgain skips the journal query, so a further packet of the same day goes out.
    if (!sendAgain && ratesSentOn(today)) {
        result.alreadySent = true;
        return result;
    }
    const QString packetName =
        nameNextPacket(session, QStringLiteral("er"), QStringLiteral(".er"), RateKind, today, kept);
    const std::vector<int> products = activeProducts();
    if (products.empty())
        return result;
    PacketFileWriter writer(ExchangeRateLayout(), packetKey().toLatin1());
    for (const int product : products) {
        const std::optional<RateRecord> record = newestRate(product);
        if (!record)
            continue;
        if (!record->refusal.isEmpty()) {
            log(QStringLiteral("Курс продукту %1 не надіслано: %2.").arg(product).arg(record->refusal));
            continue;
        }
        writer.add(record->values);
    }
    // Set before the upload, so the caller can tell a packet the server did not confirm from a run
    // with nothing to send.
    result.written = true;
    result.records = writer.count();
    result.confirmed = uploadPacketFile(session, RateKind, packetName, writer.bytes(), log);
    return result;
}

} // namespace exchange
