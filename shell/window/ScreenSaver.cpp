/*
 * Fills a fixed 415 by 290 frameless window with one picture and runs a timer beside it; the code
 * here neither shows nor closes the window.
 */
#include "shell/window/ScreenSaver.h"

#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

TfrmScreenSaver::TfrmScreenSaver(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmScreenSaver"));
    setWindowTitle(QStringLiteral("Запуск Orvenix"));
    setFixedSize(415, 290);

    imgFont = new QLabel(this);
    imgFont->setObjectName(QStringLiteral("imgFont"));
    imgFont->setGeometry(0, 0, 415, 290);
    imgFont->setAlignment(Qt::AlignCenter);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TfrmScreenSaver::TimerTimer);

    centerOnDesktop(this);
    FormCreate();
    Timer->start();
}

void TfrmScreenSaver::FormCreate() {
    // The picture is requested at the label's size, so the label needs its geometry before this
    // runs.
    imgFont->setPixmap(pictureCanvas(QStringLiteral("screensaver"), imgFont->size()));
}

void TfrmScreenSaver::TimerTimer() {
    // A QTimer repeats by default; stopping it here makes it fire once and turns isActive() false.
    Timer->stop();
}
