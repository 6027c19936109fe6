/*
 * Settles the computer's identity from two stored copies, one in the registry settings and one in
 * a file, and writes it back to whichever copy differs. thisComputer takes the machine and the
 * account fresh from the system and uses the stored ones only to judge whether a stored
 * installation identifier belongs here. Nothing is cached between calls, so a call reads both
 * copies again and may write. A registry error or a failed write of the file is told on standard
 * error and comes back as empty fields or false, not as an exception.
 */
#include "shell/ThisComputer.h"

#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/UpdateHandOver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QUuid>

#include <iostream>

namespace {

// These names are already in users' settings: under a changed name, a value kept before would read
// as lost.
const QString InstallationValue = QStringLiteral("installationId");
const QString MachineValue = QStringLiteral("installationMachine");
const QString AccountValue = QStringLiteral("installationAccount");

const QString MachineField = QStringLiteral("machine=");
const QString AccountField = QStringLiteral("account=");
const QString InstallationField = QStringLiteral("installation=");

// An error part-way keeps what was read before it, so the result can be partly filled.
ComputerIdentity readSettings() {
    ComputerIdentity kept;
    try {
        kept.installation = win::readRegistryString(GeneralKey, InstallationValue);
        kept.machine = win::readRegistryString(GeneralKey, MachineValue);
        kept.account = win::readRegistryString(GeneralKey, AccountValue);
    } catch (const win::ERegistryError& error) {
        std::cerr << "The installation identifier in the settings: " << error.what() << std::endl;
    }
    return kept;
}

bool writeSettings(const ComputerIdentity& identity) {
    try {
        win::writeRegistryString(GeneralKey, InstallationValue, identity.installation);
        win::writeRegistryString(GeneralKey, MachineValue, identity.machine);
        win::writeRegistryString(GeneralKey, AccountValue, identity.account);
        return true;
    } catch (const win::ERegistryError& error) {
        std::cerr << "The installation identifier in the settings: " << error.what() << std::endl;
        return false;
    }
}

QString identityFile() {
    return win::computerIdentityFile(win::localAppDataDir());
}

ComputerIdentity readFile() {
    ComputerIdentity kept;
    QFile file(identityFile());
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    // Lines may come in any order and unknown ones are skipped, as is the empty piece after the
    // last line break. "account=user" loses its 8-character prefix and leaves "user".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(MachineField))
            kept.machine = line.mid(MachineField.size());
        else if (line.startsWith(AccountField))
            kept.account = line.mid(AccountField.size());
        else if (line.startsWith(InstallationField))
            kept.installation = line.mid(InstallationField.size());
    }
    return kept;
}

bool writeFile(const ComputerIdentity& identity) {
    const QString text = MachineField + identity.machine + QLatin1Char('\n') + AccountField +
                         identity.account + QLatin1Char('\n') + InstallationField + identity.installation +
                         QLatin1Char('\n');
    if (win::writeFileWhole(identityFile(), text.toUtf8()))
        return true;
    std::cerr << "Cannot write " << identityFile().toStdString() << std::endl;
    return false;
}

bool operator==(const ComputerIdentity& a, const ComputerIdentity& b) {
    return a.machine == b.machine && a.account == b.account && a.installation == b.installation;
}

} // namespace

QString machineKey() {
    const QString machine = win::machineId();
    if (machine.isEmpty())
        return {};
    // The first 32 hex digits are kept, 128 of the digest's 256 bits. Text, hash and length must
    // stay as they are: a different key would fail the match in madeHere, and identifiers already
    // stored would be replaced.
    return QString::fromLatin1(
        QCryptographicHash::hash(QStringLiteral("Orvenix machine %1").arg(machine).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

QString installationStart(const QString& installation) {
    return installation.left(8);
}

ComputerIdentity thisComputer() {
    ComputerIdentity here{machineKey(), win::userName(), {}};
    const ComputerIdentity inSettings = readSettings();
    const ComputerIdentity inFile = readFile();
    // An unknown machine is empty in here, and then matches only a copy whose machine is empty
    // too.
    const auto madeHere = [&](const ComputerIdentity& kept) {
        return !kept.installation.isEmpty() && kept.machine == here.machine && kept.account == here.account;
    };
    // The file beside the update record first: settings copied from another installation of this
    // same account must not make this one the other.
    if (madeHere(inFile))
        here.installation = inFile.installation;
    else if (madeHere(inSettings))
        here.installation = inSettings.installation;
    else if (inSettings.machine.isEmpty() && !inSettings.installation.isEmpty() &&
             inFile.installation.isEmpty())
        // Made by a program that kept no machine: this computer's as far as anything can tell.
        here.installation = inSettings.installation;
    else
        here.installation = QUuid::createUuid().toString(QUuid::WithoutBraces);

    // Each copy is written only when it differs, and a failure in one does not stop the other: a
    // single kept copy is enough for the next call to find the identifier again.
    const bool settingsKeep = inSettings == here || writeSettings(here);
    const bool fileKeeps = inFile == here || writeFile(here);
    if (!settingsKeep && !fileKeeps)
        here.installation.clear(); // a new one each time would make every mark of ours another's
    return here;
}
