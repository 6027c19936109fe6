// A dealer's update and rollback as a user runs them: the shipped program on an X display of its
// own (Xvfb with openbox), driven with xdotool through its real windows, ends by itself once it has
// started the real updater, and the updater's new start of the program comes up, the new version
// after an update, the previous one after a rollback.
#include "tests/app/ProgramOnADesktop.h"

TEST_F(ProgramUpdateOnADesktop, TheUpdateEndsTheProgramAndTheUpdaterStartsTheNewVersion) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    publish();
    installDealer();
    startProgram();

    // The start-up check shows the update window over the main window; its button runs the update.
    ASSERT_FALSE(logIn().isEmpty()) << "the dealer's program came up" << desktop.titles();
    const QString update = desktop.waitForWindow(UpdateTitle);
    ASSERT_FALSE(update.isEmpty()) << "the start-up check found the package" << desktop.titles();
    desktop.keys(update, {QStringLiteral("space")}); // "Оновити програму" has the focus

    // The program ends by itself, asking nothing, and the updater's start of the new one comes up.
    ASSERT_TRUE(first.waitForFinished(90000))
        << "the program did not end after starting the updater" << desktop.titles();
    EXPECT_EQ(first.exitCode(), 0);
    const QString afterUpdate = logIn();
    ASSERT_FALSE(afterUpdate.isEmpty()) << "the updater started the program again" << desktop.titles();
    EXPECT_EQ(contentOf(program()), newProgram);
    const qint64 updated = runningProgram();
    ASSERT_GT(updated, 0);
    // The package is in force: nothing waits, so no update window, and no box about the update.
    QThread::msleep(2000);
    EXPECT_FALSE(desktop.windowShown(UpdateTitle)) << desktop.titles();
    EXPECT_FALSE(desktop.windowShown(BoxTitle)) << desktop.titles();
    endRunningProgram(updated);
    EXPECT_EQ(tablesNamed(QStringLiteral("ROLLDESKTOP")), 1) << "the package's script ran";
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 0)
        << "tables reloaded";
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 1);
}

TEST_F(ProgramUpdateOnADesktop, TheRollbackEndsTheProgramAndTheUpdaterStartsThePreviousVersion) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    installDealer();
    // The rollback point an update run by 1.0.0.1 kept: its program and its database as they were.
    const QString point = backupFolder() + QStringLiteral("1.0.0.1/");
    ASSERT_TRUE(writeFile(point + QStringLiteral("orvenix"), oldProgram));
    ASSERT_TRUE(QFile::copy(dealer.path(), point + QFileInfo(dealer.path()).fileName()));
    // Since then the new version runs, and the update changed the database.
    ASSERT_TRUE(writeFile(program(), newProgram));
    dealer.exec({QStringLiteral("DELETE FROM units WHERE unitId = 999"),
                 QStringLiteral("INSERT INTO updates (updDate, updType, updCode, updDtl) VALUES "
                                "(CURRENT_TIMESTAMP, 'updateApp', 'orvenix_1.0.0.2.upd', 1)")});
    startProgram();
    const QString updatedMain = logIn();
    ASSERT_FALSE(updatedMain.isEmpty()) << desktop.titles();
    const qint64 again = runningProgram();
    ASSERT_GT(again, 0);

    // The rollback, from the menu "Обробка даних" (the fifth): OK, then Yes to its question.
    desktop.click(updatedMain, 20, 10); // "Файл"
    desktop.keys(updatedMain, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                               QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Return")});
    const QString rollback = desktop.waitForWindow(RollbackTitle, 10000);
    ASSERT_FALSE(rollback.isEmpty()) << "the menu opened the rollback window" << desktop.titles();
    desktop.keys(rollback, {QStringLiteral("space")});
    const QString question = desktop.waitForWindow(BoxTitle, 10000);
    ASSERT_FALSE(question.isEmpty());
    desktop.keys(question, {QStringLiteral("Return")});

    QElapsedTimer waited;
    waited.start();
    while (!processGone(again) && waited.elapsed() < 60000)
        QThread::msleep(100);
    ASSERT_TRUE(processGone(again)) << "the program did not end after starting the updater"
                                    << desktop.titles();
    first.waitForFinished(1000);
    ASSERT_FALSE(logIn().isEmpty()) << "the updater started the old program again" << desktop.titles();
    EXPECT_EQ(contentOf(program()), oldProgram);
    const qint64 rolledBack = runningProgram();
    ASSERT_GT(rolledBack, 0);
    EXPECT_NE(rolledBack, again);
    endRunningProgram(rolledBack);

    // The database is the rollback point's.
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 1);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 0);
}

TEST_F(ProgramUpdateOnADesktop, AnUpdaterThatCannotBeStartedFailsTheUpdateOrTheRollbackAndTheProgramGoesOn) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    publish();
    installDealer();
    // Not executable: the update says why and changes nothing.
    ASSERT_TRUE(QFile::setPermissions(updater(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    startProgram();
    ASSERT_FALSE(logIn().isEmpty()) << desktop.titles();
    const QString update = desktop.waitForWindow(UpdateTitle);
    ASSERT_FALSE(update.isEmpty()) << desktop.titles();
    desktop.keys(update, {QStringLiteral("space")});
    const QString failed = desktop.waitForWindow(WarningTitle, 60000);
    ASSERT_FALSE(failed.isEmpty()) << "the update said it failed" << desktop.titles();
    desktop.keys(failed, {QStringLiteral("Return")});
    const qint64 running = runningProgram();
    ASSERT_GT(running, 0);
    EXPECT_FALSE(ends(running, 3000)) << "the program went on";
    endRunningProgram(running);
    EXPECT_EQ(contentOf(program()), oldProgram);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 0);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 1);
    // Nothing is offered at the next start to put right; the package waits again.
    startsAgainQuietly();
    EXPECT_FALSE(desktop.waitForWindow(UpdateTitle).isEmpty()) << desktop.titles();
    endRunningProgram(runningProgram());

    // Missing: the rollback says why, and the next start reaches the login.
    win::deleteTree(backupFolder());
    makeRollbackPoint();
    ASSERT_TRUE(QFile::remove(updater()));
    QFile::remove(server.localPath(kindFolder(QStringLiteral("update")) + packageName()));
    startProgram();
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty()) << desktop.titles();
    rollBack(main);
    const QString refused = desktop.waitForWindow(WarningTitle, 20000);
    ASSERT_FALSE(refused.isEmpty()) << "the rollback said it failed" << desktop.titles();
    desktop.keys(refused, {QStringLiteral("Return")});
    const qint64 stays = runningProgram();
    ASSERT_GT(stays, 0);
    EXPECT_FALSE(ends(stays, 3000)) << "the program went on";
    endRunningProgram(stays);
    EXPECT_EQ(contentOf(program()), newProgram);
    startsAgainQuietly();
}

TEST_F(ProgramUpdateOnADesktop, AnOpenOrderIsAskedAboveTheUpdateWindowOnceThePackageIsDownloaded) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    QString main;
    QString update;
    ASSERT_NO_FATAL_FAILURE(startWithThePackageWaiting(main, update));
    desktop.click(main, NewOrderButton.x(), NewOrderButton.y());
    QThread::msleep(1000);
    desktop.keys(update, {QStringLiteral("space")});
    const QString question = desktop.waitForWindow(BoxTitle, 60000);
    ASSERT_FALSE(question.isEmpty()) << "the order asked before the program ends" << desktop.titles();
    EXPECT_TRUE(desktop.above(question, update)) << "the question stands above the update window";
    EXPECT_EQ(desktop.activeWindow(), question) << "and has the focus";
    // Cancelled: the order stays open, and the update does not start.
    desktop.keys(question, {QStringLiteral("Escape")});
    const qint64 running = runningProgram();
    ASSERT_GT(running, 0);
    EXPECT_FALSE(ends(running, 3000));
    endRunningProgram(running);
    EXPECT_EQ(contentOf(program()), oldProgram);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 1);
}

TEST_F(ProgramUpdateOnADesktop, SigtermEndsTheIdleProgramWithAnUnsavedOrderAndTheNextStartIsNormal) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    installDealer();
    startProgram();
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty()) << desktop.titles();
    desktop.click(main, NewOrderButton.x(), NewOrderButton.y()); // left unsaved
    desktop.type(QStringLiteral("12"));
    const qint64 running = runningProgram();
    ASSERT_GT(running, 0);
    QThread::msleep(1000);
    ::kill(pid_t(running), SIGTERM);
    EXPECT_TRUE(ends(running, 5000)) << "the program ended" << desktop.titles();
    EXPECT_TRUE(processesOf({program(), updater()}).isEmpty());
    startsAgainQuietly();
}

// The updater the program started stays open when it cannot put the rollback point back (here the
// database's name has become a folder's); the desktop's log-out then ends it as it ends the program.
TEST_F(ProgramUpdateOnADesktop, TheUpdaterTheProgramStartedEndsOnSigterm) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    installDealer();
    makeRollbackPoint();
    startProgram();
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty()) << desktop.titles();
    const QString blocked = env.path(QStringLiteral("moved/") + QFileInfo(dealer.path()).fileName());
    ASSERT_TRUE(QDir().mkpath(blocked));
    win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), blocked);

    rollBack(main);
    // The window manager shows the updater's boxes with the updater's name after their titles.
    const QString box = desktop.waitForWindow(WarningTitle + QStringLiteral(" — Orvenix updater"), 60000);
    ASSERT_FALSE(box.isEmpty()) << "the updater said it could not roll back" << desktop.titles();
    const QList<qint64> updaters = processesOf({updater()});
    ASSERT_EQ(updaters.size(), 1) << desktop.titles();
    ::kill(pid_t(updaters.front()), SIGTERM);
    EXPECT_TRUE(ends(updaters.front(), 5000)) << "the updater ended" << desktop.titles();
}

// The windows are found by their titles and answered whatever the locale of the account that starts
// the program: an account made with useradd has none, and the program's Cyrillic titles then reach
// the display in a form of their own.
TEST_F(ProgramUpdateOnADesktop, TheLoginGoesOnInTheLocaleOfAnyAccount) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    installDealer();
    for (const char* locale : {"POSIX", "C.UTF-8"}) {
        startProgram(QString::fromLatin1(locale));
        ASSERT_FALSE(logIn().isEmpty()) << locale << desktop.titles();
        endRunningProgram(runningProgram());
    }
}

namespace {

// The package's download stops halfway, every time.
class ProgramUpdateCutShortOnADesktop : public ProgramUpdateOnADesktop {
protected:
    ProgramUpdateCutShortOnADesktop()
        : ProgramUpdateOnADesktop(FtpTestServer::Options{true, {packageName()}}) {}
};

// The package's download takes a while (a program file of some 40 MB at 3 MB a second).
FtpTestServer::Options slowDownloads() {
    FtpTestServer::Options options;
    options.trickleBytesPerSecond = 3000000;
    return options;
}

class ProgramUpdateSlowOnADesktop : public ProgramUpdateOnADesktop {
protected:
    ProgramUpdateSlowOnADesktop() : ProgramUpdateOnADesktop(slowDownloads()) {}
};

} // namespace

TEST_F(ProgramUpdateCutShortOnADesktop, AFailedDownloadCanBeTriedAgain) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    QString main;
    QString update;
    ASSERT_NO_FATAL_FAILURE(startWithThePackageWaiting(main, update));
    for (const char* attempt : {"first", "second"}) {
        desktop.keys(update, {QStringLiteral("space")});
        const QString failed = desktop.waitForWindow(WarningTitle, 60000);
        ASSERT_FALSE(failed.isEmpty()) << attempt << " attempt: the download failed" << desktop.titles();
        EXPECT_TRUE(desktop.above(failed, update)) << attempt;
        EXPECT_EQ(desktop.activeWindow(), failed) << attempt;
        desktop.keys(failed, {QStringLiteral("Return")});
        QThread::msleep(1000);
    }
}

TEST_F(ProgramUpdateSlowOnADesktop, NoWindowOpensDuringTheDownloadSoNoneIsLostUnasked) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    QString main;
    QString update;
    ASSERT_NO_FATAL_FAILURE(startWithThePackageWaiting(main, update));
    desktop.keys(update, {QStringLiteral("space")});
    QThread::msleep(2000);
    desktop.click(main, NewOrderButton.x(), NewOrderButton.y()); // during the download
    desktop.type(QStringLiteral("12"));
    // The update window's close asks (in a box of its title) whether to stop the download: yes.
    desktop.keys(update, {QStringLiteral("alt+F4")});
    QThread::msleep(1000);
    const QString stop = desktop.activeWindow();
    ASSERT_NE(stop, update) << desktop.titles();
    ASSERT_EQ(desktop.windowName(stop), UpdateTitle) << desktop.titles();
    desktop.keys(stop, {QStringLiteral("Return")});
    QThread::msleep(2000);
    // Leaving now asks once: no order was opened that would ask as well.
    desktop.keys(main, {QStringLiteral("alt+F4")});
    const QString leave = desktop.waitForWindow(BoxTitle, 10000);
    ASSERT_FALSE(leave.isEmpty()) << desktop.titles();
    desktop.keys(leave, {QStringLiteral("Return")});
    EXPECT_TRUE(first.waitForFinished(10000)) << desktop.titles();
}
