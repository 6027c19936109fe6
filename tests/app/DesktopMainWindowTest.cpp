// The main window on a desktop of the test's own (Xvfb with openbox), the shipped program driven
// with xdotool: it starts maximised, and un-maximised by its title bar it keeps that title bar on
// the screen, to be moved and maximised again by it; minimised, a second copy's start brings it
// back as it was.
#include "tests/app/ProgramOnADesktop.h"

#include <functional>
#include <string>

namespace {

class MainWindowOnADesktop : public ProgramUpdateOnADesktop {};

// The middle of the window's title bar, in the screen's coordinates.
QPoint titleBarOf(const Desktop& desktop, const QString& window) {
    const QRect frame = desktop.frameOf(window);
    const QRect area = desktop.areaOf(window);
    return {frame.center().x(), (frame.top() + area.top()) / 2};
}

// Waits up to 5 s for the window manager and the program to be done: true once done() holds.
bool settles(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QThread::msleep(100);
    return done();
}

std::string text(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

} // namespace

TEST_F(MainWindowOnADesktop, UnmaximisedItKeepsItsTitleBarOnTheScreen) {
    ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
    installDealer();
    startProgram();
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty()) << desktop.titles();
    QThread::msleep(2000); // the start-up look for an update, which finds none
    const QRect screen = desktop.screen();
    ASSERT_FALSE(screen.isEmpty());
    const QRect maximised = desktop.areaOf(main);
    EXPECT_TRUE(screen.contains(desktop.frameOf(main))) << "maximised, the frame fills the screen";
    EXPECT_GE(maximised.width(), screen.width() - 2);

    // A double click on the title bar un-maximises the window: its frame whole on the screen.
    desktop.doubleClick(titleBarOf(desktop, main));
    EXPECT_TRUE(settles([&] {
        return desktop.areaOf(main) != maximised && screen.contains(desktop.frameOf(main));
    })) << "the frame at "
        << text(desktop.frameOf(main)) << desktop.titles();
    const QRect normal = desktop.frameOf(main);

    // Dragged by the title bar, it moves with it.
    const QPoint title = titleBarOf(desktop, main);
    desktop.drag(title, title + QPoint(60, 40));
    EXPECT_TRUE(settles([&] { return desktop.frameOf(main) == normal.translated(60, 40); }))
        << "the frame at " << text(desktop.frameOf(main)) << desktop.titles();

    // A double click there maximises it again.
    desktop.doubleClick(titleBarOf(desktop, main));
    EXPECT_TRUE(settles([&] { return desktop.areaOf(main) == maximised; }))
        << "the window at " << text(desktop.areaOf(main)) << desktop.titles();

    // Minimised, the start of a second copy brings it back maximised, as it was.
    desktop.run({QStringLiteral("windowminimize"), main});
    EXPECT_TRUE(settles([&] { return !desktop.visibleWindows().contains(main); })) << desktop.titles();
    QProcess second;
    ASSERT_NO_FATAL_FAILURE(startProgramAs(second));
    const QString box = desktop.waitForWindow(BoxTitle, 30000);
    ASSERT_FALSE(box.isEmpty()) << "the second copy says the program runs" << desktop.titles();
    desktop.keys(box, {QStringLiteral("Return")});
    EXPECT_TRUE(second.waitForFinished(30000)) << desktop.titles();
    EXPECT_TRUE(settles([&] { return desktop.visibleWindows().contains(main); })) << desktop.titles();
    EXPECT_TRUE(settles([&] { return desktop.areaOf(main) == maximised; }))
        << "the window at " << text(desktop.areaOf(main)) << desktop.titles();
    endRunningProgram(runningProgram());
}
