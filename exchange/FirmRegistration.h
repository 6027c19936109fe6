#pragma once
// A dealer's registration with the supplier: the installation's own firm record (table `firms`),
// the registration packets (.frg: one TFirmRegRecord per firm, no count header) that a dealer sends
// as a request and the supplier answers with a confirmation under the request's file name, the
// supplier's list of requests (table `firmreg`), and the transfers through the two registration
// folders at the server's root. The statements run on dm->q3 (the journal on dm->q2); each throws
// EDatabaseError.
#include "shell/RecordSave.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace net {
class FtpWork;
}

namespace exchange {

// The area of the registration transfers: they share Export/firmReg/ and Import/firmReg/.
inline const QString FirmRegArea = QStringLiteral("firmReg");

inline const QString FirmRegRequestFolder = QStringLiteral("/firmReg/client2server/");
inline const QString FirmRegReplyFolder = QStringLiteral("/firmReg/server2client/");
inline const QString FirmRegKind = QStringLiteral("firmReg");
inline const QString RequestStatus = QStringLiteral("незареєстровано");
inline const QString ConfirmationStatus = QStringLiteral("зареєстровано");
// A firm code travels as its first FirmCodeWidth characters.
inline constexpr int FirmCodeWidth = 10;
inline const QString FirmUploadFailedText = QStringLiteral("Помилка при завантаженні файлу на сервер!");
inline const QString ReplyDownloadFailedText =
    QStringLiteral("Не вдалося отримати з Сервера відповіді на запити реєстрації.");

// The five values a registration carries, in the order of its record.
struct FirmRecord {
    QString code;
    QString name;
    QString address;
    QString phone;
    QString mobile;
    bool operator==(const FirmRecord&) const = default;
};

// The record as it travels: each value cut to its field's width (code 10, name 100, address 200,
// phone 100, mobile 20).
FirmRecord asTravelling(const FirmRecord& firm);

// "Import/firmReg/" below the program folder: the replies a dealer downloads.
QString firmRegImportFolder();

// The request's file name: the local time as "yymmddhhnnsszzz", "_firmreg_", the packet number and
// ".frg" ("261214093015123_firmreg_1.frg").
QString firmRegFileName(const QDateTime& now, int packetNumber);
// Whether a name is one firmRegFileName makes; with archive, the same name with ".arc" after it.
// Only such names are used as local or server file names.
bool isFirmRegFileName(const QString& name, bool archive = false);
// Whether a code may become a dealer's firm code: not empty, and neither the supplier's code nor
// the code of an unregistered dealer.
bool isRegisteredFirmCode(const QString& code);

// The bytes of a request (every field scrambled, status RequestStatus), one record per firm.
QByteArray firmRegRequestBytes(const std::vector<FirmRecord>& firms);
// The bytes of a confirmation: the request's values under the chosen code, every field but the
// status scrambled, status ConfirmationStatus in the clear.
QByteArray firmRegConfirmationBytes(const FirmRecord& confirmed);
// The first record of a registration packet (its first 557 bytes); the status is not read.
// Throws EExchangeError for a file shorter than a record or a field longer than its width.
FirmRecord readFirmRegRecord(const QByteArray& content, const QString& fileName);

// Writes a packet file (folders made as needed), replacing one of that name. Throws EExchangeError.
void writePacketFile(const QString& path, const QByteArray& content);
// Deletes every file (not folder) of folder.
void deleteFolderFiles(const QString& folder);

// --- The firm record ---------------------------------------------------------------------------

// The first row of table `firms`; nothing for an empty table.
std::optional<FirmRecord> readFirm();
// Every row of table `firms`, in the order the database returns them.
std::vector<FirmRecord> readFirms();
// What the firm card read, to tell at saving whether another seat changed the record meanwhile.
RecordStamp readFirmStamp();
// Stores name, address, phone and mobile (never the code) into the row of the highest fId, or
// inserts row 1 when the table is empty, committed at once. False, and nothing written, when the
// table no longer matches `loaded`.
bool saveFirm(const FirmRecord& firm, const RecordStamp& loaded);

// --- The dealer's side ---------------------------------------------------------------------------

// The newest request this installation sent ("...firmreg..." sent rows of author 0), if any.
std::optional<QString> newestOwnRequest();

struct ReplyCheck {
    std::optional<QString> acceptedCode; // the new firm code, when a reply was accepted
    QStringList refused;                 // replies read and not accepted, for standard error
};
// Unpacks the archives of `folder`, each held to the one record of a confirmation, and reads every
// .frg there. A reply is accepted when it carries the name of the newest own request and the
// firm's name, address, phone and mobile as they travel, and its code is a registered firm code:
// the firm then takes the code, `updates` gets a "sync" row and, on a dealer's installation, the
// journal two rows of the program's first update as received, committed together. A damaged
// archive is refused like a reply that answers nobody. Every reply is deleted with its archive,
// accepted or not. Throws EDatabaseError.
ReplyCheck acceptRegistrationReplies(const QString& folder);

// --- The supplier's side ---------------------------------------------------------------------------

struct FirmRegRequest {
    int id = 0;
    QString code;    // the dealer's firm code when it asked
    FirmRecord firm; // code empty
    int state = 0;   // 0 not registered, 1 confirmation sent, 2 closed
    QString fileName;
};
// The requests not closed, in the order the database returns them.
std::vector<FirmRegRequest> listOpenRequests();
std::optional<FirmRegRequest> readRequest(int id);
void setRequestState(int id, int state);

// --- Transfers -----------------------------------------------------------------------------------

enum class FirmUploadOutcome {
    Confirmed,    // the server lists the archive with its size
    NotConfirmed, // stored, but not listed or of another size
    Failed,       // no connection, or a command failed (FirmUpload::failure says so)
    NoPassword,   // the stored FTP password cannot be read: nothing was tried (the window shows
                  // UnreadableFtpPasswordText)
    Stopped,      // the user stopped the work
};
struct FirmUpload {
    FirmUploadOutcome outcome = FirmUploadOutcome::Failed;
    QString failure; // when Failed: FirmUploadFailedText, what to do and the reason
};
// Stores Export/firmReg/<archiveName> in serverFolder with a connection of its own, serving
// `work` (whose stop ends it), then asks for its listing and size and disconnects. `connected`
// runs once the login has succeeded.
FirmUpload uploadFirmRegArchive(net::FtpWork& work, const QString& archiveName, const QString& serverFolder,
                                const std::function<void()>& connected = {});

struct ReplyDownload {
    bool noReplyFound = false;
    bool noPassword = false; // the stored FTP password cannot be read: nothing was tried
    bool stopped = false;    // the user stopped the work
    QString failure;         // a transfer that failed: what failed, what to do and the reason
    QStringList skipped;     // names the listing offered that are no registration archives, or
                             // listed larger than a confirmation's archive can be
};
// Fetches every registration archive of FirmRegReplyFolder into firmRegImportFolder(), serving
// `work`, journalling each as received (author 0) once its size matches the listing. An empty
// folder, a failure, a stop, or a file of another size (nothing after it is fetched) gives
// noReplyFound; a stored password that cannot be read gives noPassword too (the window shows
// UnreadableFtpPasswordText).
ReplyDownload downloadFirmRegReplies(net::FtpWork& work);

} // namespace exchange
