#pragma once
// The splash window shown for half a second while the program starts.
#include <QWidget>

class QLabel;
class QTimer;

class TfrmScreenSaver : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScreenSaver(QWidget* parent = nullptr);

    QLabel* imgFont = nullptr;
    // Started on creation; its first tick stops it, and the start-up waits while it is active.
    QTimer* Timer = nullptr;

    void FormCreate();
    void TimerTimer();
};
