/*
 * Runs programs under test on a private X screen and acts on it as a user would. The constructor
 * starts Xvfb, learns its display number, then starts openbox on it; a failure at any step is left
 * in m_error and the rest is skipped. Everything later goes through short-lived xdotool, xprop and
 * xwininfo processes given that display, so results are parsed from their text. Pictures are read
 * from the file Xvfb keeps its screen in, and failureReport gathers picture, windows and program
 * output for a failed test.
 */
#include "tests/support/Desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>

namespace {

// The screen as Xvfb keeps it in its -fbdir file, an XWD image: a header of 32-bit fields (the
// file version, 7, tells their byte order), the window name and colour map it counts, then the
// rows of pixels in the byte order the header names.
QImage readScreenFile(const QByteArray& file, QString& why) {
    // Positions counted in 32-bit fields, not bytes: Width is at byte 16. Fields that are not used
    // here are left out.
    enum Field {
        HeaderSize = 0,
        FileVersion = 1,
        PixmapFormat = 2,
        Width = 4,
        Height = 5,
        ByteOrder = 7,
        BitsPerPixel = 11,
        BytesPerLine = 12,
        RedMask = 14,
        GreenMask = 15,
        BlueMask = 16,
        ColourCount = 19,
        FieldCount = 25
    };
    constexpr int ZPixmap = 2;
    constexpr int ColourEntryBytes = 12;
    // 25 fields of 4 bytes, so fewer than 100 bytes cannot hold the header that is read below.
    if (file.size() < FieldCount * 4) {
        why = QStringLiteral("the screen file is too short");
        return {};
    }
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    // Bytes 00 00 00 07 read as 7 here and mean a big-endian header. Otherwise little-endian is
    // assumed, and the version check below rejects the file if that does not give 7 either.
    const bool bigEndianHeader = qFromBigEndian<quint32>(bytes + 4 * FileVersion) == 7;
    const auto field = [&](Field index) {
        const uchar* at = bytes + 4 * int(index);
        return bigEndianHeader ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    };
    if (field(FileVersion) != 7 || field(PixmapFormat) != ZPixmap || field(BitsPerPixel) != 32) {
        why = QStringLiteral("the screen file is not a 32-bit XWD image");
        return {};
    }
    const qint64 width = field(Width);
    const qint64 height = field(Height);
    const qint64 bytesPerLine = field(BytesPerLine);
    // The header size already includes the window name, so only the colour map is added. A header
    // of 160 bytes with 256 colours puts the first pixel at 160 + 256 * 12 = 3232.
    const qint64 pixels = qint64(field(HeaderSize)) + qint64(field(ColourCount)) * ColourEntryBytes;
    // A row may be longer than its pixels but not shorter: 1280 pixels need at least 5120 bytes.
    // The last row must also end within the file, since the loop below reads without further
    // checks.
    if (width <= 0 || height <= 0 || bytesPerLine < 4 * width ||
        pixels + bytesPerLine * height > file.size()) {
        why = QStringLiteral("the screen file's size does not match its header");
        return {};
    }
    // The pixels' byte order is a field of its own and need not match the header's.
    const bool leastFirst = field(ByteOrder) == 0;
    // Moves the masked bits down to the lowest place: pixel 0x123456 with mask 0xff0000 shifts by
    // 16 and gives 0x12. An empty mask gives 0 without shifting, as its shift would be by all 32
    // bits, which C++ leaves undefined.
    const auto channel = [](quint32 pixel, quint32 mask) {
        return mask == 0 ? 0 : int((pixel & mask) >> std::countr_zero(mask)) & 0xff;
    };
    const quint32 red = field(RedMask), green = field(GreenMask), blue = field(BlueMask);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Steps by the file's row length and not by 4 * width, so padding at a row's end is
        // skipped.
        const uchar* row = bytes + pixels + bytesPerLine * y;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 pixel =
                leastFirst ? qFromLittleEndian<quint32>(row + 4 * x) : qFromBigEndian<quint32>(row + 4 * x);
            line[x] = qRgb(channel(pixel, red), channel(pixel, green), channel(pixel, blue));
        }
    }
    return image;
}

// Where a failed test keeps the picture of its screen and the programs' output: beside the test's
// own output (the folder CTest runs it in), named after the test.
QString failureFile(const QString& extension) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return QString();
    // Parameterised tests have a slash in their names, which would otherwise become a folder: test
    // Opens/0 of suite Shell gives Shell.Opens_0.
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') +
                         QString::fromUtf8(test->name()).replace(QLatin1Char('/'), QLatin1Char('_'));
    return QDir::current().filePath(QStringLiteral("desktop-failures/") + name + extension);
}

// Line breaks become spaces, so that each window stays on one line of the report.
QString quoted(const QString& text) {
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
}

} // namespace

Desktop::Desktop() {
    // What an earlier failed run of this test kept would pass for this run's.
    for (const char* extension : {".png", ".log"})
        QFile::remove(failureFile(QString::fromLatin1(extension)));
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // Checked before anything starts, so a missing program is named at once instead of showing up
    // as a timeout.
    for (const char* program : {"Xvfb", "openbox", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            m_error = QStringLiteral("Xvfb, openbox, xdotool and xprop are needed (packages.txt, "
                                     "scripts/install-deps.sh test); %1 is missing")
                          .arg(QString::fromLatin1(program));
            return;
        }
    }
    if (!m_frameFolder.isValid()) {
        m_error = QStringLiteral("no temporary folder for the screen's file");
        return;
    }
    // The server picks a free display itself and says which; it keeps its screen in a file there.
    m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-fbdir"),
                        m_frameFolder.path(), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QElapsedTimer waited;
    waited.start();
    QByteArray said;
    // The number is complete only once its line break has come, as it may arrive in pieces.
    // Waiting also ends after 20 seconds or when the server exits.
    while (!said.contains('\n') && waited.elapsed() < 20000 && m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.waitForReadyRead(200);
        said += m_xvfb.readAllStandardOutput();
    }
    if (!said.contains('\n')) {
        m_error =
            QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_xvfb.readAllStandardError());
        return;
    }
    // The server prints a bare number: "99" with its line break becomes ":99".
    display = QLatin1Char(':') + QString::fromLatin1(said.trimmed());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in a copy for the child process; the test's own DISPLAY stays as it was.
    environment.insert(QStringLiteral("DISPLAY"), display);
    m_openbox.setProcessEnvironment(environment);
    m_openbox.setProcessChannelMode(QProcess::MergedChannels);
    // openbox is ready once it names itself on the root window. On a machine busy with many tests
    // at once it has been seen not to come up in time; it is started again, and what it said is
    // kept for the failure's message.
    QString openboxSaid;
    // At most three starts of up to 20 seconds each. The inner loop ends early if openbox exits,
    // so a crash does not use up the whole wait.
    for (int attempt = 1; attempt <= 3 && !managed(); ++attempt) {
        m_openbox.start(openbox, {});
        QElapsedTimer started;
        started.start();
        while (!managed() && started.elapsed() < 20000 && m_openbox.state() != QProcess::NotRunning)
            QThread::msleep(100);
        if (managed())
            break;
        // QProcess does not start again while its program runs, so a silent openbox is ended
        // first. Its exit code and remaining output are read after that.
        if (m_openbox.state() != QProcess::NotRunning) {
            m_openbox.kill();
            m_openbox.waitForFinished(3000);
        }
        openboxSaid += QStringLiteral("\n  start %1: exit %2, %3")
                           .arg(attempt)
                           .arg(m_openbox.exitCode())
                           .arg(QString::fromLocal8Bit(m_openbox.readAll()).trimmed());
    }
    if (!managed())
        m_error = QStringLiteral("openbox did not start:") + openboxSaid;
}

Desktop::~Desktop() {
    // The window manager goes first because it is a client of the server. Each is asked to end and
    // is killed only after 3 seconds without doing so.
    for (QProcess* process : {&m_openbox, &m_xvfb}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
}

// Runs one program to its end and returns its standard output. One that overruns ms is killed, and
// whatever it had printed is still returned; one that cannot start gives an empty result. Callers
// therefore see failure only as missing text.
QByteArray Desktop::tool(const QString& program, const QStringList& arguments, int ms) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(3000);
    }
    return process.readAllStandardOutput();
}

QString Desktop::run(const QStringList& arguments) const {
    return QString::fromUtf8(tool(QStringLiteral("xdotool"), arguments)).trimmed();
}

QStringList Desktop::visibleWindows() const {
    // The pattern "." needs at least one character, so windows without a name are not listed. The
    // answer is one window ID per line.
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral(".")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Desktop::windowName(const QString& window) const {
    return run({QStringLiteral("getwindowname"), window});
}

// The title is a regular expression that must match the whole name, so special characters in a
// literal title need escaping. Returns an empty string when the time runs out, and looks at least
// once even with ms at 0.
QString Desktop::waitForWindow(const QString& title, int ms) const {
    // Matched here on the title as the window manager shows it: xdotool's own search reads the
    // older title property, which a program started without a UTF-8 locale fills with its UTF-8
    // bytes marked as Latin-1, so that no Cyrillic title would ever match there.
    const QRegularExpression exactly(QRegularExpression::anchoredPattern(title));
    QElapsedTimer waited;
    waited.start();
    do {
        QString found;
        for (const QString& window : visibleWindows()) {
            // No break here: when several windows match, the last one listed is returned.
            if (exactly.match(windowName(window)).hasMatch())
                found = window;
        }
        if (!found.isEmpty())
            return found;
        QThread::msleep(200);
    } while (waited.elapsed() < ms);
    return {};
}

QString Desktop::boxText(const QString& window) const {
    // The program writes each box it shows to standard error: Box "TITLE" (window ID): TEXT
    QFile output(programOutput);
    // Without an output file there is no box text, and the caller gets an empty string.
    if (programOutput.isEmpty() || !output.open(QIODevice::ReadOnly))
        return {};
    const QString mark = QStringLiteral(" (window %1): ").arg(window);
    QString text;
    for (const QString& line : QString::fromUtf8(output.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(mark);
        // Later lines overwrite earlier ones, so if a window ID was used again the newest box
        // counts. Only the part of the text on the marked line is taken.
        if (line.startsWith(QLatin1String("Box \"")) && at > 0)
            text = line.mid(at + mark.size());
    }
    return text;
}

QStringList Desktop::windows() const {
    QStringList lines;
    const QString active = activeWindow();
    for (const QString& window : visibleWindows()) {
        // "X=10\nY=20\nWIDTH=420\nHEIGHT=135\n..."
        QStringList place;
        for (const QString& line :
             run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                 .split(QLatin1Char('\n'))) {
            // Relies on xdotool printing these four in the order x, y, width, height, since place
            // keeps the values without their names.
            if (line.startsWith(QLatin1String("X=")) || line.startsWith(QLatin1String("Y=")) ||
                line.startsWith(QLatin1String("WIDTH=")) || line.startsWith(QLatin1String("HEIGHT=")))
                place.append(line.section(QLatin1Char('='), 1));
        }
        QString line = window + QLatin1Char(' ') + quoted(windowName(window));
        // A window may close between the listing and this question; it is then reported without a
        // place.
        if (place.size() == 4)
            line += QStringLiteral(" at %1,%2 size %3x%4").arg(place[0], place[1], place[2], place[3]);
        if (window == active)
            line += QStringLiteral(" (has the focus)");
        if (const QString box = boxText(window); !box.isEmpty())
            line += QStringLiteral(", a box saying ") + quoted(box);
        lines.append(line);
    }
    return lines;
}

std::string Desktop::titles() const {
    QStringList shown;
    for (const QString& line : windows())
        shown.append(line.section(QLatin1Char(' '), 1));
    return (QStringLiteral(" (on the screen: ") + shown.join(QStringLiteral("; ")) + QLatin1Char(')'))
        .toStdString();
}

// Copies the screen from the server's own file, so no further program is needed. On failure
// returns false with the reason in why.
bool Desktop::screenshot(const QString& file, QString& why) const {
    QFile screen(QDir(m_frameFolder.path()).filePath(QStringLiteral("Xvfb_screen0")));
    if (!screen.open(QIODevice::ReadOnly)) {
        why = screen.errorString();
        return false;
    }
    const QImage image = readScreenFile(screen.readAll(), why);
    // The reader has already set why.
    if (image.isNull())
        return false;
    QDir().mkpath(QFileInfo(file).path());
    if (!image.save(file, "PNG")) {
        why = QStringLiteral("cannot write ") + file;
        return false;
    }
    return true;
}

void Desktop::activate(const QString& window) const {
    // With --sync xdotool returns only after the window has become active; the pause after it
    // gives the program time to react to the focus.
    run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    QThread::msleep(300);
}

// Activates once, then sends each key in a process of its own. A key that opens another window
// moves the focus, and the remaining keys go there.
void Desktop::keys(const QString& window, const QStringList& keys) const {
    activate(window);
    for (const QString& key : keys) {
        run({QStringLiteral("key"), key});
        QThread::msleep(150);
    }
}

// Activates nothing: the text goes to whichever window has the focus, so call activate or click
// first.
void Desktop::type(const QString& text) const {
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
}

void Desktop::click(const QString& window, int x, int y) const {
    activate(window);
    // x and y count from the window's own corner. Move and click are one command, so nothing can
    // come between them.
    run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
         QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(300);
}

QRect Desktop::areaOf(const QString& window) const {
    // xwininfo says where the window is on the screen (xdotool adds its frame's offset twice).
    const QString said =
        QString::fromLatin1(tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, 5000));
    // Finds the line that starts with the given label and takes its number, which may be negative
    // for a window partly off the screen. A missing line gives 0, so a window that is gone yields
    // an empty rectangle.
    const auto value = [&said](const char* name) {
        const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QString::fromLatin1(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(said).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

QRect Desktop::frameOf(const QString& window) const {
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 4": left, right, top, bottom.
    const QString said = QString::fromLatin1(
        tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")},
             5000));
    const QStringList sides = said.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QRect area = areaOf(window);
    // Without frame extents the window is taken to have no frame.
    if (sides.size() != 4)
        return area;
    // QMargins wants left, top, right, bottom, hence the order 0, 2, 1, 3. With extents 1, 1, 20,
    // 4, an area at 100,100 of 420x135 becomes a frame at 99,80 of 422x159.
    return area.marginsAdded(QMargins(sides[0].trimmed().toInt(), sides[2].trimmed().toInt(),
                                      sides[1].trimmed().toInt(), sides[3].trimmed().toInt()));
}

QRect Desktop::screen() const {
    // "1280 900"
    const QStringList size = run({QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    // Any other answer gives a null rectangle.
    return size.size() == 2 ? QRect(0, 0, size[0].toInt(), size[1].toInt()) : QRect();
}

// Takes screen coordinates, unlike click, and activates no window. The button stays down across
// several xdotool runs, because the server and not the process holds its state.
void Desktop::drag(const QPoint& from, const QPoint& to) const {
    run({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
         QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(200);
    // On its way in steps, as a hand moves it.
    for (int step = 1; step <= 4; ++step) {
        // Multiplied before dividing, so the last step lands exactly on to: from 100,100 to
        // 300,200 the stops are 150,125, 200,150, 250,175 and 300,200.
        const QPoint at = from + (to - from) * step / 4;
        run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QThread::msleep(100);
    }
    run({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(500);
}

void Desktop::doubleClick(const QPoint& at) const {
    // The pointer comes to rest first, so that both clicks land on what is under it.
    run({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QThread::msleep(300);
    // One command sends both clicks 100 ms apart, so that starting a second process cannot stretch
    // the gap beyond a double click.
    run({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
         QStringLiteral("100"), QStringLiteral("1")});
    QThread::msleep(1000);
}

// Window IDs from the bottom of the stack to the top, which is the order this property is defined
// in.
QList<qulonglong> Desktop::stacking() const {
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400005, 0x400023"
    const QString said = QString::fromLatin1(
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")},
             5000));
    QList<qulonglong> order;
    for (const QString& id : said.mid(said.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(',')))
        order.append(id.trimmed().remove(QStringLiteral("0x")).toULongLong(nullptr, 16));
    return order;
}

bool Desktop::above(const QString& upper, const QString& lower) const {
    const QList<qulonglong> order = stacking();
    const qsizetype up = order.indexOf(upper.toULongLong());
    const qsizetype down = order.indexOf(lower.toULongLong());
    // A later place in the list is higher on the screen. A window not in the list gives false in
    // either role, so false alone does not prove the opposite order.
    return up >= 0 && down >= 0 && up > down;
}

QString Desktop::activeWindow() const {
    return run({QStringLiteral("getactivewindow")});
}

// True once a window manager has announced itself; the constructor polls this to learn that
// openbox is ready.
bool Desktop::managed() const {
    // The window manager's check window carries _NET_SUPPORTING_WM_CHECK on the root window.
    return tool(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000)
        .contains("window id");
}

QString Desktop::failureReport() const {
    QString report = QStringLiteral("\nThe desktop at the end of the failed test:\n");
    // With no desktop there is nothing to picture or list, so the start-up error takes their
    // place. The programs' output is still added below.
    if (m_error.isEmpty()) {
        const QString picture = failureFile(QStringLiteral(".png"));
        QString why;
        const bool taken = screenshot(picture, why);
        const QStringList shown = windows();
        for (const QString& window : shown)
            report += QStringLiteral("  ") + window + QLatin1Char('\n');
        if (shown.isEmpty())
            report += QStringLiteral("  no window\n");
        report += taken ? QStringLiteral("A picture of the screen: ") + picture + QLatin1Char('\n')
                        : QStringLiteral("No picture of the screen: ") + why + QLatin1Char('\n');
    } else {
        report += QStringLiteral("  no desktop: ") + m_error + QLatin1Char('\n');
    }
    QFile output(programOutput);
    if (programOutput.isEmpty() || !output.open(QIODevice::ReadOnly))
        return report + QStringLiteral("No program wrote anything.\n");
    const QStringList lines = QString::fromUtf8(output.readAll()).split(QLatin1Char('\n'));
    const QString kept = failureFile(QStringLiteral(".log"));
    QDir().mkpath(QFileInfo(kept).path());
    // QFile::copy does not overwrite, so this relies on the constructor having removed the log of
    // an earlier run.
    if (!QFile::copy(programOutput, kept))
        report += QStringLiteral("(cannot keep the programs' output as %1)\n").arg(kept);
    constexpr qsizetype ShownLines = 150;
    report +=
        QStringLiteral("What the programs wrote to standard output and error (all of it in %1):\n").arg(kept);
    if (lines.size() > ShownLines)
        report += QStringLiteral("  ... (%1 lines before)\n").arg(lines.size() - ShownLines);
    // Shows the end of the output, where a failure is most likely to appear: of 400 lines, 250 are
    // counted as before and the last 150 are printed.
    for (const QString& line : lines.mid(qMax<qsizetype>(0, lines.size() - ShownLines)))
        report += QStringLiteral("  | ") + line + QLatin1Char('\n');
    return report;
}
