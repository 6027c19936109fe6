/*
 * Blocks the end signals before QApplication exists, then returns Startup's result.
 */
#include "app/EndSignals.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    blockEndSignals();
    QApplication app(argc, argv);
    const EndSignals endSignals;
    Startup startup;
    return startup.exec();
}
