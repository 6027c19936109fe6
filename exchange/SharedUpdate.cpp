#include "exchange/SharedUpdate.h"

#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <iostream>

namespace exchange {

void markSharedWork(UpdateMark::Work work, const QString& version) {
    if (!isEmbeddedDatabase())
        writeUpdateMark(work, version);
}

void finishSharedWork() {
    if (isEmbeddedDatabase())
        return;
    if (isDatabaseShutDown())
        bringDatabaseOnline();
    clearUpdateMark();
}

Settlement settleSharedWork() {
    if (!dm->db.Connected() || isEmbeddedDatabase() || hasUnsettledUpdate())
        return {};
    try {
        const UpdateMark mark = readUpdateMark();
        // Another seat's mark has kept the login out already.
        if (mark.isSet() ? !isOwnUpdateMark(mark) : !isDatabaseShutDown())
            return {};
        finishSharedWork();
    } catch (const std::exception& error) {
        std::cerr << "Settling the shared database: " << error.what() << std::endl;
        return {failureText(error), false};
    }
    return {};
}

} // namespace exchange
