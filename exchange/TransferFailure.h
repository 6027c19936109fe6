#pragma once
// What the user is told of a transfer with the server that failed: the program's own text of
// what failed, what to do about it, and the library's or the server's own words as the reason.
#include <QString>
#include <QtGlobal>

namespace net {
class EFtpError;
}

namespace exchange {

// Said when the user stopped a transfer: a stop is no failure.
inline const QString TransferStoppedText = QStringLiteral("Передачу даних зупинено користувачем.");

// What to do, by what failed: the connection (reaching the server or logging in), a transfer on
// an open connection, or a file of this computer.
inline const QString ConnectionAdviceText =
    QStringLiteral("Перевірте з’єднання з Інтернетом і параметри FTP-сервера (Налаштування → "
                   "Параметри, вкладка «Зв'язок»), потім повторіть спробу.");
inline const QString TransferAdviceText =
    QStringLiteral("Перевірте з’єднання з Інтернетом і повторіть спробу пізніше.");
inline const QString LocalFileAdviceText =
    QStringLiteral("Перевірте, чи є вільне місце на диску і чи дозволено запис у теку програми, потім "
                   "повторіть спробу.");
inline const QString BusyAdviceText =
    QStringLiteral("Дочекайтеся кінця попередньої операції з Сервером і повторіть спробу.");
inline const QString ReasonText = QStringLiteral("Причина: %1");

// what, the advice for the error's kind and "Причина: " with its reason, one a line (or joined by
// `separator`, for a log of one line an entry). A stopped transfer gives TransferStoppedText.
QString transferFailureText(const QString& what, const net::EFtpError& error,
                            const QString& separator = QStringLiteral("\n"));
// The same for a failure the program found itself (a file that arrived shorter than listed):
// what, the transfer advice and the reason.
QString transferFailureText(const QString& what, const QString& reason,
                            const QString& separator = QStringLiteral("\n"));
// The reason for a download that arrived with another size than the server listed.
QString cutDownloadReason(const QString& name, qint64 arrived, qint64 listed);

} // namespace exchange
