#pragma once
// Puts back what a test of the update replaced: the pause between the windows' stages, how the
// updater is started and the program ended, and what a server's restore does at its steps.
#include "exchange/ProgramUpdate.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFile>

#include <functional>

class SavedUpdateHooks {
public:
    SavedUpdateHooks()
        : m_pause(exchange::stagePauseMs), m_start(exchange::startUpdaterHook),
          m_end(exchange::endProgramHook), m_restoreStep(exchange::serverRestoreStepHook) {}
    ~SavedUpdateHooks() {
        exchange::stagePauseMs = m_pause;
        exchange::startUpdaterHook = m_start;
        exchange::endProgramHook = m_end;
        exchange::serverRestoreStepHook = m_restoreStep;
    }
    SavedUpdateHooks(const SavedUpdateHooks&) = delete;
    SavedUpdateHooks& operator=(const SavedUpdateHooks&) = delete;

private:
    int m_pause;
    std::function<bool(const QString&, const QStringList&)> m_start;
    std::function<void()> m_end;
    std::function<void(const QString&)> m_restoreStep;
};

// An updater file in the program folder, which the update and the rollback find there before they
// change anything; the start hook above stands in for running it.
inline bool placeStandInUpdater() {
    QFile updater(QDir(win::appDir()).filePath(QStringLiteral("updater")));
    return QDir().mkpath(win::appDir()) && updater.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           updater.write("#!/bin/sh\n") > 0 &&
           updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner);
}
