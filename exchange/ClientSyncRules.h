#pragma once
// A dealer's two imports of a synchronisation run: the supplier's information-message and
// exchange-rate archives that this installation has not received yet are fetched through the
// window's session, unpacked and read, and each archive's records land in the database together
// with its journal row, or not at all. A damaged archive is reported in the log and skipped; as it
// is not journalled, the next run fetches it again. Dates and numbers are read in the exchange's
// fixed forms, whatever this computer's locale. The statements run on dm->qMessages, dm->qCurrency
// and dm->q2; a database failure throws EDatabaseError.
#include "exchange/ServerSyncRules.h" // SyncLog

namespace exchange {

class ExchangeSession;

struct ImportResult {
    bool downloadFailed = false; // nothing of the kind was imported this run
    int archives = 0;            // archives read and journalled
    int records = 0;             // records read from them
    int inserted = 0;            // messages new to this installation, or rates
    int damaged = 0;             // archives refused
};

// New messages are added unread; a message this installation holds already is left as it is.
ImportResult importMessages(ExchangeSession& session, const SyncLog& log);
// Every rate record is added, also one that arrived before under another file name.
ImportResult importExchangeRates(ExchangeSession& session, const SyncLog& log);

// The newest message's number, for showing it when the window closes; nothing without messages.
std::optional<int> newestMessageId();

} // namespace exchange
