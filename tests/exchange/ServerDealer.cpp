/*
 * Builds the dealer's side of an exchange for tests: a copied database, an FTP server with a
 * folder for each kind, registry settings and a key pair. SetUp joins these, and publish then
 * signs an update package and puts it on the server where the program looks for one. Hooks record
 * the start of the updater and the end of the program instead of carrying them out. The query
 * helpers work through the global dm, so they can be used only between SetUp and TearDown.
 */
#include "tests/exchange/ServerDealer.h"

#include "exchange/PackageBuild.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdatePackages.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace exchange;

QStringList connectionParams() {
    return {QStringLiteral("user_name=") + server::adminUser,
            QStringLiteral("PASSWORD=") + server::factoryPassword, QStringLiteral("lc_ctype=WIN1251")};
}

// Opens a connection of its own beside dm's, owned by the caller. If Open throws, the unique_ptr
// frees the object on the way out.
std::unique_ptr<TIBDatabase> attachSeat(const QString& connection) {
    auto seat = std::make_unique<TIBDatabase>();
    seat->DatabaseName = connection;
    seat->Params = connectionParams();
    seat->Open();
    return seat;
}

bool seatCanAttach(const QString& connection) {
    try {
        // The returned seat is not kept, so it is destroyed at the end of this statement and holds
        // no connection when the function returns.
        attachSeat(connection);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

bool online(const QString& connection) {
    try {
        // Keeps the first seat while a second one attaches. A database that lets in a single
        // connection passes seatCanAttach but gives false here.
        const std::unique_ptr<TIBDatabase> first = attachSeat(connection);
        attachSeat(connection);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

QString unitName(int id) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = :id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}

// Runs the text as it stands, so quotes inside values must already be doubled. The commit makes
// the change visible to other connections, and also commits whatever else was pending in that
// transaction.
void exec(const QString& statement) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ExecSQL();
    dm->IBTransaction.Commit();
}

// Sends registry, data, temp and program paths below one root. Call it before any code that reads
// them, or that code sees the real locations.
void enterTestEnvironment(const QString& root) {
    const QDir folder(root);
    win::setRegistryRoot(folder.filePath(QStringLiteral("registry/user")),
                         folder.filePath(QStringLiteral("registry/system")));
    win::setFolderOverrides(folder.filePath(QStringLiteral("appdata")),
                            folder.filePath(QStringLiteral("temp")));
    win::setAppDirOverride(folder.filePath(QStringLiteral("app")));
}

void ServerDealer::SetUp() {
    REQUIRE_FIREBIRD_SERVER();
    // A failed ASSERT returns from SetUp at once, so none of the steps below run on a server or
    // copy that is not ready.
    ASSERT_TRUE(server::restoreFactoryPassword());
    ASSERT_TRUE(copy.ok()) << copy.error().toStdString();
    // The installation's administrator login, which a start before the login uses.
    win::writeRegistryString(ServerKey, QStringLiteral("AdminUser"), server::adminUser,
                             win::RegistryScope::System);
    win::writeRegistryString(ServerKey, QStringLiteral("AdminPassword"), server::factoryPassword,
                             win::RegistryScope::System);
    keys = makeTestKeyPair(env.path(QStringLiteral("keys/supplier.pem")));
    // The public half of the pair whose private half signs the packages in publish; with another
    // key here the signature would not match.
    win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
    win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), copy.path());
    writeFile(win::appFilePath(), "the running program");
    // Has to come before the exec calls below, which reach the database through dm.
    dm = &module;
    module.db.DatabaseName = copy.connectionString();
    module.db.Params = connectionParams();
    module.db.Open();
    for (const char* kind : {"info", "currency", "update", "test"})
        ftp.makeFolder(kindFolder(QString::fromLatin1(kind)));
    for (const auto& [name, value] :
         {std::pair{"FTP server", ftp.address()}, {"FTP user", ftp.user()}, {"FTP password", ftp.password()}})
        exec(QStringLiteral("UPDATE options SET optValue = '%1' WHERE optName = '%2'")
                 .arg(value, QString::fromLatin1(name)));
    // A row no package brings, so a test can tell whether the dealer's own data survived. The
    // doubled quote is stored as one: dealer's own.
    exec(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (999, 'dealer''s own')"));
    EXPECT_TRUE(placeStandInUpdater());
    stagePauseMs = 0;
    // Notes the program's file name and arguments and reports success, so the calling code carries
    // on as if the updater had started.
    startUpdaterHook = [this](const QString& program, const QStringList& arguments) {
        started.append(QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        return true;
    };
    // Counts the request; ending the program for real would end the test run with it.
    endProgramHook = [this] { ++ended; };
}

void ServerDealer::TearDown() {
    module.db.Close();
    dm = nullptr;
}

void ServerDealer::publish(const QString& version, const QByteArray& script,
                           const std::map<QString, QByteArray>& dumps) {
    const QString name = packageFileName(version);
    // Each version is built in a folder of its own, so files of one package cannot end up in
    // another.
    const QString work = env.path(QStringLiteral("build/") + version + QLatin1Char('/'));
    // The content names the version, so a test can see from the file which program was installed.
    writeFile(work + QStringLiteral("orvenix"), "program " + version.toLatin1());
    writeFile(work + QStringLiteral("script.dat"), script);
    std::vector<zipfile::ZipSource> files{
        {QStringLiteral("orvenix"), work + QStringLiteral("orvenix")},
        {QStringLiteral("script.dat"), work + QStringLiteral("script.dat")}};
    for (const auto& [table, plain] : dumps) {
        writeFile(work + QStringLiteral("plain/") + table, plain);
        // The plain dump stays in the plain folder; only its scrambled form, named after the table
        // with .bcp, goes into the package.
        scrambleDumpFile(work + QStringLiteral("plain/") + table, work + table + QStringLiteral(".bcp"));
        files.push_back({table + QStringLiteral(".bcp"), work + table + QStringLiteral(".bcp")});
    }
    writeSignedPackage(work + name, files, keys.privateKeyFile);
    ftp.putFile(kindFolder(QStringLiteral("update")) + name, contentOf(work + name));
}

// The folder for the running version below the backup folder, with a closing slash so that file
// names can be added.
QString ServerDealer::point() const {
    return backupFolder() + GetAppVersion() + QLatin1Char('/');
}
