#include "exchange/window/Rollback.h"

#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PacketFiles.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/SharedUpdate.h"
#include "exchange/window/PackageWindows.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpWork.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

using namespace exchange;

TfrmRollback::TfrmRollback(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmRollback"));
    setWindowTitle(QStringLiteral("Відкотитися до попередньої версії"));
    resize(460, 130);
    // The question itself comes with OK, once, naming the point it goes back to.
    lblHeader = new QLabel(RollbackHeaderText, this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setWordWrap(true);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Відміна"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TfrmRollback::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmRollback::btnCancelClick);
    net::FtpWork::whenRunsChange(this,
                                 [this] { btnOk->setEnabled(!net::FtpWork::areaRunning(PackagesArea)); });
}

void TfrmRollback::btnOkClick() {
    // Not beside an update, a check or a build: they share the rollback point's folders.
    if (m_running || net::FtpWork::areaRunning(PackagesArea))
        return;
    runGuarded(this, [this] {
        // The rollback point the last update kept: normally the only folder there, else the newest.
        const QString name = rollbackPointName();
        if (name.isEmpty()) {
            win::showMessage(QStringLiteral("Вихід"), NoRollbackPointText, win::mbOK,
                             win::MsgIcon::Information, this);
            return;
        }
        const QString time = win::formatDateTime(QFileInfo(backupFolder() + name).lastModified());
        const win::MsgButton answer =
            win::showMessage(QStringLiteral("Вихід"), RollbackQuestionText.arg(name, time),
                             win::mbYes | win::mbNo, win::MsgIcon::Information, this);
        if (answer != win::mbYes) {
            close();
            return;
        }
        m_running = true;
        {
            const MainWindowCommandsHeld held;
            rollBack(name);
        }
        m_running = false;
    });
}

void TfrmRollback::rollBack(const QString& name) {
    lblHeader->setText(RollbackHeaderText); // not why an earlier try did not start
    // The program ends at the rollback's end: every other open window asks its own question first,
    // and one that stays open keeps the rollback from starting.
    if (const QWidget* open = CloseOpenWindows(this)) {
        lblHeader->setText(RollbackLeftOutText.arg(open->windowTitle()));
        return;
    }
    const QString point = backupFolder() + name;
    try {
        requireUpdater();
        if (!isEmbeddedDatabase()) {
            // The server holds the file: the server itself puts its backup back, before the
            // updater restores the program, with no other seat attached.
            if (!hasServerBackup(point)) {
                win::showWarning(ServerDatabaseRestoreText, this);
                return;
            }
            requireSoleUse();
        }
        // Every seat sees from here on that a rollback is under way; the database the server
        // puts back carries this rollback's mark in place of the update's it was backed up under,
        // until this seat's next start has finished the rollback.
        markSharedWork(UpdateMark::Work::Rollback, name);
        try {
            // From here on a kill is finished at the next start.
            recordRollbackStarting(name);
            if (!isEmbeddedDatabase())
                restoreServerBackup(point, name);
        } catch (const EDatabaseChanged&) {
            throw;
        } catch (...) {
            clearUpdateRecord(); // nothing changed
            finishSharedWork();
            throw;
        }
    } catch (const EDatabaseChanged& error) {
        std::cerr << error.what() << std::endl;
        win::showWarning(RollbackFailedText + QLatin1Char('\n') + QString::fromUtf8(error.what()) +
                             QLatin1Char('\n') + RollbackAtNextStartText,
                         this);
        endProgramToSettle();
        return;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        win::showWarning(RollbackFailedText + QLatin1Char('\n') + failureText(error), this);
        return;
    }
    lblHeader->setText(QStringLiteral("Виконується перезавантаження програми!"));
    QCoreApplication::processEvents();
    pauseBetweenStages();
    try {
        startUpdaterAndEnd({QStringLiteral("rollback"), name});
    } catch (const std::exception& error) {
        // Nothing of the point is back but a server's database, which the text then names.
        std::cerr << error.what() << std::endl;
        clearUpdateRecord();
        if (!dm->db.Connected())
            dm->db.Open();
        try {
            // The database is whole (as before, or put back): the other computers may work again.
            finishSharedWork();
        } catch (const std::exception& online) {
            std::cerr << online.what() << std::endl;
        }
        win::showWarning(
            RollbackFailedText + QLatin1Char('\n') + failureText(error) + QLatin1Char('\n') +
                (isEmbeddedDatabase() ? RollbackFilesNotBackText : ServerRollbackFilesNotBackText),
            this);
        lblHeader->setText(RollbackHeaderText);
    }
}

void TfrmRollback::btnCancelClick() {
    close();
}

void TfrmRollback::closeEvent(QCloseEvent* event) {
    // Only hidden; the window lives until the program ends. A rollback under way is not left.
    event->ignore();
    if (!m_running)
        hide();
}

QWidget* createRollbackWindow(QWidget* owner) {
    return new TfrmRollback(owner);
}
