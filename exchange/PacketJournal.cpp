/*
 * Turns a kind, tag and date into the folders and file names of exchange packets, and keeps a
 * table of packets sent and received. Numbering rests on that table: nextPacketFileName starts
 * from packetNumber, which counts the sent rows that journalPacket inserts, so a number advances
 * only once the sent packet is journalled. The journal functions share the one query dm->q2 and
 * replace its SQL, so a result still being read from it does not survive a call to them.
 */
#include "exchange/PacketJournal.h"

#include "platform/win/Paths.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QDateTime>
#include <QRegularExpression>

namespace exchange {

QString exportFolder(const QString& kind) {
    return win::appDir() + QStringLiteral("/Export/") + kind + QLatin1Char('/');
}

QString sentArchiveFolder(const QString& kind, const QDate& date) {
    // The two spellings are different folders on a case-sensitive file system.
    const QString archive =
        kind == QLatin1String("firmReg") ? QStringLiteral("Archive/") : QStringLiteral("archive/");
    return exportFolder(kind) + archive + exchangeDateText(date) + QLatin1Char('/');
}

QString importRoot() {
    return win::tempDir() + QStringLiteral("/Orvenix/Import/");
}

QString importFolder(const QString& kind) {
    return importRoot() + kind + QLatin1Char('/');
}

QString exchangeDateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString packetFileName(const QString& tag, const QString& extension, const QDate& date, int number) {
    return exchangeDateText(date) + QLatin1Char('_') + tag + QLatin1Char('_') + QString::number(number) +
           extension;
}

bool isAcceptableServerName(const QString& name, const QString& kind) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")) ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return false;
    // Runs before the patterns because their closing $ would also match ahead of a trailing
    // newline.
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return false;
    }
    // Any of the date separators the program may write with.
    static const QRegularExpression message(
        QStringLiteral("^\\d\\d[./-]\\d\\d[./-]\\d{4}_msg_\\d+\\.msg\\.arc$"));
    // Only the shape is checked, not the calendar: 99.99.2026_er_1.er.arc matches too.
    static const QRegularExpression rate(QStringLiteral("^\\d\\d[./-]\\d\\d[./-]\\d{4}_er_\\d+\\.er\\.arc$"));
    if (kind == QLatin1String("info"))
        return message.match(name).hasMatch();
    if (kind == QLatin1String("currency"))
        return rate.match(name).hasMatch();
    // Other kinds have no fixed name pattern, so the checks above are all they get.
    return true;
}

void journalPacket(const JournalRow& row) {
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("INSERT INTO packets (ptDate,ptFile,ptAuthor,ptIO,ptComp,ptUser) "
                             "VALUES (:date,:file,:author,:io,:comp,:user)"));
    q.ParamByName(QStringLiteral("date")).AsDateTime(QDateTime::currentDateTime());
    q.ParamByName(QStringLiteral("file")).AsString(row.file);
    q.ParamByName(QStringLiteral("author")).AsInteger(row.author);
    // Stored as 1 or 2, the values the two SELECTs below spell out as literals; the enum and those
    // queries must change together.
    q.ParamByName(QStringLiteral("io")).AsInteger(int(row.direction));
    q.ParamByName(QStringLiteral("comp")).AsString(row.computer);
    q.ParamByName(QStringLiteral("user")).AsString(row.user);
    q.ExecSQL();
}

void journalReceivedPacket(const QString& file) {
    journalPacket({file, SupplierFirmCode.toInt(), PacketDirection::Received, QString(), QString()});
}

bool isJournalledAsReceived(const QString& file) {
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptFile=:file AND ptIO=1"));
    q.ParamByName(QStringLiteral("file")).AsString(file);
    q.Open();
    return q.FieldByName(QStringLiteral("n")).AsInteger() > 0;
}

int packetNumber(const QDate& date) {
    // The day of the file name, not the server's: both installations name by their own clock.
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    // The range is half open: for 14.12.2026 it takes midnight of the 14th and leaves out midnight
    // of the 15th, so no row counts for two days.
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptIO=2 AND ptDate>=:dayStart AND "
                             "ptDate<:nextDay"));
    q.ParamByName(QStringLiteral("dayStart")).AsDateTime(date.startOfDay());
    q.ParamByName(QStringLiteral("nextDay")).AsDateTime(date.addDays(1).startOfDay());
    q.Open();
    return q.FieldByName(QStringLiteral("n")).AsInteger() + 1;
}

QString nextPacketFileName(const QString& tag, const QString& extension, const QDate& date,
                           const QStringList& serverNames) {
    // With two sent rows that day the number starts at 3; if the server lists the archive of
    // number 3 in any letter case, 4 is tried next. Nothing is reserved here, so a second call
    // before the packet is journalled or listed returns the same name.
    int number = packetNumber(date);
    QString name = packetFileName(tag, extension, date, number);
    while (serverNames.contains(name + QStringLiteral(".arc"), Qt::CaseInsensitive))
        name = packetFileName(tag, extension, date, ++number);
    return name;
}

} // namespace exchange
