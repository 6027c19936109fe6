#pragma once
// Who this computer is to the other computers that share a database, and to its own record of an
// unfinished update: its machine (the system's own identifier, which a copy of the settings or of
// the user's folders to another machine does not carry), its operating-system account, and the
// identifier this installation made at its first start. The identity is kept in the per-user
// settings and beside the update record (win::computerIdentityFile), and every call settles it:
// an identifier made on another machine or under another account (settings copied from another
// computer, an image of another disk) is replaced by a new one, one lost from either place comes
// back from the other.
#include <QString>

struct ComputerIdentity {
    QString machine;      // machineKey; empty: not known (kept by an older program)
    QString account;      // the operating-system account
    QString installation; // empty: not known
};

// This computer's identity, settled as above; the start asks for it before any mark is read. The
// installation is empty only when neither the settings nor the data folder can keep one (told on
// standard error): the computer is then known by its machine and account alone.
ComputerIdentity thisComputer();

// The machine's part of the identity: a digest of win::machineId, so that the system's identifier
// itself goes into no settings file and no database; empty when the system keeps none.
QString machineKey();

// The first characters of an installation identifier, by which the texts tell two computers of
// the same name and account apart.
QString installationStart(const QString& installation);
