/*
 * Handles the registration of dealer firms by packet. A firm's record is cut to field widths,
 * written as a request and uploaded; replies are downloaded to a folder of their own, unpacked,
 * and matched against the firm and its newest request before the code they bring is stored. Other
 * functions list the received requests and set their state. The database functions share dm->q3,
 * so each copies its rows out before another one runs. Uploads and downloads open a connection per
 * call and report failures in their result, while file and packet errors are thrown as
 * EExchangeError.
 */
#include "exchange/FirmRegistration.h"

#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpThread.h"
#include "platform/win/Paths.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <iostream>

namespace exchange {

namespace {

// The widths of the code, name, address, phone and mobile fields.
constexpr int FieldWidths[] = {FirmCodeWidth, 100, 200, 100, 20};

// The program's first update, which a newly registered dealer's installation already holds.
const QString InstalledUpdateFiles[] = {QStringLiteral("updateDB_06.03.2015.arc"),
                                        QStringLiteral("install_Orvenix_4.0.exe")};

// The order is that of the packet's fields and of FieldWidths, and firmOf reads it back by the
// same positions; a change here has to be made in all of them. Writers append the status as the
// sixth value.
QStringList fieldsOf(const FirmRecord& firm) {
    return {firm.code, firm.name, firm.address, firm.phone, firm.mobile};
}

// Takes the first five values only, so a decoded record may carry its status behind them.
FirmRecord firmOf(const QStringList& values) {
    Q_ASSERT(values.size() >= 5);
    return {values[0], values[1], values[2], values[3], values[4]};
}

FirmRecord firmFromRow(TIBQuery& q) {
    return {q.FieldByName(QStringLiteral("fCid")).AsString(),
            q.FieldByName(QStringLiteral("fName")).AsString(),
            q.FieldByName(QStringLiteral("fAdress")).AsString(),
            q.FieldByName(QStringLiteral("fPhone")).AsString(),
            q.FieldByName(QStringLiteral("fMobile")).AsString()};
}

// forStamp: with the rows' hashes, for a stamp of them.
void runFirmsQuery(TIBQuery& q, bool forStamp = false) {
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM firms"));
    if (forStamp)
        q.OpenHashingRows();
    else
        q.Open();
}

FirmRegRequest requestFromRow(TIBQuery& q) {
    FirmRegRequest request;
    request.id = int(q.FieldByName(QStringLiteral("frID")).AsInteger());
    request.code = q.FieldByName(QStringLiteral("frCid")).AsString();
    request.firm = {QString(), q.FieldByName(QStringLiteral("frName")).AsString(),
                    q.FieldByName(QStringLiteral("frAdress")).AsString(),
                    q.FieldByName(QStringLiteral("frPhone")).AsString(),
                    q.FieldByName(QStringLiteral("frMobile")).AsString()};
    request.state = int(q.FieldByName(QStringLiteral("frState")).AsInteger());
    request.fileName = q.FieldByName(QStringLiteral("frFilename")).AsString();
    return request;
}

// The exception type matters: acceptRegistrationReplies catches it per file and counts an
// unreadable reply as refused.
QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається відкрити файл %1").arg(path));
    return file.readAll();
}

// Writes the firm code, the "sync" row and, on a dealer's installation, the journal rows of the
// first update, all or nothing.
void storeRegistration(const QString& code) {
    runCommitted([&code] {
        TIBQuery& q = dm->q3;
        q.SQL.Clear();
        // There is no WHERE, so every row of firms gets the code.
        q.SQL.Add(QStringLiteral("UPDATE firms SET fCID=:cid"));
        q.ParamByName(QStringLiteral("cid")).AsString(code);
        q.ExecSQL();
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("INSERT INTO updates (updDate,updType,updCode) VALUES (:date,:type,:code)"));
        q.ParamByName(QStringLiteral("date")).AsDateTime(QDateTime::currentDateTime());
        q.ParamByName(QStringLiteral("type")).AsString(QStringLiteral("sync"));
        // Clears the parameter, so the row is stored with NULL as its code.
        q.ParamByName(QStringLiteral("code")).Clear();
        q.ExecSQL();
        // These journal rows carry the new firm code as their author, converted to a number.
        if (!IsSupplierFirm()) {
            for (const QString& file : InstalledUpdateFiles)
                journalPacket({file, code.toInt(), PacketDirection::Received, QString(), QString()});
        }
        return true;
    });
}

} // namespace

// Gives the record as it looks after passing through a packet: a name of 120 characters keeps its
// first 100, a mobile of 25 its first 20. Without this cut, a reply to a firm with longer values
// would never equal the stored record.
FirmRecord asTravelling(const FirmRecord& firm) {
    const QStringList values = fieldsOf(firm);
    QStringList cut;
    for (qsizetype i = 0; i < values.size(); ++i)
        cut.append(values[i].left(FieldWidths[i]));
    return firmOf(cut);
}

// Ends with a slash, because the download appends the file name directly.
QString firmRegImportFolder() {
    return win::appDir() + QStringLiteral("/Import/firmReg/");
}

// The time gives fifteen digits, down to milliseconds: 5 March 2024, 14:07:09.042 with packet
// number 7 becomes "240305140709042_firmreg_7.frg". isFirmRegFileName expects this form, so the
// two must change together.
QString firmRegFileName(const QDateTime& now, int packetNumber) {
    return now.toString(QStringLiteral("yyMMddHHmmsszzz")) + QStringLiteral("_firmreg_") +
           QString::number(packetNumber) + QStringLiteral(".frg");
}

// Both tests must pass: the general rule for server names and the registration pattern, with
// ".arc" at the end when an archive is asked for. The packet number may have one to nine digits.
bool isFirmRegFileName(const QString& name, bool archive) {
    static const QRegularExpression packet(QStringLiteral("^\\d{15}_firmreg_\\d{1,9}\\.frg$"));
    static const QRegularExpression packedPacket(QStringLiteral("^\\d{15}_firmreg_\\d{1,9}\\.frg\\.arc$"));
    return isAcceptableServerName(name, FirmRegKind) &&
           (archive ? packedPacket : packet).match(name).hasMatch();
}

// Blank codes and the two reserved codes are no registration. Blanks are trimmed only for the test
// of emptiness; the comparisons take the code as it stands.
bool isRegisteredFirmCode(const QString& code) {
    return !code.trimmed().isEmpty() && code != SupplierFirmCode && code != UnregisteredFirmCode;
}

// Writes one record per firm, in the order given, each with the request status behind its five
// values. The layout flag differs from that of a confirmation, since the status is scrambled only
// in a request.
QByteArray firmRegRequestBytes(const std::vector<FirmRecord>& firms) {
    PacketFileWriter writer(FirmRegLayout(true), packetKey().toLatin1());
    for (const FirmRecord& firm : firms)
        writer.add(fieldsOf(firm) << RequestStatus);
    return writer.bytes();
}

QByteArray firmRegConfirmationBytes(const FirmRecord& confirmed) {
    PacketFileWriter writer(FirmRegLayout(false), packetKey().toLatin1());
    writer.add(fieldsOf(confirmed) << ConfirmationStatus);
    return writer.bytes();
}

// Decodes only the first record: the content is cut to one record's length, so of a request
// holding three firms just the first is returned.
FirmRecord readFirmRegRecord(const QByteArray& content, const QString& fileName) {
    // The status is plain in a confirmation and scrambled in a request; it is not read, so either
    // layout reads the five values alike.
    const RecordLayout& layout = FirmRegLayout(false);
    const std::vector<QStringList> records =
        readPacketRecords(content.left(layout.recordSize()), layout, packetKey().toLatin1(), fileName);
    Q_ASSERT(!records.empty());
    return firmOf(records.front());
}

// Creates the folder before opening, as open() would fail without it, and replaces an existing
// file. Writing fewer bytes than given counts as failure just like a file that cannot be opened.
void writePacketFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(path));
}

// Hidden and system files have to be asked for, or entryList would leave them out. Subfolders
// stay, and a file that cannot be removed is passed over silently.
void deleteFolderFiles(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

std::optional<FirmRecord> readFirm() {
    TIBQuery& q = dm->q3;
    runFirmsQuery(q);
    if (q.Eof())
        return std::nullopt;
    return firmFromRow(q);
}

std::vector<FirmRecord> readFirms() {
    TIBQuery& q = dm->q3;
    runFirmsQuery(q);
    std::vector<FirmRecord> firms;
    for (q.First(); !q.Eof(); q.Next())
        firms.push_back(firmFromRow(q));
    return firms;
}

// Opens the rows with their hashes, which the stamp is built from. The caller keeps the stamp and
// hands it back to saveFirm.
RecordStamp readFirmStamp() {
    TIBQuery& q = dm->q3;
    runFirmsQuery(q, true);
    RecordStamp stamp;
    stamp.add(q);
    return stamp;
}

// Saves only if the table is still as it was when `loaded` was taken; false tells the caller that
// the rows have changed since. The firm code is not written, even if firm.code differs: only
// storeRegistration sets it.
bool saveFirm(const FirmRecord& firm, const RecordStamp& loaded) {
    return runCommitted([&] {
        // Compared inside the same committed unit as the write, not before it. It also has to come
        // before q is filled, since readFirmStamp uses the same query.
        if (readFirmStamp() != loaded)
            return false;
        TIBQuery& q = dm->q3;
        q.SQL.Clear();
        // The row with the highest fid is the one updated. An empty table gives NULL here, and
        // without an id above 0 the first row is inserted with fId 1.
        q.SQL.Add(QStringLiteral("SELECT MAX(fid) AS fid FROM firms"));
        q.Open();
        const qint64 id = q.FieldByName(QStringLiteral("fid")).AsInteger();
        q.SQL.Clear();
        if (id > 0) {
            q.SQL.Add(QStringLiteral("UPDATE firms SET fName=:name, fAdress=:adress, fPhone=:phone, "
                                     "fMobile=:mobile WHERE fId=:id"));
            q.ParamByName(QStringLiteral("id")).AsInteger(id);
        } else {
            q.SQL.Add(QStringLiteral("INSERT INTO firms (fId, fName, fAdress, fPhone, fMobile) "
                                     "VALUES (1, :name, :adress, :phone, :mobile)"));
        }
        // Both statements name these four parameters alike, so they are set once, after whichever
        // text was chosen.
        q.ParamByName(QStringLiteral("name")).AsString(firm.name);
        q.ParamByName(QStringLiteral("adress")).AsString(firm.address);
        q.ParamByName(QStringLiteral("phone")).AsString(firm.phone);
        q.ParamByName(QStringLiteral("mobile")).AsString(firm.mobile);
        q.ExecSQL();
        return true;
    });
}

// The highest ptId decides which request is the newest. The name comes back as journalled, with
// the ".arc" ending that acceptRegistrationReplies compares with.
std::optional<QString> newestOwnRequest() {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT FIRST 1 ptFile FROM packets WHERE ptAuthor=0 AND ptFile LIKE'%firmreg%' "
                             "AND ptIO=2 ORDER BY ptId DESC"));
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ptFile")).AsString();
}

// Works in two passes: all archives are unpacked first, then each packet is read and compared with
// this firm. At most one reply is accepted; the names of the others go to `refused`. A reply's
// files are deleted once it is dealt with, whatever the result, whereas a database failure while
// storing leaves the function with that reply still in the folder.
ReplyCheck acceptRegistrationReplies(const QString& folder) {
    const QDir dir(folder);
    ReplyCheck check;
    // Every reply of the folder is fetched, other dealers' too: one that is damaged or holds more
    // than a confirmation answers nobody and keeps no other from being read.
    for (const QString& archive : dir.entryList({QStringLiteral("*.frg.arc")}, QDir::Files, QDir::Unsorted)) {
        try {
            UnpackPacketArchive(dir.filePath(archive), FirmRegLayout(false));
        } catch (const EExchangeError& error) {
            std::cerr << error.what() << std::endl;
            // Dropping four characters turns "x.frg.arc" into "x.frg", the name the second pass
            // would use. Both files are removed, so a half-unpacked packet is not read there and
            // reported twice.
            check.refused.append(archive.chopped(4));
            QFile::remove(dir.filePath(archive));
            QFile::remove(dir.filePath(archive.chopped(4)));
        }
    }
    // Listed only now, because the loop above creates these files. The pattern does not match the
    // archives, which end in ".arc".
    const QStringList replies = dir.entryList({QStringLiteral("*.frg")}, QDir::Files, QDir::Unsorted);
    // Firm and request are read once, before the loop. Storing a code meanwhile does no harm to
    // the comparison, which takes the code from the reply anyway.
    const std::optional<FirmRecord> firm = readFirm();
    const std::optional<QString> request = newestOwnRequest();
    for (const QString& name : replies) {
        const QString path = dir.filePath(name);
        try {
            const FirmRecord reply = readFirmRegRecord(readWholeFile(path), name);
            FirmRecord expected = firm ? asTravelling(*firm) : FirmRecord{};
            // The reply brings a code the firm does not have yet, so it is taken over here and the
            // comparison rests on name, address, phone and mobile.
            expected.code = reply.code;
            // The journal holds the archive's name: a request sent as
            // "240305140709042_firmreg_7.frg.arc" is answered by the packet
            // "240305140709042_firmreg_7.frg". Without a request or a firm record no reply can
            // match.
            const bool answersUs =
                request && *request == name + QStringLiteral(".arc") && firm && reply == expected;
            // Even a matching reply is refused when its code is blank or reserved, or when an
            // earlier one in this folder was accepted.
            if (answersUs && isRegisteredFirmCode(reply.code) && !check.acceptedCode) {
                // Stored before acceptedCode is set, so a code is not reported as accepted unless
                // its rows were written.
                storeRegistration(reply.code);
                check.acceptedCode = reply.code;
            } else {
                check.refused.append(name);
            }
        } catch (const EExchangeError& error) {
            // A damaged reply answers nobody; it goes like any other.
            std::cerr << error.what() << std::endl;
            check.refused.append(name);
        }
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".arc"));
    }
    return check;
}

// Leaves out state 2, and also rows whose state is NULL, for which the SQL comparison is not true.
std::vector<FirmRegRequest> listOpenRequests() {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM firmreg WHERE frState<>2"));
    q.Open();
    std::vector<FirmRegRequest> requests;
    for (q.First(); !q.Eof(); q.Next())
        requests.push_back(requestFromRow(q));
    return requests;
}

std::optional<FirmRegRequest> readRequest(int id) {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM firmreg WHERE frID=:id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return requestFromRow(q);
}

// Runs the bare statement, without the runCommitted that saveFirm uses. An id that does not exist
// changes nothing and is not reported.
void setRequestState(int id, int state) {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE firmreg SET frState=:state WHERE frID=:id"));
    q.ParamByName(QStringLiteral("state")).AsInteger(state);
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.ExecSQL();
}

// Opens a connection for this one archive and closes it on return. The outcome separates a missing
// password, a stop, an FTP failure and a server that does not confirm the archive; only a failure
// carries a text.
FirmUpload uploadFirmRegArchive(net::FtpWork& work, const QString& archiveName, const QString& serverFolder,
                                const std::function<void()>& connected) {
    const std::optional<FtpLoginRows> login = readFtpLoginRows();
    if (!login)
        return {FirmUploadOutcome::NoPassword, {}};
    const QString localPath = exportFolder(FirmRegKind) + archiveName;
    const qint64 archiveSize = QFileInfo(localPath).size();
    try {
        net::FtpThread ftp({login->server, login->user, login->password}, net::FtpTimeouts{}, &work);
        ftp.run([](net::FtpClient& client) { client.connect(); });
        // Called between the two pieces of FTP work, on the caller's own thread; an empty function
        // is allowed.
        if (connected)
            connected();
        const bool confirmed = ftp.call<bool>([&](net::FtpClient& client) {
            client.changeDir(serverFolder);
            client.put(localPath, archiveName);
            const net::FtpConfirmation confirmation = client.confirmStored(archiveName);
            // Quits only after the listing and size have been obtained, since the confirmation
            // needs the open connection.
            client.quit();
            return confirmation.listed && confirmation.size == archiveSize;
        });
        return {confirmed ? FirmUploadOutcome::Confirmed : FirmUploadOutcome::NotConfirmed, {}};
    } catch (const net::EFtpError& error) {
        std::cerr << "Registration upload of " << archiveName.toStdString() << ": " << error.what()
                  << std::endl;
        // A stop arrives as the same exception as a real failure, so it has to be asked for before
        // a failure text is built.
        if (work.stopped())
            return {FirmUploadOutcome::Stopped, {}};
        return {FirmUploadOutcome::Failed, transferFailureText(FirmUploadFailedText, error)};
    }
}

// Fetches every registration archive of the reply folder, whichever dealer it is meant for;
// sorting them out is left to acceptRegistrationReplies. The journal is not consulted, so a reply
// still on the server is fetched again by the next call. noReplyFound is set on each failure as
// well as when there was nothing to fetch.
ReplyDownload downloadFirmRegReplies(net::FtpWork& work) {
    ReplyDownload result;
    const std::optional<FtpLoginRows> login = readFtpLoginRows();
    if (!login) {
        result.noPassword = true;
        result.noReplyFound = true;
        return result;
    }
    const QString folder = firmRegImportFolder();
    try {
        net::FtpThread ftp({login->server, login->user, login->password}, net::FtpTimeouts{}, &work);
        const std::vector<net::FtpEntry> entries =
            ftp.call<std::vector<net::FtpEntry>>([](net::FtpClient& client) {
                client.connect();
                client.changeDir(FirmRegReplyFolder);
                return client.list();
            });
        // This exception is caught by the last handler below, which sets noReplyFound but gives no
        // failure text.
        if (!QDir().mkpath(folder))
            throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(folder));
        bool anyReply = false;
        for (const net::FtpEntry& entry : entries) {
            if (entry.isFolder)
                continue;
            // The name becomes a local file name: only a registration archive's is taken.
            if (!isFirmRegFileName(entry.name, true) || entry.size > maxArchiveBytes(FirmRegLayout(false))) {
                result.skipped.append(entry.name);
                continue;
            }
            anyReply = true;
            const QString localPath = folder + entry.name;
            ftp.run([&](net::FtpClient& client) { client.get(entry.name, localPath, entry.size); });
            // A file of the wrong size ends the download before it is journalled. Replies fetched
            // before it remain in the folder with their journal rows.
            if (const qint64 size = QFileInfo(localPath).size(); size != entry.size) {
                result.failure = transferFailureText(ReplyDownloadFailedText,
                                                     cutDownloadReason(entry.name, size, entry.size));
                result.noReplyFound = true;
                return result;
            }
            // Journalled on arrival, before the reply is unpacked or matched, unlike the packets
            // of an ExchangeSession, which wait for their import.
            journalPacket({entry.name, 0, PacketDirection::Received, QString(), QString()});
        }
        if (!anyReply)
            result.noReplyFound = true;
    } catch (const net::EFtpError& error) {
        std::cerr << "Registration replies: " << error.what() << std::endl;
        result.noReplyFound = true;
        // After a stop the failure text stays empty, so the caller can tell the user's own stop
        // from an error.
        result.stopped = work.stopped();
        if (!result.stopped)
            result.failure = transferFailureText(ReplyDownloadFailedText, error);
    } catch (const std::exception& error) {
        std::cerr << "Registration replies: " << error.what() << std::endl;
        result.noReplyFound = true;
    }
    return result;
}

} // namespace exchange
