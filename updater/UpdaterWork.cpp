/*
 * Turns the command line into a command and carries it out as file swaps. Places derives each path
 * from its three base values, and the swaps and their recovery share one journal path, so
 * finishInterruptedSwaps has to run before a new swap begins. Having nothing to do counts as
 * success, since a default Outcome is ok.
 */
#include "updater/UpdaterWork.h"

#include "platform/win/FileSwap.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace updater {

namespace {

// Keeps a name from the command line inside the rollback folder once it is joined to a path.
bool isPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

Outcome outcomeOf(const win::SwapResult& result) {
    return {result.ok, result.replaced, result.error};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty())
        return {};
    // Further arguments after "update" are ignored, whereas "rollback" with more than one is
    // refused.
    if (arguments.front() == QLatin1String("update"))
        return {Command::Update, QString()};
    if (arguments.front() != QLatin1String("rollback") || arguments.size() > 2)
        return {};
    const QString point = arguments.size() == 2 ? arguments.at(1) : QString();
    if (!point.isEmpty() && !isPlainFolderName(point))
        return {};
    return {Command::Rollback, point};
}

QString Places::programFile() const {
    return QDir(programFolder).filePath(ProgramFileName);
}

QString Places::updaterFile() const {
    return QDir(programFolder).filePath(QStringLiteral("updater"));
}

QString Places::swapJournal() const {
    return win::swapJournalFile(programFolder);
}

QString Places::stagingFolder() const {
    return QDir(dataFolder).filePath(StagingFolderName);
}

QString Places::rollbackPoint(const QString& name) const {
    return QDir(QDir(dataFolder).filePath(RollbackFolderName)).filePath(name);
}

void finishInterruptedSwaps(const Places& places) {
    // Lists every target a swap may have left unfinished, the updater's own file too, although the
    // functions below never replace it.
    win::recoverFileSwaps(places.swapJournal(),
                          {places.programFile(), places.databaseFile, places.updaterFile()});
}

Outcome installStagedProgram(const Places& places) {
    const QString staged = QDir(places.stagingFolder()).filePath(ProgramFileName);
    Outcome outcome;
    // exists() follows links and is false for a dangling one; without isSymLink() such a staged
    // link would count as nothing staged and be deleted below.
    if (QFileInfo::exists(staged) || QFileInfo(staged).isSymLink()) {
        outcome = outcomeOf(win::swapFiles(places.swapJournal(), {{staged, places.programFile(), true}}));
        if (!outcome.ok)
            return outcome;
    }
    win::deleteTree(places.stagingFolder());
    return outcome;
}

Outcome restoreRollbackPoint(const Places& places, const QString& point) {
    // Checked again for callers that bypass parseCommandLine: an empty name would resolve to the
    // folder of all points.
    if (!isPlainFolderName(point) || !QFileInfo(places.rollbackPoint(point)).isDir())
        return {};
    const QDir folder(places.rollbackPoint(point));
    std::vector<win::FileSwap> files;
    if (QFileInfo::exists(folder.filePath(ProgramFileName)))
        files.push_back({folder.filePath(ProgramFileName), places.programFile(), true});
    if (!places.databaseFile.isEmpty()) {
        // The point is searched by file name alone: for a dbPath of /data/main.db it must hold
        // main.db.
        const QString name = QFileInfo(places.databaseFile).fileName();
        if (QFileInfo::exists(folder.filePath(name)))
            files.push_back({folder.filePath(name), places.databaseFile, false});
    }
    if (files.empty())
        return {};
    // Both files go into one call, so they succeed or fail together.
    return outcomeOf(win::swapFiles(places.swapJournal(), files));
}

} // namespace updater
