/*
 * Prepares database files by running Firebird's command-line tools as child processes, and gives a
 * fixture its private copy. The constructor asks templatePath for the role's file; that lists the
 * scripts, hashes them into a file name and, when no such file exists, builds one under a lock
 * shared between processes. A changed script thus leads to a new name and a rebuild, with no
 * timestamps compared. Later work goes through connect, which exec also uses, and touches the
 * copy, not the template.
 */
#include "tests/support/FixtureDatabase.h"

#include "platform/db/IBDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

// Part of the template's key: raise it when the way the template is built changes.
constexpr int TemplateFormat = 2;
// Limits a single tool run, not the whole build; the stale time of the template's lock is derived
// from it.
constexpr int IsqlTimeoutMs = 180000;

// The text goes into the template's hash, its file name and the name of the firm script, so a
// change here needs the script in demo renamed too, or scripts() silently leaves it out.
QString roleName(FixtureRole role) {
    return role == FixtureRole::Supplier ? QStringLiteral("supplier") : QStringLiteral("dealer");
}

QString sourceDir() {
    return QStringLiteral(ORVENIX_SOURCE_DIR);
}

QString cacheDir() {
    return QStringLiteral(ORVENIX_BINARY_DIR) + QStringLiteral("/fixture-db");
}

// Sorted by name, because the list's order is both the order of execution and part of the hash.
// Paths stay relative to the source folder, so the hash does not depend on where that folder lies.
// A folder that does not exist gives an empty list.
QStringList sqlFiles(const QString& relativeDir) {
    const QDir dir(sourceDir() + QLatin1Char('/') + relativeDir);
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files.append(relativeDir + QLatin1Char('/') + name);
    return files;
}

QString templateKey(FixtureRole role, const QStringList& scripts) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(TemplateFormat));
    hash.addData(roleName(role).toUtf8());
    for (const QString& script : scripts) {
        QFile file(sourceDir() + QLatin1Char('/') + script);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                (QStringLiteral("Fixture database: cannot read ") + script).toStdString());
        // The zero bytes fence the path off from the contents around it, so text moved from the
        // end of one script to the start of the next still changes the hash.
        hash.addData(QByteArray(1, '\0') + script.toUtf8() + QByteArray(1, '\0'));
        hash.addData(file.readAll());
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// Runs a Firebird tool on the embedded engine; throws naming what failed when it reports any
// error.
void runTool(const QString& program, const QStringList& arguments, const QByteArray& input,
             const QString& what) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), TIBDatabase::embeddedLockFolder());
    // Firebird's tools take default credentials from these two variables; without them the user
    // named in the arguments or in the create statement is not mixed with the developer's own
    // settings.
    environment.remove(QStringLiteral("ISC_USER"));
    environment.remove(QStringLiteral("ISC_PASSWORD"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(QStringLiteral("Fixture database: %1 does not start: %2")
                                     .arg(program, process.errorString())
                                     .toStdString());
    if (!input.isEmpty())
        process.write(input);
    // End of input is what makes isql quit after statements sent through standard input; with the
    // channel left open it would wait for more until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(IsqlTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(
            (QStringLiteral("Fixture database: ") + what + QStringLiteral(" did not finish")).toStdString());
    }
    const QByteArray errors = process.readAllStandardError();
    // Text on standard error is a failure even with exit code 0, since the run that creates the
    // database has no -bail. A mere warning printed there fails the build as well.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !errors.trimmed().isEmpty()) {
        const QByteArray output = process.readAllStandardOutput();
        // Both texts go in through one arg call, so a %1 inside the tool's errors is not taken for
        // a placeholder. Only the last 4000 bytes of the output are kept.
        throw std::runtime_error(QStringLiteral("Fixture database: %1 failed (exit code %2):\n%3%4")
                                     .arg(what)
                                     .arg(process.exitCode())
                                     .arg(QString::fromUtf8(errors), QString::fromUtf8(output.right(4000)))
                                     .toStdString());
    }
}

// The scripts are read as UTF-8 while the database stores WIN1251, so the engine converts their
// text; a character outside WIN1251 makes the script fail.
void runIsql(const QStringList& arguments, const QByteArray& input, const QString& what) {
    runTool(QStringLiteral("isql-fb"),
            QStringList{QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8")} + arguments,
            input, what);
}

} // namespace

// The target must not exist yet, as create database refuses an existing file. After a failure a
// partly built file can remain, and removing it is up to the caller, as templatePath does.
void FixtureDatabase::buildDatabase(const QString& target, const QStringList& scriptFiles) {
    // A quote in the path is doubled for the SQL literal: /tmp/o'k becomes '/tmp/o''k'.
    QString quoted = target;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    runIsql(
        {},
        QStringLiteral("create database '%1' user 'SYSDBA' page_size 8192 default character set WIN1251;\n")
            .arg(quoted)
            .toUtf8(),
        QStringLiteral("creating the database"));
    // Tests need no flush to disk after every commit (the copies inherit the setting), and the
    // scripts run much faster without.
    runTool(QStringLiteral("gfix"),
            {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
             QStringLiteral("SYSDBA"), target},
            QByteArray(), QStringLiteral("gfix -write async"));
    for (const QString& script : scriptFiles) {
        const QString shown = QDir(sourceDir()).relativeFilePath(script);
        runIsql({QStringLiteral("-bail"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                 QStringLiteral("-i"), script, target},
                QByteArray(),
                QStringLiteral("script ") + (shown.startsWith(QLatin1String("..")) ? script : shown));
    }
}

// Schema first, then the shared demo rows, then the role's firm script: for Dealer that is
// demo/firm-dealer.sql, while the other firm scripts are skipped.
QStringList FixtureDatabase::scripts(FixtureRole role) {
    QStringList result = sqlFiles(QStringLiteral("shell/schema"));
    for (const QString& file : sqlFiles(QStringLiteral("demo"))) {
        if (!QFileInfo(file).fileName().startsWith(QLatin1String("firm-")))
            result.append(file);
    }
    const QString firm = QStringLiteral("demo/firm-%1.sql").arg(roleName(role));
    if (QFileInfo::exists(sourceDir() + QLatin1Char('/') + firm))
        result.append(firm);
    return result;
}

QString FixtureDatabase::templatePath(FixtureRole role) {
    // A hit skips the hashing, so a script edited while the process runs goes unnoticed until the
    // next one.
    static QHash<int, QString> built; // templates this process has checked already
    if (const auto found = built.constFind(int(role)); found != built.constEnd() && QFileInfo::exists(*found))
        return *found;

    const QStringList files = scripts(role);
    const QString dir = cacheDir();
    if (!QDir().mkpath(dir))
        throw std::runtime_error((QStringLiteral("Fixture database: cannot create ") + dir).toStdString());
    const QString prefix = QStringLiteral("template-%1-").arg(roleName(role));
    const QString path = dir + QLatin1Char('/') + prefix + templateKey(role, files) + QStringLiteral(".fdb");
    if (!QFileInfo::exists(path)) {
        // Test processes run side by side: one builds, the others wait and then use its file.
        QLockFile lock(dir + QLatin1Char('/') + prefix + QStringLiteral("lock"));
        // Four tool timeouts, 720000 ms or twelve minutes, so that waiting processes do not take
        // over the lock of a slow build.
        lock.setStaleLockTime(IsqlTimeoutMs * 4);
        if (!lock.lock())
            throw std::runtime_error((QStringLiteral("Fixture database: cannot lock ") + dir).toStdString());
        // Checked again under the lock, because another process may have finished the template
        // during the wait.
        if (!QFileInfo::exists(path)) {
            // Clears this role's outdated templates and any .tmp file of an interrupted build,
            // which would make create database fail. The lock file has no .fdb in its name and
            // stays.
            for (const QString& old : QDir(dir).entryList({prefix + QStringLiteral("*.fdb*")}, QDir::Files))
                QFile::remove(dir + QLatin1Char('/') + old);
            const QString partial = path + QStringLiteral(".tmp");
            try {
                QStringList paths;
                for (const QString& file : files)
                    paths.append(sourceDir() + QLatin1Char('/') + file);
                buildDatabase(partial, paths);
            } catch (...) {
                QFile::remove(partial);
                throw;
            }
            // Renaming within one folder is atomic, so a process that looks for the template
            // without the lock sees a complete file or none.
            if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
                QFile::remove(partial);
                throw std::runtime_error(
                    (QStringLiteral("Fixture database: cannot rename the template to ") + path)
                        .toStdString());
            }
        }
    }
    built.insert(int(role), path);
    return path;
}

FixtureDatabase::FixtureDatabase(FixtureRole role) : m_role(role) {
    if (!m_folder.isValid())
        throw std::runtime_error("Fixture database: no temporary folder");
    m_path = m_folder.path() + QStringLiteral("/fixture.fdb");
    if (!QFile::copy(templatePath(role), m_path))
        throw std::runtime_error(
            (QStringLiteral("Fixture database: cannot copy the template to ") + m_path).toStdString());
    // The copy takes over the template's permissions; the engine needs to write to it.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

FixtureDatabase::~FixtureDatabase() = default;

QStringList FixtureDatabase::connectionParams() {
    return {QStringLiteral("user_name=sysdba"), QStringLiteral("PASSWORD=morvik83"),
            QStringLiteral("lc_ctype=WIN1251")};
}

void FixtureDatabase::connect(TIBDatabase& db) const {
    db.DatabaseName = m_path;
    // The engine collects old row versions in the statement that meets them, not in a thread of
    // its own at times of its own: what a test or a benchmark counts is the same in every run.
    db.Params = connectionParams() << QStringLiteral("config=GCPolicy=cooperative");
    db.Open();
}

void FixtureDatabase::exec(const QString& statement) const {
    exec(QStringList{statement});
}

// When a statement throws, those before it stay committed and the rest do not run.
void FixtureDatabase::exec(const QStringList& statements) const {
    TIBDatabase db;
    TIBTransaction transaction;
    transaction.DefaultDatabase = &db;
    db.DefaultTransaction = &transaction;
    connect(db);
    TIBQuery query(&db, &transaction);
    for (const QString& statement : statements) {
        query.SQL.Clear();
        query.SQL.Add(statement);
        query.ExecSQL();
        transaction.Commit();
    }
    db.Close();
}
