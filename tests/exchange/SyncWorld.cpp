/*
 * Gives exchange tests both ends of a transfer: SQL helpers work on the open database through the
 * global dm, and file helpers build, place and decode packet archives on the FTP server. The SQL
 * helpers share dm->q4, so a call replaces the statement and result of the one before. Archives
 * pass through PacketFileWriter and PackPacketFile on the way out and UnpackPacketArchive and
 * readPacketRecords on the way back, with packetKey() at both ends.
 */
#include "tests/exchange/SyncWorld.h"

#include "exchange/PacketJournal.h"
#include "shell/ExchangeServer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

SyncWorld::SyncWorld(FixtureRole role, FtpTestServer::Options serverOptions) : server(serverOptions) {
    for (const char* kind : {"info", "currency", "update", "test"})
        server.makeFolder(kindFolder(QString::fromLatin1(kind)));
    become(role);
}

void SyncWorld::become(FixtureRole role) {
    // Destroys the old fixture first; assigning the new one directly would build it while the old
    // one still existed.
    data.reset();
    data = std::make_unique<DataModuleFixture>(role);
    setOption(QStringLiteral("FTP server"), server.address());
    setOption(QStringLiteral("FTP user"), server.user());
    setOption(QStringLiteral("FTP password"), server.password());
}

void SyncWorld::setOption(const QString& name, const QString& value) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    // A name without a row in options changes nothing and raises no error here.
    q.SQL.Add(QStringLiteral("UPDATE options SET optValue=:value WHERE optName=:name"));
    q.ParamByName(QStringLiteral("value")).AsString(value);
    q.ParamByName(QStringLiteral("name")).AsString(name);
    q.ExecSQL();
}

void SyncWorld::exec(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.ExecSQL();
}

int SyncWorld::count(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.Open();
    // Reads the first row without an Eof check, so the statement must return one, as SELECT
    // COUNT(*) does.
    return int(q.Fields(0).AsInteger());
}

QString SyncWorld::text(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.Open();
    // No row gives a null string.
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

QByteArray SyncWorld::archiveOf(const exchange::RecordLayout& layout,
                                const std::vector<QStringList>& records) {
    exchange::PacketFileWriter writer(layout, packetKey().toLatin1());
    for (const QStringList& record : records)
        writer.add(record);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("packet"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writer.bytes()) != writer.bytes().size())
        throw std::runtime_error("cannot write the packet file");
    // Closing flushes the bytes before PackPacketFile opens the file by its path.
    file.close();
    exchange::PackPacketFile(path);
    QFile archive(path + QStringLiteral(".arc"));
    if (!archive.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the archive");
    // The bytes are read before folder goes out of scope and deletes its files.
    return archive.readAll();
}

std::vector<QStringList> SyncWorld::serverRecords(const QString& kind, const QString& name,
                                                  const exchange::RecordLayout& layout) {
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    const QByteArray content = server.fileContent(kindFolder(kind) + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot copy the archive");
    file.close();
    const QString packet = exchange::UnpackPacketArchive(path, layout);
    QFile unpacked(packet);
    if (!unpacked.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the packet");
    return exchange::readPacketRecords(unpacked.readAll(), layout, packetKey().toLatin1(), name);
}

QStringList SyncWorld::serverFiles(const QString& kind) const {
    return server.fileNames(kindFolder(kind));
}

void SyncWorld::putServerFile(const QString& kind, const QString& name, const QByteArray& content) {
    server.putFile(kindFolder(kind) + name, content);
}

QString todayText() {
    return exchange::exchangeDateText(QDate::currentDate());
}
