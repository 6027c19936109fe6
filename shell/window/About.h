#pragma once
// The About box: the program's picture, version and home page. Created once at start-up and
// shown modally from the main menu.
#include <QDate>
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // `started`: the day the program started, whose year the notice shows.
    explicit TfrmAbout(QWidget* parent = nullptr, const QDate& started = QDate::currentDate());

    QLabel* imgAbout = nullptr;
    QPlainTextEdit* mmInfo = nullptr;

    void FormCreate();

private:
    QDate m_started;
};

// Lives from start-up to the end of the run.
extern TfrmAbout* frmAbout;
