// The splash window and the About box.
#include "shell/window/About.h"
#include "shell/window/ScreenSaver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds the real window, checks its fixed layout, then runs the event loop by hand until the
// timer has stopped itself.
TEST(ScreenSaver, ShowsFramelessAndCentredAndStopsItsTimerAtTheFirstTick) {
    TfrmScreenSaver splash;
    EXPECT_EQ(splash.windowTitle(), u"Запуск Orvenix"_s);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.size(), QSize(415, 290));
    // Compares centres as whole pixels, so the offset can come out a pixel off in each direction;
    // a total of 2 allows for that rounding.
    const QPoint offCentre =
        splash.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(splash.imgFont->objectName(), u"imgFont"_s);
    EXPECT_EQ(splash.imgFont->geometry(), QRect(0, 0, 415, 290));
    EXPECT_EQ(splash.imgFont->pixmap().size(), QSize(415, 290)) << "the built-in picture";
    EXPECT_EQ(splash.Timer->interval(), 500);
    // An assertion, because with an idle timer the loop below would end at once and say nothing
    // about the first tick.
    ASSERT_TRUE(splash.Timer->isActive());

    // The start-up's wait: process events while the timer runs.
    QElapsedTimer waited;
    waited.start();
    // The tick can arrive only while events are processed. The 5000 ms limit makes a timer that
    // never stops a failure of the next check instead of a hang.
    while (splash.Timer->isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(splash.Timer->isActive());
    // The clock starts after the timer and a coarse Qt timer may fire somewhat early, hence 450
    // and not the full 500.
    EXPECT_GE(waited.elapsed(), 450);
}

TEST(About, ShowsTheVersionAndTheHomePage) {
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), u"Про програму"_s);
    EXPECT_EQ(about.size(), QSize(450, 300));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about.imgAbout->geometry(), QRect(8, 8, 420, 140));
    EXPECT_EQ(about.imgAbout->pixmap().size(), QSize(420, 140)) << "the built-in picture";
    EXPECT_EQ(about.mmInfo->geometry(), QRect(8, 160, 417, 89));
    EXPECT_TRUE(about.mmInfo->isReadOnly());

    const QString text = about.mmInfo->toPlainText();
    // A closing line break would add an empty seventh element to the split below.
    EXPECT_FALSE(text.endsWith(u'\n'));
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], u"Orvenix "_s ORVENIX_VERSION);
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(lines[3].startsWith(u"Product home page: "_s)) << lines[3].toStdString();
    EXPECT_GT(lines[3].size(), QString(u"Product home page: "_s).size());
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_FALSE(lines[5].isEmpty());
}

// The start date goes in through the constructor, so the year can be tested without waiting for
// it. The first and last days of a year would show a year taken one too low or too high.
TEST(About, NoticeCarriesTheYearTheProgramStarted) {
    for (const QDate started : {QDate(2031, 1, 1), QDate(2027, 12, 31), QDate::currentDate()}) {
        const TfrmAbout about(nullptr, started);
        const QStringList lines = about.mmInfo->toPlainText().split(u'\n');
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[1], QStringLiteral("© %1 Orvenix. Усі права захищено.").arg(started.year()));
    }
}

} // namespace
