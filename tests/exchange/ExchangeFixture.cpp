/*
 * Points the data module's options at the loopback FTP server and gives tests shortcuts into its
 * database. They share the query dm->q4, so each call replaces whatever text and result it held.
 */
#include "tests/exchange/ExchangeFixture.h"

#include "shell/ExchangeServer.h"

ExchangeFixture::ExchangeFixture(FixtureRole role, FtpTestServer::Options serverOptions)
    : server(serverOptions), data(role) {
    setOption(QStringLiteral("FTP server"), server.address());
    setOption(QStringLiteral("FTP user"), server.user());
    setOption(QStringLiteral("FTP password"), server.password());
    for (const char* kind : {"info", "currency", "update", "test"})
        server.makeFolder(kindFolder(QString::fromLatin1(kind)));
}

// Changes an existing row only: for a name the table lacks, the update matches nothing and no
// error is reported here.
void ExchangeFixture::setOption(const QString& name, const QString& value) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE options SET optValue=:value WHERE optName=:name"));
    q.ParamByName(QStringLiteral("value")).AsString(value);
    q.ParamByName(QStringLiteral("name")).AsString(name);
    q.ExecSQL();
}

int ExchangeFixture::journalCount(int direction) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptIO=:io"));
    q.ParamByName(QStringLiteral("io")).AsInteger(direction);
    q.Open();
    return int(q.FieldByName(QStringLiteral("n")).AsInteger());
}
