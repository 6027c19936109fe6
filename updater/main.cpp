/*
 * Builds the window, whose constructor does all the work, and enters the event loop only if it did
 * not end finished.
 */
#include "updater/UpdaterWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Orvenix updater"));
    updater::TfrmMain window(QApplication::arguments().mid(1), updater::placesOfThisRun(),
                             updater::programLockFile());
    if (window.finished())
        return 0;
    window.show();
    return QApplication::exec();
}
