/*
 * Builds the window that the synchronisation windows share and carries a run from its first step
 * to the report page. A derived window adds its own rows and then hands its steps to runSync;
 * connectStep opens the connection, and finishStep ends a step by comparing the fault count with
 * the one before it. Meanwhile the session's signals feed the log, the file count and the progress
 * bar. m_openReports ties this together: it holds the report lines of steps still to end, the step
 * methods take theirs out, and runSync writes the reason on those left. A stop only asks the
 * session; the steps unwind and runSync tidies up.
 */
#include "exchange/window/SyncWindow.h"

#include "exchange/window/PackageWindows.h"
#include "platform/net/FtpThread.h"
#include "platform/win/window/Dialogs.h"
#include "resources/Pictures.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

namespace {

// The title without dots. TimerTimer compares the label with it, so the label has to start from
// exactly this text.
const QString TitleText = QStringLiteral("Синхронізація");
// A pixmap does not tell which resource it came from, so setPicture keeps the name on the label
// under this key and pictureOf reads it back.
const char* const PictureProperty = "orvenixPicture";
constexpr int StepPicturePixels = 32;
constexpr int StatusPicturePixels = 20;

} // namespace

TSyncWindow::TSyncWindow(QWidget* owner)
    : QWidget(owner,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // An accepted close frees the window, so closeEvent has to refuse one while a run still uses
    // its members.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Процес синхронізації"));
    setWindowIcon(QIcon(resources::imageListPath(resources::ImageList::Large32, 10)));
    setFixedSize(460, 430);

    lblTitle = new QLabel(TitleText, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: maroon"));
    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    // Sized before any setPicture call, which scales the picture to the label's current size;
    // addStep keeps the same order.
    imgTitle->setFixedSize(48, 48);
    auto* title = new QHBoxLayout;
    title->addWidget(lblTitle, 1);
    title->addWidget(imgTitle);

    pcSync = new QTabWidget(this);
    pcSync->setObjectName(QStringLiteral("pcSync"));
    tsProcess = new QWidget;
    tsProcess->setObjectName(QStringLiteral("tsProcess"));
    m_steps = new QGridLayout(tsProcess);
    m_steps->setColumnStretch(1, 1);
    // Created without a parent, as lblFiles is below: the window takes both over when its main
    // layout receives the button row.
    pbTransfer = new QProgressBar;
    pbTransfer->setObjectName(QStringLiteral("pbTransfer"));
    pbTransfer->hide();
    tsReport = new QWidget;
    tsReport->setObjectName(QStringLiteral("tsReport"));
    m_report = new QFormLayout(tsReport);
    tsFaults = new QWidget;
    tsFaults->setObjectName(QStringLiteral("tsFaults"));
    mm = new QPlainTextEdit(tsFaults);
    mm->setObjectName(QStringLiteral("mm"));
    mm->setReadOnly(true);
    auto* faults = new QVBoxLayout(tsFaults);
    faults->addWidget(mm);
    pcSync->addTab(tsProcess, QStringLiteral("Процес"));
    pcSync->addTab(tsReport, QStringLiteral("Звіт"));
    pcSync->addTab(tsFaults, QStringLiteral("Помилки синхронізації"));
    pcSync->setTabVisible(pcSync->indexOf(tsFaults), false);

    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbClose = new QPushButton(QStringLiteral("Закрити"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    // The lambda makes a virtual call at the click, so the derived window's bbOKClick runs; by
    // then its constructor has finished.
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbClose, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    lblFiles = new QLabel;
    lblFiles->setObjectName(QStringLiteral("lblFiles"));
    lblFiles->hide();
    buttons->addWidget(lblFiles);
    buttons->addWidget(pbTransfer, 1);
    buttons->addStretch(); // keeps the buttons at their size while the bar is hidden
    buttons->addWidget(bbOK);
    buttons->addWidget(bbClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(pcSync, 1);
    layout->addLayout(buttons);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TSyncWindow::TimerTimer);
    Timer->start();

    exchange::showRefusals(&m_session);
    // OK depends on the runs of other windows too, so it is worked out again whenever runs change,
    // not just around this window's own run.
    net::FtpWork::whenRunsChange(this, [this] { updateControls(); });
    // Faults are counted and can fail a step; notes only add a line to the same log.
    connect(&m_session, &exchange::ExchangeSession::fault, this, &TSyncWindow::addFault);
    connect(&m_session, &exchange::ExchangeSession::note, this, &TSyncWindow::addNote);
    // Tied to m_running, so a signal that arrives after the run does not bring the label back.
    connect(&m_session, &exchange::ExchangeSession::files, this, [this](int done, int total) {
        lblFiles->setVisible(m_running && total > 0);
        lblFiles->setText(QStringLiteral("Файли: %1 з %2").arg(done).arg(total));
    });
    connect(&m_session, &exchange::ExchangeSession::progress, this, [this](qint64 done, qint64 total) {
        pbTransfer->setVisible(m_running);
        // An unknown total gives the range 0 to 0, which Qt draws as a busy bar. A known one is
        // shown in thousandths, because byte counts may not fit the bar's int: 1,500,000,000 of
        // 6,000,000,000 bytes gives 250 of 1000.
        pbTransfer->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0) {
            pbTransfer->setValue(int(done * 1000 / total));
            pbTransfer->setFormat(exchange::transferredBytesText(done, total));
        }
    });

    setPicture(imgTitle, QStringLiteral("sync"));
    imgS1 = addStep(QStringLiteral("imgConnect"), QStringLiteral("connect"),
                    QStringLiteral("Підключення до сервера"), QStringLiteral("imgS1"));
    imgS2 = addStep(QStringLiteral("imgOrderExchange"), QStringLiteral("order_exchange"),
                    QStringLiteral("Відправка та отримання замовлень"), QStringLiteral("imgS2"));
    imgS3 = addStep(QStringLiteral("imgMail"), QStringLiteral("mail"),
                    QStringLiteral("Інформаційні повідомлення"), QStringLiteral("imgS3"));
    lblConnectRes = addReport(QStringLiteral("Зв’язок із сервером:"), QStringLiteral("lblConnectRes"),
                              QStringLiteral("немає зв’язку"));
    lblSendOrdersRes = addReport(QStringLiteral("Відправлено:"), QStringLiteral("lblSendOrdersRes"),
                                 QStringLiteral("0 замовлень"));
    lblGetOrdersRes = addReport(QStringLiteral("Отримано:"), QStringLiteral("lblGetOrdersRes"),
                                QStringLiteral("0 замовлень"));
    lblMailRes = addReport(QStringLiteral("Інформаційні повідомлення:"), QStringLiteral("lblMailRes"),
                           QStringLiteral("0 листів"));
    centerOnDesktop(this);
    // whenRunsChange reports later changes only; a window opened during another window's run needs
    // this call to start with OK disabled.
    updateControls();
    // Open orders and cards ask their closing questions before the exchange changes the data.
    CloseMdiChildren();
}

// After its own run the window keeps OK enabled even while another one synchronises, since OK then
// just closes it and touches no shared folder.
void TSyncWindow::updateControls() {
    bbOK->setEnabled(m_syncDone || !net::FtpWork::areaRunning(exchange::SyncArea));
}

QString TSyncWindow::pictureOf(const QLabel* label) {
    return label->property(PictureProperty).toString();
}

QLabel* TSyncWindow::addStep(const QString& pictureName, const QString& resource, const QString& caption,
                             const QString& statusName) {
    // rowCount() is one past the last row, so steps stack in the order they are added. An empty
    // grid already counts one row: the first step goes to row 1 and row 0 stays empty.
    const int row = m_steps->rowCount();
    auto* picture = new QLabel(tsProcess);
    picture->setObjectName(pictureName);
    picture->setFixedSize(StepPicturePixels, StepPicturePixels);
    setPicture(picture, resource);
    auto* text = new QLabel(caption, tsProcess);
    auto* status = new QLabel(tsProcess);
    status->setObjectName(statusName);
    status->setFixedSize(StatusPicturePixels, StatusPicturePixels);
    m_steps->addWidget(picture, row, 0);
    m_steps->addWidget(text, row, 1);
    m_steps->addWidget(status, row, 2);
    return status;
}

QLabel* TSyncWindow::addReport(const QString& caption, const QString& name, const QString& designText) {
    auto* label = new QLabel(designText, tsReport);
    label->setObjectName(name);
    // A result longer than the room beside its caption goes on to a second line instead of
    // running to the page's edge.
    label->setWordWrap(true);
    m_report->addRow(caption, label);
    return label;
}

// Remembers the label so that runSync can replace its design text after a run that was not whole.
QLabel* TSyncWindow::addShownOnlyReport(const QString& caption, const QString& name,
                                        const QString& designText) {
    QLabel* label = addReport(caption, name, designText);
    m_shownOnlyReports.append(label);
    return label;
}

// Has to be called before the first run: runSync lists lblExchangeRateRes among the open reports
// without a check, and a null label there would reach showResult.
void TSyncWindow::addExchangeRateStep(const QString& caption, const QString& designText) {
    imgS4 = addStep(QStringLiteral("imgExchangeRate"), QStringLiteral("exchange_rate"), caption,
                    QStringLiteral("imgS4"));
    lblExchangeRateRes =
        addReport(QStringLiteral("Курси валют:"), QStringLiteral("lblExchangeRateRes"), designText);
}

void TSyncWindow::setPicture(QLabel* label, const QString& resource) {
    QImage image;
    try {
        LoadJpegResource(resource, image);
    } catch (const EPictureError& error) {
        // A missing picture leaves the place empty; the run does not depend on it.
        std::cerr << error.what() << std::endl;
    }
    // The name is stored only when an image was loaded, so pictureOf tells what is really on
    // screen. A failed load also clears the picture shown before.
    label->setProperty(PictureProperty, image.isNull() ? QString() : resource);
    label->setPixmap(image.isNull() ? QPixmap()
                                    : QPixmap::fromImage(image.scaled(label->size(), Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
}

void TSyncWindow::showResult(QLabel* label, const QString& text) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setText(text);
}

// Counts the line but does not reveal the log page; runSync does that at the end when the count is
// above zero.
void TSyncWindow::addFault(const QString& line) {
    if (m_session.stopped()) {
        // What fails after a stop fails because of it; the log holds the stop.
        std::cerr << "Synchronisation after the stop: " << line.toStdString() << std::endl;
        return;
    }
    mm->appendPlainText(line);
    ++m_faults;
}

// Reveals the log page at once and leaves m_faults alone, so a note never makes finishStep mark a
// step as failed.
void TSyncWindow::addNote(const QString& line) {
    mm->appendPlainText(line);
    pcSync->setTabVisible(pcSync->indexOf(tsFaults), true);
}

int TSyncWindow::faultCount() const {
    return m_faults;
}

// Returns without waiting for the steps to unwind; m_running stays true until runSync has finished
// with them. Outside a run it does nothing.
void TSyncWindow::stopSync() {
    if (m_running)
        m_session.stop();
}

// `before` goes in as the count at the step's start and comes out as the start of the next, so one
// variable serves the whole run. With before = 2 and three faults now, this step failed and before
// becomes 3; a next step that adds none compares 3 with 3 and is not blamed for the earlier fault.
void TSyncWindow::finishStep(QLabel* status, QLabel* report, int& before) {
    const int now = faultCount();
    setPicture(status, now > before ? QStringLiteral("cancel") : QStringLiteral("ok"));
    if (m_session.stopped()) {
        before = now;
        return; // a step cut by a stop did not end: the run says so
    }
    // A fault outranks the missing connection, as it is the more exact reason.
    if (now > before)
        showResult(report, StepFailedText);
    else if (m_connectFailed)
        showResult(report, StepNotConnectedText);
    // From here the line counts as ended and runSync leaves its text alone. A step that throws
    // before this point stays in the list and is marked there.
    m_openReports.removeAll(report);
    before = now;
}

// A failed connection does not throw: the steps after it still run and say through finishStep that
// there was no connection. Only a stop leaves by exception.
void TSyncWindow::connectStep(QLabel* status, QLabel* report) {
    m_openReports.removeAll(report);
    if (m_session.connectToServer()) {
        setPicture(status, QStringLiteral("ok"));
        report->setText(QStringLiteral("успішно"));
        return;
    }
    if (m_session.stopped()) {
        // Put back so that runSync writes the stopped text on this line as well.
        m_openReports.append(report);
        throw net::EFtpError(net::FtpStoppedText, net::EFtpError::Kind::Stopped);
    }
    m_connectFailed = true;
    std::cerr << "Synchronisation: " << m_session.connectError().toStdString() << std::endl;
    setPicture(imgTitle, QStringLiteral("cancel"));
    lblTitle->setText(exchange::ConnectFailedText);
    setPicture(status, QStringLiteral("cancel"));
    report->setText(QStringLiteral("помилка при підключенні"));
    // No fault line, as the steps count them; the log says what to do, and why it failed.
    addNote(m_session.connectError());
}

// Nothing resets m_faults, m_connectFailed or m_syncDone, so a window object is good for one run
// and the caller checks syncDone() first. True means that a run took place, not that it went well.
bool TSyncWindow::runSync(const std::function<void()>& steps) {
    // Another window's run works in the same folders (a click queued before OK went off).
    if (net::FtpWork::areaRunning(exchange::SyncArea))
        return false;
    {
        // Registered after the check above, which would otherwise find this very run and refuse
        // it. It lasts to the end of the block, so the tidying below still counts as part of the
        // run.
        const net::FtpWork::Run run(m_session.work()); // OK is off meanwhile
        m_running = true;
        m_openReports = {lblConnectRes, lblMailRes, lblExchangeRateRes};
        Timer->start();
        runGuarded(this, [&] {
            try {
                steps();
            } catch (const std::exception& error) {
                // After a stop an exception is its consequence and goes to the error stream only.
                // Any other is passed on to runGuarded, and the lines below still run.
                if (!m_session.stopped())
                    throw;
                std::cerr << "Synchronisation stopped: " << error.what() << std::endl;
            }
        });
        const bool stopped = m_session.stopped();
        // The steps after one that did not go well never ran: they claim nothing.
        const bool wholeRun = !stopped && !m_connectFailed && m_openReports.isEmpty() && faultCount() == 0;
        for (QLabel* report : std::as_const(m_openReports))
            showResult(report, stopped ? StepStoppedText : StepFailedText);
        m_openReports.clear();
        if (!wholeRun) {
            // The first cause that applies wins: a run stopped after a failed connection says
            // stopped.
            const QString notDone = stopped           ? StepStoppedText
                                    : m_connectFailed ? StepNotConnectedText
                                                      : StepFailedText;
            for (QLabel* report : std::as_const(m_shownOnlyReports))
                showResult(report, notDone);
        }
        if (faultCount() > 0) {
            lblTitle->setText(QStringLiteral("Помилки при синхронізації"));
            setPicture(imgTitle, QStringLiteral("cancel"));
            pcSync->setTabVisible(pcSync->indexOf(tsFaults), true);
        }
        m_session.disconnectFromServer();
        pcSync->setCurrentWidget(tsReport);
        pbTransfer->hide();
        lblFiles->hide();
        // Set before `run` leaves its scope, so that the refresh of the buttons at the run's end
        // already finds the window done and enables OK.
        m_syncDone = true;
        m_running = false;
        lblTitle->setText(stopped ? QStringLiteral("Синхронізацію зупинено")
                                  : QStringLiteral("Синхронізація завершена"));
        if (stopped) {
            // Whoever stopped it: this window's close or the main window's.
            addNote(SyncStoppedText);
            setPicture(imgTitle, QStringLiteral("cancel"));
            pcSync->setCurrentWidget(tsFaults);
        }
        // Another tick would add a dot to the final title.
        Timer->stop();
    }
    return true;
}

// The label itself is the counter: no dots, one, two, three, then none again, a cycle of four
// ticks or four seconds.
void TSyncWindow::TimerTimer() {
    if (lblTitle->text() == TitleText + QStringLiteral("..."))
        lblTitle->setText(TitleText);
    else
        lblTitle->setText(lblTitle->text() + QLatin1Char('.'));
}

void TSyncWindow::closeEvent(QCloseEvent* event) {
    if (m_running) {
        // The run's stack is below this call: the window stays until the run has ended.
        event->ignore();
        // A stop already asked for is not asked about twice. The run may end while the question is
        // open; stopSync then finds m_running false and does nothing. Either way this close stays
        // refused, and the window has to be closed again after the run.
        if (!m_session.stopped() && win::showMessage(windowTitle(), StopSyncQuestion, win::mbYes | win::mbNo,
                                                     win::MsgIcon::Question, this) == win::mbYes)
            stopSync();
        return;
    }
    QWidget::closeEvent(event);
}
