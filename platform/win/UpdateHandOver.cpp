#include "platform/win/UpdateHandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace win {

namespace {

const QByteArray ApplyingLine = QByteArrayLiteral("applying");
const QByteArray PendingLine = QByteArrayLiteral("pending");
const QByteArray FailedLine = QByteArrayLiteral("failed");
const QByteArray RollingBackLine = QByteArrayLiteral("rolling-back");
const QByteArray RollbackFailedLine = QByteArrayLiteral("rollback-failed");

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
    if (state == ApplyingLine)
        return {UpdateOutcome::State::Applying, reason};
    if (state == PendingLine)
        return {UpdateOutcome::State::Pending, reason};
    if (state == FailedLine)
        return {UpdateOutcome::State::Failed, reason};
    if (state == RollingBackLine)
        return {UpdateOutcome::State::RollingBack, reason};
    if (state == RollbackFailedLine)
        return {UpdateOutcome::State::RollbackFailed, reason};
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
    const QByteArray line = state == UpdateOutcome::State::Applying         ? ApplyingLine
                            : state == UpdateOutcome::State::Pending        ? PendingLine
                            : state == UpdateOutcome::State::RollingBack    ? RollingBackLine
                            : state == UpdateOutcome::State::RollbackFailed ? RollbackFailedLine
                                                                            : FailedLine;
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
