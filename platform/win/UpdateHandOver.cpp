/*
 * Keeps the update record as a small text file: a state word, the reason, then lines marked with
 * "@" for whatever else is known. Writing goes through writeFileWhole, so a reader meets either
 * the old record or the new one. A second file marks the hand-over of a program alone;
 * writeUpdateOutcome settles it before the record, and readUpdateOutcome consults it only for a
 * plain "failed" that names no database. Nothing is cached between calls, so each read or move
 * starts from what is on disk.
 */
#include "platform/win/UpdateHandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace win {

namespace {

struct StateLine {
    UpdateOutcome::State state;
    const char* line;
};

// Used in both directions, for writing and for reading. None has no row because a missing record
// stands for it; any other state without a row would be written as an empty first line and read
// back as None.
const StateLine StateLines[] = {
    {UpdateOutcome::State::Applying, "applying"},
    {UpdateOutcome::State::Pending, "pending"},
    {UpdateOutcome::State::Failed, "failed"},
    {UpdateOutcome::State::RollingBack, "rolling-back"},
    {UpdateOutcome::State::RollbackResumed, "rollback-resumed"},
    {UpdateOutcome::State::RollbackFailed, "rollback-failed"},
    {UpdateOutcome::State::ProgramPending, "program-pending"},
    {UpdateOutcome::State::ProgramFailed, "program-failed"},
};

// What the record knows besides its state and reason, one a line after the reason, so that the
// state line reads as it always did.
const QByteArray DatabaseLine = "@database=";
// The "=" belongs to each prefix: "@database-file=x" does not start with "@database=", so the
// order of the tests in readUpdateOutcome does not matter.
const QByteArray DatabaseFileLine = "@database-file=";
const QByteArray DatabaseIdLine = "@database-id=";
const QByteArray BeganLine = "@began=";
const QByteArray RestoringLine = "@restoring";
const QByteArray DatabaseBackLine = "@database-back";

} // namespace

QString swapJournalFile(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral(".orvenix-swap"));
}

QString updateOutcomeFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Orvenix/UpdateOutcome"));
}

QString programHandOverFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Orvenix/ProgramHandOver"));
}

QString computerIdentityFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Orvenix/Computer"));
}

bool writeFileWhole(const QString& path, const QByteArray& content) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // The new content is written beside the target, so that the rename stays within one folder. A
    // failure before the rename leaves the old file as it was.
    const QString written = path + QStringLiteral(".new");
    QFile file(written);
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

// A state added later counts as concerning the database unless it is excluded here.
bool UpdateOutcome::concernsDatabase() const {
    return state != State::None && state != State::ProgramPending && state != State::ProgramFailed;
}

UpdateOutcome readUpdateOutcome(const QString& dataFolder) {
    QFile file(updateOutcomeFile(dataFolder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    UpdateOutcome outcome;
    for (const StateLine& known : StateLines) {
        if (lines.front().trimmed() == known.line)
            outcome.state = known.state;
    }
    // An empty file or an unknown state word gives a wholly default record; the lines after it are
    // ignored.
    if (outcome.state == UpdateOutcome::State::None)
        return {};
    QStringList reason;
    for (const QByteArray& line : lines.mid(1)) {
        if (line.startsWith(DatabaseLine))
            outcome.database = QString::fromUtf8(line.mid(DatabaseLine.size()));
        else if (line.startsWith(DatabaseFileLine))
            outcome.databaseFile = QString::fromUtf8(line.mid(DatabaseFileLine.size()));
        else if (line.startsWith(DatabaseIdLine))
            outcome.databaseId = QString::fromUtf8(line.mid(DatabaseIdLine.size()));
        else if (line.startsWith(BeganLine))
            outcome.began =
                QDateTime::fromString(QString::fromUtf8(line.mid(BeganLine.size())), Qt::ISODateWithMs);
        else if (line == RestoringLine)
            outcome.restoring = true;
        else if (line == DatabaseBackLine)
            outcome.databaseBack = true;
        else
            reason.append(QString::fromUtf8(line));
    }
    // Unmarked lines form the reason, so it may span several. Trimming drops the empty piece that
    // split leaves after the last newline.
    outcome.reason = reason.join(QLatin1Char('\n')).trimmed();
    // An updater of before the program alone writes its plain "failed" over the hand-over's record.
    if (outcome.state == UpdateOutcome::State::Failed && outcome.database.isEmpty() &&
        QFileInfo::exists(programHandOverFile(dataFolder)))
        outcome.state = UpdateOutcome::State::ProgramFailed;
    return outcome;
}

bool writeUpdateOutcome(const QString& dataFolder, const UpdateOutcome& outcome) {
    if (outcome.state == UpdateOutcome::State::None) {
        clearUpdateOutcome(dataFolder);
        return true;
    }
    // The marker is settled first, and a failure here leaves the record untouched. Left in place,
    // it would turn a later Failed without a database into ProgramFailed on reading.
    const QString handOver = programHandOverFile(dataFolder);
    if (outcome.state == UpdateOutcome::State::ProgramPending) {
        if (!writeFileWhole(handOver, "program-pending\n"))
            return false;
    } else if (QFileInfo::exists(handOver) && !QFile::remove(handOver)) {
        return false;
    }
    QByteArray text;
    for (const StateLine& known : StateLines) {
        if (known.state == outcome.state)
            text = known.line;
    }
    // Failed with reason "disk full" and database "db1" becomes "failed", "disk full",
    // "@database=db1", one a line. An empty reason still takes its line.
    text += '\n' + outcome.reason.toUtf8() + '\n';
    const auto line = [&](const QByteArray& name, const QString& value) {
        if (!value.isEmpty())
            text += name + value.toUtf8() + '\n';
    };
    line(DatabaseLine, outcome.database);
    line(DatabaseFileLine, outcome.databaseFile);
    line(DatabaseIdLine, outcome.databaseId);
    if (outcome.began.isValid())
        line(BeganLine, outcome.began.toString(Qt::ISODateWithMs));
    if (outcome.restoring)
        text += RestoringLine + '\n';
    if (outcome.databaseBack)
        text += DatabaseBackLine + '\n';
    return writeFileWhole(updateOutcomeFile(dataFolder), text);
}

// Starts from a fresh record, so a database, time or put-back mark recorded earlier is lost;
// moveUpdateOutcome keeps them.
bool writeUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason) {
    UpdateOutcome outcome;
    outcome.state = state;
    outcome.reason = reason;
    return writeUpdateOutcome(dataFolder, outcome);
}

// Without a readable record this writes one holding just the state and reason.
bool moveUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason) {
    UpdateOutcome outcome = readUpdateOutcome(dataFolder);
    outcome.state = state;
    outcome.reason = reason;
    return writeUpdateOutcome(dataFolder, outcome);
}

void clearUpdateOutcome(const QString& dataFolder) {
    QFile::remove(updateOutcomeFile(dataFolder));
    QFile::remove(programHandOverFile(dataFolder));
}

} // namespace win
