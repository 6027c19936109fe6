#include "updater/UpdaterWindow.h"

#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "platform/win/window/Dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <iostream>

namespace updater {

namespace {

void letMessagesThrough() {
    QCoreApplication::processEvents();
}

// Shows the window and has it painted before the work holds the event loop up: a window system
// maps and exposes a new window only a moment later, and an unpainted window says nothing.
void showPainted(QWidget& window) {
    window.show();
    const QDeadlineTimer exposed(2000);
    while (!exposed.hasExpired() && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.repaint();
    letMessagesThrough();
}

// Waits until no running main program holds its lock (it ends right after starting us), so it
// is gone before its files are replaced and the new one is started; the window keeps being
// painted meanwhile. Gives up after waitMs: the files are replaced by renaming, which a running
// program does not stop.
void waitForProgramToEnd(const QString& lockFile, int waitMs) {
    if (lockFile.isEmpty() || !QFileInfo::exists(lockFile))
        return;
    QLockFile lock(lockFile);
    lock.setStaleLockTime(0);
    const QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(50)) {
        if (deadline.hasExpired()) {
            std::cerr << "The running program still holds " << lockFile.toStdString() << std::endl;
            return;
        }
        letMessagesThrough();
    }
    lock.unlock();
}

} // namespace

QString programLockFile() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime.isEmpty() ? win::tempDir() : runtime).filePath(QStringLiteral("orvenix.lock"));
}

Places placesOfThisRun() {
    Places places;
    places.programFolder = win::appDir();
    places.dataFolder = win::localAppDataDir();
    try {
        places.databaseFile = win::readRegistryString(GeneralKey, QStringLiteral("dbPath"));
    } catch (const win::ERegistryError& error) {
        std::cerr << "dbPath: " << error.what() << std::endl;
    }
    return places;
}

TfrmMain::TfrmMain(const QStringList& arguments, const Places& places, const QString& lockFile,
                   int lockWaitMs, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Оновлення Orvenix"));
    resize(420, 90);
    lblHeader = new QLabel(QStringLiteral("Оновлення програми ..."), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);

    const CommandLine command = parseCommandLine(arguments);
    if (command.command == Command::None)
        return;
    showPainted(*this);
    waitForProgramToEnd(lockFile, lockWaitMs);
    finishInterruptedSwaps(places);
    if (command.command == Command::Update)
        update(places);
    else
        rollback(places, command.point);
}

void TfrmMain::update(const Places& places) {
    lblHeader->setText(QStringLiteral("Виконується оновлення програми ..."));
    letMessagesThrough();
    const Outcome outcome = installStagedProgram(places);
    if (outcome.ok) {
        win::clearUpdateOutcome(places.dataFolder);
    } else {
        // The program reads this at its start: it says so and offers the update again; after an
        // update of the database as well it puts the database of the rollback point back first.
        std::cerr << "Update: " << outcome.error.toStdString() << std::endl;
        const bool programAlone =
            win::readUpdateOutcome(places.dataFolder).state == win::UpdateOutcome::State::ProgramPending;
        if (!win::moveUpdateOutcome(places.dataFolder,
                                    programAlone ? win::UpdateOutcome::State::ProgramFailed
                                                 : win::UpdateOutcome::State::Failed,
                                    outcome.error))
            win::showWarning(UpdateFailedText, this);
    }
    // The program in place runs again, the new one or, after a failure, the old one.
    startProgram(places);
}

void TfrmMain::rollback(const Places& places, const QString& point) {
    lblHeader->setText(QStringLiteral("Виконується відкат програми до попередньої версії ..."));
    letMessagesThrough();
    const Outcome outcome = restoreRollbackPoint(places, point);
    if (!outcome.ok) {
        std::cerr << "Rollback: " << outcome.error.toStdString() << std::endl;
        // The program's next start says what is left as it was.
        win::moveUpdateOutcome(places.dataFolder, win::UpdateOutcome::State::RollbackFailed, outcome.error);
        win::showWarning(RollbackFailedText + QLatin1Char('\n') + RollbackNotFinishedText +
                             QLatin1Char('\n') + QStringLiteral("Причина: ") + outcome.error,
                         this);
        return;
    }
    if (const win::UpdateOutcome::State state = win::readUpdateOutcome(places.dataFolder).state;
        state == win::UpdateOutcome::State::RollingBack ||
        state == win::UpdateOutcome::State::RollbackResumed)
        win::clearUpdateOutcome(places.dataFolder);
    startProgram(places);
}

void TfrmMain::startProgram(const Places& places) {
    if (!win::startProgram(places.programFile(), {}))
        std::cerr << "Cannot start " << places.programFile().toStdString() << std::endl;
    m_finished = true;
}

} // namespace updater
