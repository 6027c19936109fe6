#pragma once
// The supplier's two publications of a synchronisation run: the information messages marked for
// sending and the newest exchange rate of every active product, each written as one packet file,
// packed and uploaded through the window's session. A message keeps its send mark until the
// server has confirmed the packet that holds it, and an unconfirmed rate packet is simply sent
// again by the next run, so a failed upload loses nothing. The statements run on dm->qMessages,
// dm->qProducts, dm->qCurrency and dm->q3; each step throws EDatabaseError and EExchangeError.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace exchange {

class ExchangeSession;

// A line for the window's log (a message or rate left out, an upload the server did not confirm).
using SyncLog = std::function<void(const QString&)>;

struct MessageSending {
    int packed = 0;         // messages written into the packet (0: none was marked, no packet)
    bool confirmed = false; // the server holds the packet: their send marks are cleared
};
MessageSending SendInfoMessages(ExchangeSession& session, const QDate& today, const SyncLog& log);

struct RateSending {
    bool alreadySent = false; // rates went out today and a second sending was not asked for
    bool written = false;     // a packet was written (also one of 0 records)
    int records = 0;
    bool confirmed = false;
};
// Purges the rate archives of earlier days from the server first, on every call.
RateSending SendExchangeRates(ExchangeSession& session, bool sendAgain, const QDate& today,
                              const SyncLog& log);

// Whether the journal holds a rate packet sent by the supplier on that date.
bool ratesSentOn(const QDate& date);

// A rate as its record carries it: decimal text with a comma, cut to 8 characters
// (1234.56789 travels as "1234,567"). Nothing when its whole part does not fit.
std::optional<QString> rateValueText(double value);

} // namespace exchange
