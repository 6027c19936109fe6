#pragma once
// The local side of the exchange folders: the working folders of each kind, the packet file
// names, the check of names that a server listing offers, and the packet journal (table
// `packets`), which decides what is new on the server and how a day's packets are numbered.
// The journal runs on dm->q2.
#include <QDate>
#include <QString>
#include <QStringList>

namespace exchange {

// "Export/" + kind + "/" below the program folder.
QString exportFolder(const QString& kind);
// Where the archives of confirmed uploads of one day go: "Export/info/archive/14.12.2026/"
// ("Export/firmReg/Archive/DATE/" for registrations).
QString sentArchiveFolder(const QString& kind, const QDate& date);
// A dealer's downloads of one run: the private temp folder + "/Orvenix/Import/" + kind + "/".
QString importFolder(const QString& kind);
// The private temp folder + "/Orvenix/Import/", which holds every kind's download folder.
QString importRoot();

// A date as the exchange writes it, always "14.12.2026": the separator that the package build
// switches for its own files never reaches packet names, records or the purge.
QString exchangeDateText(const QDate& date);

// "14.12.2026_msg_2.msg" for tag "msg", extension ".msg", the date's exchange form and number 2.
QString packetFileName(const QString& tag, const QString& extension, const QDate& date, int number);

// Whether a name from a server listing may be used as a local file name: a plain name (no folder
// separator, no "..", no leading "."), and for the kinds "info" and "currency" one of the kind's
// packet archives (DATE_msg_N.msg.arc, DATE_er_N.er.arc).
bool isAcceptableServerName(const QString& name, const QString& kind);

enum class PacketDirection { Received = 1, Sent = 2 };

struct JournalRow {
    QString file;   // the name on the server
    int author = 0; // SupplierFirmCode's number, 0, or a dealer's new code
    PacketDirection direction = PacketDirection::Received;
    QString computer; // filled on the supplier's uploads into kind folders only
    QString user;
};

// Inserts one row dated now. Throws EDatabaseError.
void journalPacket(const JournalRow& row);
// Journals a packet fetched from a kind folder as received from the supplier, once its records
// are in the database. Throws EDatabaseError.
void journalReceivedPacket(const QString& file);
// Whether the journal holds the file as received.
bool isJournalledAsReceived(const QString& file);
// One more than the sent rows of that local date (every kind counts).
int packetNumber(const QDate& date);
// The name of the next packet file of the day: packetFileName with packetNumber(date), stepping
// on while the server already lists that name's archive, so that a packet never replaces one
// sent before.
QString nextPacketFileName(const QString& tag, const QString& extension, const QDate& date,
                           const QStringList& serverNames);

} // namespace exchange
