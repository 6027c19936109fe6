#pragma once
// What the supplier's and the dealer's synchronisation windows share: the title with its
// animation, the pages "Процес", "Звіт" and "Помилки синхронізації" (the run's log, shown once it
// holds lines), the step rows with their pictures, the report labels, the buttons, the FTP session
// and the connection step. A window makes one run and then closes with OK. While a run of any
// synchronisation window is active OK is disabled (they share the exchange folders and the
// journal); "Закрити" and the close button ask whether to stop this window's run, and a stop, from
// there or from the main window, ends the run's transfers at once (the window stays, with the stop
// in its log).
#include "exchange/ExchangeSession.h"

#include <QWidget>

#include <functional>

class QCloseEvent;
class QFormLayout;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

class TSyncWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* lblTitle = nullptr;
    QLabel* imgTitle = nullptr;
    QTabWidget* pcSync = nullptr;
    QWidget* tsProcess = nullptr;
    QWidget* tsReport = nullptr;
    QWidget* tsFaults = nullptr;
    QPlainTextEdit* mm = nullptr;       // the fault list
    QProgressBar* pbTransfer = nullptr; // bytes of the file in transfer
    QLabel* lblFiles = nullptr;         // files of the running download
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;
    QTimer* Timer = nullptr;
    // The steps and report labels both windows begin with.
    QLabel* imgS1 = nullptr; // connection
    QLabel* imgS2 = nullptr; // exchange of orders (shown only)
    QLabel* imgS3 = nullptr; // information messages
    QLabel* lblConnectRes = nullptr;
    QLabel* lblSendOrdersRes = nullptr;
    QLabel* lblGetOrdersRes = nullptr;
    QLabel* lblMailRes = nullptr;
    // The exchange-rate step and report, which both windows add first (addExchangeRateStep).
    QLabel* imgS4 = nullptr;
    QLabel* lblExchangeRateRes = nullptr;

    bool syncDone() const { return m_syncDone; }
    bool running() const { return m_running; }
    // Stops the running transfers (what the question on closing does when answered yes).
    void stopSync();
    // The name of the program picture a picture label shows; empty while it shows none.
    static QString pictureOf(const QLabel* label);

    // One run, or closing the window after one.
    virtual void bbOKClick() = 0;

protected:
    explicit TSyncWindow(QWidget* owner);

    // A step row on "Процес": its picture, caption and (empty) status picture.
    QLabel* addStep(const QString& pictureName, const QString& resource, const QString& caption,
                    const QString& statusName);
    // A report label on "Звіт" beside its caption.
    QLabel* addReport(const QString& caption, const QString& name, const QString& designText);
    // The report line of a step the window only shows (it does no work of its own): it keeps its
    // design text after a run whose every step went well, and after any other run says, as a step
    // that did not reach its end, that it was not done and why.
    QLabel* addShownOnlyReport(const QString& caption, const QString& name, const QString& designText);
    // The exchange-rate step row (imgS4) with its caption and the report label lblExchangeRateRes
    // with its design text.
    void addExchangeRateStep(const QString& caption, const QString& designText);
    static void setPicture(QLabel* label, const QString& resource);
    static void showResult(QLabel* label, const QString& text); // in bold

    void addFault(const QString& line);
    // A line for the log that is no fault (something skipped and why).
    void addNote(const QString& line);
    int faultCount() const;
    // A log for the rules of a step whose every line is a fault (addFault).
    std::function<void(const QString&)> faultLog() {
        return [this](const QString& line) { addFault(line); };
    }
    // The end of a step: its status picture "cancel" when the fault list grew since `before`, and
    // then its report line says it failed (StepFailedText); a step that ran without a connection
    // says so (StepNotConnectedText). Otherwise the line keeps what the step showed.
    void finishStep(QLabel* status, QLabel* report, int& before);

    // connectToServer: the connection step's picture and report label, or the title's error with
    // what to do and the reason in the log. After a stop it ends the run (throws net::EFtpError).
    void connectStep(QLabel* status, QLabel* report);
    // Runs the window's steps as its work: OK disabled and the title animated meanwhile; a failure
    // the steps do not handle is shown and ends the run; a stop ends it as stopped. Then the
    // report page, OK enabled. The report line of a step that did not reach its end (connection,
    // messages, exchange rates) says so (StepStoppedText after a stop, StepFailedText after an
    // error). False, and nothing done, while another synchronisation runs.
    bool runSync(const std::function<void()>& steps);
    // OK: after the run, or while no synchronisation runs.
    void updateControls();

    void TimerTimer();
    void closeEvent(QCloseEvent* event) override;

    exchange::ExchangeSession m_session;

private:
    QGridLayout* m_steps = nullptr;
    QFormLayout* m_report = nullptr;
    QList<QLabel*> m_openReports; // the report lines of the steps that have not ended yet
    QList<QLabel*> m_shownOnlyReports;
    bool m_syncDone = false;
    bool m_running = false;
    bool m_connectFailed = false;
    int m_faults = 0;
};

// What a step's report line says when the step did not end as it should.
inline const QString StepFailedText = QStringLiteral("не виконано через помилку");
inline const QString StepNotConnectedText = QStringLiteral("не виконано: немає зв’язку");
inline const QString StepStoppedText = QStringLiteral("не виконано: зупинено");

inline const QString StopSyncQuestion = QStringLiteral("Синхронізація ще триває. Зупинити її?");
inline const QString SyncStoppedText = QStringLiteral("Синхронізацію зупинено користувачем.");
