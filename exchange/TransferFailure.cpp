/*
 * Builds the user's message for a failed transfer: the error kind selects the advice, and one
 * shared helper joins it to what failed and the reason, while a user's stop bypasses both and
 * yields a fixed text.
 */
#include "exchange/TransferFailure.h"

#include "platform/net/FtpClient.h"

namespace exchange {

namespace {

QString adviceFor(net::EFtpError::Kind kind) {
    switch (kind) {
    case net::EFtpError::Kind::Connection:
        return ConnectionAdviceText;
    case net::EFtpError::Kind::LocalFile:
        return LocalFileAdviceText;
    case net::EFtpError::Kind::Busy:
        return BusyAdviceText;
    // Stopped is listed only to complete the switch, since the caller returns before asking for
    // its advice.
    case net::EFtpError::Kind::Transfer:
    case net::EFtpError::Kind::Stopped:
        break;
    }
    return TransferAdviceText;
}

QString joined(const QString& what, const QString& advice, const QString& reason, const QString& separator) {
    // On one line the sentences need their stops; the given texts of some steps have none.
    const bool endsSentence = what.endsWith(QLatin1Char('.')) || what.endsWith(QLatin1Char('!'));
    // With separator " ", "Failed" becomes "Failed." before the advice; a separator holding a line
    // break leaves it unchanged.
    const QString head =
        separator.contains(QLatin1Char('\n')) || endsSentence ? what : what + QLatin1Char('.');
    return head + separator + advice + separator + ReasonText.arg(reason);
}

} // namespace

QString transferFailureText(const QString& what, const net::EFtpError& error, const QString& separator) {
    if (error.kind() == net::EFtpError::Kind::Stopped)
        return TransferStoppedText;
    return joined(what, adviceFor(error.kind()), error.reason(), separator);
}

QString transferFailureText(const QString& what, const QString& reason, const QString& separator) {
    return joined(what, TransferAdviceText, reason, separator);
}

QString cutDownloadReason(const QString& name, qint64 arrived, qint64 listed) {
    // The three-argument arg() substitutes in one pass, so a "%2" inside a file name stays
    // literal.
    return QStringLiteral("файл %1 надійшов не повністю: %2 з %3 байт")
        .arg(name, QString::number(arrived), QString::number(listed));
}

} // namespace exchange
