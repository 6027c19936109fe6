// The update window among the program's other windows, with the shipped program on a desktop of
// the test's own: the program's dialogs come up above it, and a window with typed input that is
// open when the update reaches the program's end is asked first and, while it stays open, keeps
// the update from being installed.
#include "tests/app/ProgramOnADesktop.h"

namespace {

class UpdateAmongWindowsOnADesktop : public ProgramUpdateOnADesktop {
protected:
    // "Довідники" (the third menu) → "Товари" (the third item a dealer has), and the rate entry of
    // the first product, with a rate typed; returns the entry.
    QString openRateEntry(const QString& main, const QString& rate) {
        desktop.click(main, 20, 10); // "Файл"
        desktop.keys(main, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                            QStringLiteral("Down"), QStringLiteral("Return")});
        const QString products = desktop.waitForWindow(ProductsTitle, 10000);
        if (products.isEmpty())
            return {};
        desktop.click(products, 120, 78); // the first product's row
        desktop.keys(products, {QStringLiteral("Return")});
        const QString entry = desktop.waitForWindow(RateTitle, 10000);
        if (entry.isEmpty())
            return {};
        desktop.click(entry, 220, 147); // the rate's box
        desktop.type(rate);
        return entry;
    }

    const QString ProductsTitle = QStringLiteral("Товари: валюти та курси");
    const QString RateTitle = QStringLiteral("Курс валюти: Євро");
};

} // namespace

TEST_F(UpdateAmongWindowsOnADesktop, TheItemChoiceOfAnOrderComesUpAboveTheUpdateWindow) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    QString main;
    QString update;
    ASSERT_NO_FATAL_FAILURE(startWithThePackageWaiting(main, update));
    desktop.click(main, NewOrderButton.x(), NewOrderButton.y());
    QThread::msleep(1000);
    desktop.keys(main, {QStringLiteral("Insert")}); // "Новий рядок" of the order grid
    const QString choice = desktop.waitForWindow(QStringLiteral("Виберіть товар"), 10000);
    ASSERT_FALSE(choice.isEmpty()) << desktop.titles();
    EXPECT_TRUE(desktop.above(choice, update)) << "both choices in sight";
    EXPECT_EQ(desktop.activeWindow(), choice);
    EXPECT_TRUE(desktop.above(update, main)) << "the update window stays above the main window";
    endRunningProgram(runningProgram());
}

TEST_F(UpdateAmongWindowsOnADesktop, AnOpenRateEntryIsAskedAndKeepsTheUpdateOffUntilItGoes) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    QString main;
    QString update;
    ASSERT_NO_FATAL_FAILURE(startWithThePackageWaiting(main, update));
    const QString entry = openRateEntry(main, QStringLiteral("47,5"));
    ASSERT_FALSE(entry.isEmpty()) << desktop.titles();

    // Its question comes once the package is there; cancelled, the entry stays and nothing is
    // installed.
    desktop.keys(update, {QStringLiteral("space")});
    const QString question = desktop.waitForWindow(BoxTitle, 60000);
    ASSERT_FALSE(question.isEmpty()) << "the rate entry asked" << desktop.titles();
    EXPECT_TRUE(desktop.above(question, update));
    desktop.keys(question, {QStringLiteral("Escape")});
    const qint64 running = runningProgram();
    ASSERT_GT(running, 0);
    EXPECT_FALSE(ends(running, 3000)) << "the program went on";
    EXPECT_TRUE(desktop.windowShown(RateTitle)) << desktop.titles();

    // Tried again and answered Yes: the rate is stored, and the update ends the program.
    desktop.keys(update, {QStringLiteral("space")});
    const QString again = desktop.waitForWindow(BoxTitle, 60000);
    ASSERT_FALSE(again.isEmpty()) << "the update could be tried again" << desktop.titles();
    desktop.keys(again, {QStringLiteral("Return")});
    ASSERT_TRUE(first.waitForFinished(90000)) << desktop.titles();
    ASSERT_FALSE(logIn().isEmpty()) << "the updater started the new program" << desktop.titles();
    endRunningProgram(runningProgram());
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM exchangeRates WHERE erValue = 47.5")), 1);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 1);
}
