#pragma once
// An X display of a test's own (Xvfb with openbox as its window manager) on which a test runs the
// built program as a user does, driving it with xdotool. What the screen shows can be told in a
// failure's message: the title of every window, the text of every message box on it (from the
// line the program writes to standard error for each box it shows), and a picture of the screen.
//
//     Desktop desktop;
//     ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
//     desktop.programOutput = ...; // where the program's standard error goes
//     ... start the program with DISPLAY=desktop.display ...
//     const QString login = desktop.waitForWindow("Запуск Orvenix");
//     ASSERT_FALSE(login.isEmpty()) << desktop.titles();
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

class Desktop {
public:
    // Starts the display and the window manager; error() says why when they did not come up.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    QString error() const { return m_error; }

    // xdotool's answer (its standard output, trimmed).
    QString run(const QStringList& arguments) const;
    // The ids of the windows shown.
    QStringList visibleWindows() const;
    // The window's title as the window manager shows it.
    QString windowName(const QString& window) const;
    // The visible window whose whole title matches title (a regular expression), waited for;
    // empty when none came.
    QString waitForWindow(const QString& title, int ms = 60000) const;
    bool windowShown(const QString& title) const { return !waitForWindow(title, 0).isEmpty(); }
    // " (on the screen: ...)": every window shown, its title and, for a message box, its text,
    // for a failure's message.
    std::string titles() const;
    // One line per window shown: its id, title, place and size, whether it has the focus, and a
    // box's text.
    QStringList windows() const;
    // Writes the whole screen as a PNG file; false, with the reason in why, when it cannot.
    bool screenshot(const QString& file, QString& why) const;
    // For a test that failed: what the screen shows now (windows() with the boxes' texts) and what
    // the programs wrote to programOutput; a picture of the screen and that output are kept in
    // desktop-failures/ of the folder the test runs in (CTest's, beside its output), named after
    // the test. Creating a Desktop removes what an earlier run of the same test kept there.
    QString failureReport() const;

    // Brings the window forward with the keyboard focus, as a click on its title would.
    void activate(const QString& window) const;
    void keys(const QString& window, const QStringList& keys) const;
    void type(const QString& text) const;
    // A click at a point of the window (its own coordinates).
    void click(const QString& window, int x, int y) const;

    // Where the window manager draws the window, its frame (title bar and edges) included, in the
    // screen's coordinates; the window's own area alone without its frame.
    QRect frameOf(const QString& window) const;
    QRect areaOf(const QString& window) const;
    // The whole screen, as the display has it.
    QRect screen() const;
    // Presses the pointer at a point of the screen and lets it go at another, as a drag does.
    void drag(const QPoint& from, const QPoint& to) const;
    void doubleClick(const QPoint& at) const;

    // The window manager's stacking order, the bottom window first.
    QList<qulonglong> stacking() const;
    bool above(const QString& upper, const QString& lower) const;
    QString activeWindow() const;

    QString display;
    // The file the programs on this display write their standard error to, for the boxes' texts.
    QString programOutput;

private:
    // What a program of the X tools prints on this display (its standard output).
    QByteArray tool(const QString& program, const QStringList& arguments, int ms = 15000) const;
    bool managed() const;
    // What the message box of this window says, as the program wrote it; empty for other windows.
    QString boxText(const QString& window) const;

    QTemporaryDir m_frameFolder; // where the display keeps its screen as a file
    QProcess m_xvfb;
    QProcess m_openbox;
    QString m_error;
};
