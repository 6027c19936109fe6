#pragma once
// A dealer's program update: the window finds the packages on the server's update folder that are
// not installed yet, downloads and verifies them, keeps a rollback point of the database and the
// program, unpacks the packages in version order, runs their script, stages the new program file
// for the updater (and the updater the package ships, which goes in place first), reloads the
// reference tables, records every package it applied, then starts
// the updater with "update" and ends the program. A program older than the newest package the
// database has installed (another computer's update) is offered that package's program alone,
// which goes to the updater without touching the database. Owned by the main window, it stays
// above it; closing hides it, and it lives until the program ends.
#include "exchange/window/PackageWindows.h"

#include <memory>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace exchange {
class MemoLog;
} // namespace exchange

class TfrmUpdateApp : public exchange::PackageWindow {
    Q_OBJECT
public:
    explicit TfrmUpdateApp(QWidget* owner = nullptr);
    ~TfrmUpdateApp() override;

    QLabel* lblHeader = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCancel = nullptr;
    QPlainTextEdit* mmCurrentTable = nullptr;

    // True when the server's update folder holds a package that waits (named like a package,
    // not installed, no older than the installed version), or the package of the database's
    // version while this program is older; the header then names the version. False without a
    // connection.
    bool appNeedToUpdate();
    void FormShow();
    void btnUpdateClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // "Оновити програму": once the check has offered a package, and while no package work runs.
    void updateControls() override;

private:
    void setHeader(const QString& text);
    // The program ends at the update's end: every other open window asks its own question now,
    // while nothing has changed yet. False, the header saying which window stayed open, when one
    // did: the update is then not installed.
    bool closeOpenWindows();
    // A new run shows nothing of the last one: not its download, nor why it was not installed.
    void clearLastRun();
    // The update run; throws on any failure (EDatabaseChanged: the program must end, so that the
    // next start puts the rollback point back). False: no package waits any more.
    bool updateRun();
    // The run of a program alone: the package of the database's version downloaded, checked and
    // its program file staged for the updater; no rollback point, no shutdown, other computers
    // may stay attached. Throws on any failure; true when the package is to be offered again.
    bool updateProgramAlone();
    // The last step before the program's end is settled: throws when a stop was asked for
    // meanwhile; false (the staged program gone) when an open window stays open.
    bool windowsLetTheProgramEnd();

    std::unique_ptr<exchange::MemoLog> m_tableLog;
    bool m_running = false;
    bool m_updateOffered = false; // the last check found a package waiting
    bool m_programAlone = false;  // what it found is the program of the database's version
    QString m_databaseAhead;      // the database's version, newer than this program's, whose
                                  // package the server does not hold
    QString m_checkFailure;       // why the last check could not ask the server, for the user
    QString m_offeredHeader;      // what the header said before it said why no update was installed
};

// The header of a window whose check could not ask the server.
inline const QString BackingUpText = QStringLiteral("Резервне копіювання бази даних ... %1 МБ");
inline const QString CheckFailedText = QStringLiteral("Не вдалося перевірити наявність оновлень");
// The header of a window whose update an open window kept from being installed.
inline const QString UpdateLeftOutText =
    QStringLiteral("Оновлення не встановлено: вікно «%1» лишилося відкритим. Закрийте його та повторіть "
                   "оновлення.");
// The header when the database's version is newer than this program's and the server lacks its
// package.
inline const QString ProgramBehindText =
    QStringLiteral("База даних оновлена до версії %1,\nа пакета цієї версії на Сервері немає");
inline const QString ProgramPackageMissingText =
    QStringLiteral("Пакета оновлення програми до версії %1 на Сервері немає.");
inline const QString NoProgramInPackageText = QStringLiteral("У пакеті %1 немає файлу програми.");

// The window the main window made at start-up, or the last one its command made.
extern TfrmUpdateApp* frmUpdateApp;

// The main window's command: a new window, owned by the main window, kept in frmUpdateApp.
QWidget* createUpdateAppWindow(QWidget* owner);
