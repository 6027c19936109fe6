#pragma once
// The About box: the program's picture, version and home page. Created once at start-up and
// shown modally from the main menu.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* imgAbout = nullptr;
    QPlainTextEdit* mmInfo = nullptr;

    void FormCreate();
};

// Lives from start-up to the end of the run.
extern TfrmAbout* frmAbout;
