#pragma once
// The updater's one window, "Оновлення Orvenix": its creation does the work of the command line
// (an update or a rollback, then the main program is started again). With any other command line
// it stays open and does nothing until the user closes it.
#include "updater/UpdaterWork.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace updater {

inline const QString UpdateFailedText = QStringLiteral("Помилка при оновленні Orvenix!");
inline const QString RollbackFailedText =
    QStringLiteral("Помилка при відкаті до попередньої версії Orvenix!");
inline const QString RollbackNotFinishedText =
    QStringLiteral("Файли програми та бази даних не повернено з точки відкату. Закрийте програми, що "
                   "можуть їх тримати, і запустіть Orvenix знову.");

// Where the updater finds everything: its own folder, the local application-data folder, the
// per-user dbPath, and the lock file the running main program holds.
Places placesOfThisRun();
// The lock file a running main program holds (the same place the program's single-instance
// check uses).
QString programLockFile();

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // arguments: the command line after the program's own name. lockFile: waited for (at most
    // lockWaitMs) until the main program has let it go; empty: no wait.
    TfrmMain(const QStringList& arguments, const Places& places, const QString& lockFile = QString(),
             int lockWaitMs = 30000, QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;

    // True once the main program was started again: the updater ends.
    bool finished() const { return m_finished; }

private:
    void update(const Places& places);
    void rollback(const Places& places, const QString& point);
    void startProgram(const Places& places);

    bool m_finished = false;
};

} // namespace updater
