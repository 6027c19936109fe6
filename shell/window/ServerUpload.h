#pragma once
// Sending one file to the supplier's FTP server, telling the user how far it got.
#include <QString>

// Uploads localDir + fileName into the kind folder under fileName with a connection of its own,
// showing "upload : connected" once connected. True only when the server then lists the file and
// reports the local file's size; false when it cannot connect or any step fails.
bool UploadToServer(const QString& fileName, const QString& localDir, const QString& kind);
