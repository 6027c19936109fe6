/*
 * Builds a signed update package from the database tables, the running program, its updater and an
 * optional script. buildUpdatePackage checks its key and updater, empties the backup folder,
 * counts the rows, then dumps each package table into a stamped work folder and scrambles the dump
 * into that folder's temp/ subfolder. Only the files in temp/ are packed. The finished package
 * lies beside the work folder, so it survives when that folder is deleted at the end.
 */
#include "exchange/PackageBuild.h"

#include "exchange/PacketFiles.h"
#include "exchange/UpdatePackages.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "shell/helpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exchange {

namespace {

const QString TableDashes = QStringLiteral("--------------------");

// A report callback may be left empty; calling an empty std::function would throw, so the line is
// dropped instead.
void say(const std::function<void(const QString&)>& sink, const QString& line) {
    if (sink)
        sink(line);
}

// The program's date separator is "-" while a package is built, and its own again afterwards.
class DateSeparatorDuringBuild {
public:
    DateSeparatorDuringBuild() : m_saved(win::dateSeparator()) { win::setDateSeparator(QLatin1Char('-')); }
    // Runs when the build throws as well, so a failed build does not leave the separator changed.
    ~DateSeparatorDuringBuild() { win::setDateSeparator(m_saved); }
    DateSeparatorDuringBuild(const DateSeparatorDuringBuild&) = delete;
    DateSeparatorDuringBuild& operator=(const DateSeparatorDuringBuild&) = delete;

private:
    QChar m_saved;
};

// "14-12-2026_9535" for 14.12.2026 9:05:35.
QString buildStamp(const QDateTime& now) {
    // The time parts are not padded: 9:05:35 and 9:53:05 both give "9535". The stamp names a work
    // folder and cannot be read back as a time.
    return win::formatDate(now.date()) + QLatin1Char('_') + QString::number(now.time().hour()) +
           QString::number(now.time().minute()) + QString::number(now.time().second());
}

// QFile::copy refuses to overwrite an existing target, hence the removal first; a target that does
// not exist yet is no error.
void copyReplacing(const QString& source, const QString& target) {
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw EExchangeError(QStringLiteral("Не вдається скопіювати %1 до %2").arg(source, target));
}

} // namespace

QString packageFileName(const QString& version) {
    return QStringLiteral("orvenix_") + version + QStringLiteral(".upd");
}

// Every build deletes this folder with all it holds, the previous package included. Callers append
// names directly, so the closing slash must stay.
QString backupFolder() {
    return GetLocalAppDataDir() + QStringLiteral("/Orvenix/Backup/");
}

QString scriptFolder() {
    return GetLocalAppDataDir() + QStringLiteral("/Orvenix/Script/");
}

QString restoreFolder() {
    return GetLocalAppDataDir() + QStringLiteral("/Orvenix/Restore/");
}

QString buildUpdatePackage(const DumpReport& report) {
    const QString signingKey = packageSigningKeyFile();
    publicKeyOfSigningKey(signingKey); // a build without a usable key stops before any work
    // So does one without the updater to ship beside the program.
    const QString updater = QDir(win::appDir()).filePath(PackageUpdaterEntry);
    if (!QFileInfo(updater).isFile())
        throw EExchangeError(QStringLiteral("Не вдається скопіювати %1: такого файлу немає").arg(updater));
    QElapsedTimer started;
    started.start();
    // Must stand before buildStamp, whose date part uses the separator: the stamp becomes a folder
    // name, and a "/" in it would split the path.
    const DateSeparatorDuringBuild separator;
    const QString packageName = packageFileName(GetAppVersion());
    const QString stamp = buildStamp(QDateTime::currentDateTime());
    const QString workFolder = backupFolder() + stamp + QLatin1Char('/');
    const QString contentFolder = workFolder + QStringLiteral("temp/");
    if (!win::deleteTree(backupFolder()))
        throw EExchangeError(QStringLiteral("Не вдається вилучити теку %1").arg(backupFolder()));

    const QStringList tables = userTables();
    qint64 totalRows = 0;
    for (const QString& table : tables) {
        // Every table that is dumped counts, so that the rows done end at the total.
        if (!isPackageTable(table))
            continue;
        const qint64 rows = tableRowCount(table);
        // With package tables of 40 and 2 rows and another table of 900 that is not packed, the
        // total is 42.
        totalRows += rows;
        say(report.log, QStringLiteral("table: %1; tableRows: %2").arg(table).arg(rows));
    }
    say(report.log, QStringLiteral("totalRows: %1").arg(totalRows));

    say(report.currentTable, QStringLiteral("Початок обробки таблиць ..."));
    // Declared outside the loop because one count runs through all the tables, against totalRows.
    qint64 rowCounter = 0;
    // Creates the work folder too, as temp/ lies inside it; the dumps below need both.
    if (!QDir().mkpath(contentFolder))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(contentFolder));
    for (const QString& table : tables) {
        say(report.log, TableDashes);
        say(report.log, table);
        say(report.log, TableDashes);
        say(report.currentTable, table);
        // A table left out of the package is still logged and shown, but gets no file.
        if (!isPackageTable(table))
            continue;
        writeTableDump(table, workFolder, rowCounter, totalRows, report);
        // The plain dump stays in the work folder and only its scrambled copy enters temp/, which
        // keeps the plain one out of the package.
        scrambleDumpFile(workFolder + table + QStringLiteral(".bcp"),
                         contentFolder + table + QStringLiteral(".bcp"));
    }

    say(report.log, QStringLiteral("Copy *.exe file: ") + win::appFilePath());
    copyReplacing(win::appFilePath(), contentFolder + PackageProgramEntry);
    say(report.log, QStringLiteral("Copy updater: ") + updater);
    copyReplacing(updater, contentFolder + PackageUpdaterEntry);
    const QString script = scriptFolder() + QStringLiteral("script.dat");
    if (QFileInfo(script).isFile())
        copyReplacing(script, contentFolder + QStringLiteral("script.dat"));

    std::vector<zipfile::ZipSource> files;
    // Takes whatever files temp/ holds, sorted by name, so a file copied there above is packed
    // without being listed here.
    for (const QFileInfo& file : QDir(contentFolder).entryInfoList(QDir::Files, QDir::Name))
        files.push_back({file.fileName(), file.absoluteFilePath()});
    writeSignedPackage(backupFolder() + packageName, files, signingKey);

    say(report.log, QStringLiteral("userFolder: ") + GetLocalAppDataDir());
    say(report.log,
        QStringLiteral("fileFolder: ") + QStringLiteral("/Orvenix/Backup/") + stamp + QLatin1Char('/'));
    say(report.log, QStringLiteral("deleteFolder: ") + workFolder);
    // A build that throws earlier never gets here; its work folder goes when the next build
    // empties the backup folder.
    win::deleteTree(workFolder);
    return packageName;
}

} // namespace exchange
