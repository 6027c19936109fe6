#include "platform/win/UpdateHandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace win {

namespace {

struct StateLine {
    UpdateOutcome::State state;
    const char* line;
};

const StateLine StateLines[] = {
    {UpdateOutcome::State::Applying, "applying"},
    {UpdateOutcome::State::Pending, "pending"},
    {UpdateOutcome::State::Failed, "failed"},
    {UpdateOutcome::State::RollingBack, "rolling-back"},
    {UpdateOutcome::State::RollbackResumed, "rollback-resumed"},
    {UpdateOutcome::State::RollbackFailed, "rollback-failed"},
};

} // namespace

QString swapJournalFile(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral(".orvenix-swap"));
}

QString updateOutcomeFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Orvenix/UpdateOutcome"));
}

UpdateOutcome readUpdateOutcome(const QString& dataFolder) {
    QFile file(updateOutcomeFile(dataFolder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype end = text.indexOf('\n');
    const QByteArray state = text.left(end < 0 ? text.size() : end).trimmed();
    const QString reason = end < 0 ? QString() : QString::fromUtf8(text.mid(end + 1)).trimmed();
    for (const StateLine& known : StateLines) {
        if (state == known.line)
            return {known.state, reason};
    }
    return {};
}

bool writeUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason) {
    if (state == UpdateOutcome::State::None) {
        clearUpdateOutcome(dataFolder);
        return true;
    }
    const QString path = updateOutcomeFile(dataFolder);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QByteArray line;
    for (const StateLine& known : StateLines) {
        if (known.state == state)
            line = known.line;
    }
    const QByteArray text = line + '\n' + reason.toUtf8() + '\n';
    const QString written = path + QStringLiteral(".new");
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

void clearUpdateOutcome(const QString& dataFolder) {
    QFile::remove(updateOutcomeFile(dataFolder));
}

} // namespace win
