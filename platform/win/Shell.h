#pragma once
// Shell file operations and starting programs or documents.
#include <QString>
#include <QStringList>

namespace win {

// Deletes a file or a folder with its contents, silently. True when nothing of it remains
// (a path that does not exist counts as deleted).
bool shellDelete(const QString& path);
// Deletes path and, when it is a folder, everything in it, without ever following a link: a link
// is removed itself and its target left alone. Each folder on the way is first opened to its
// owner (rwx), so read-only folders go too; permissions are never changed through a link.
// True when nothing of path remains (a path that does not exist counts as deleted).
bool deleteTree(const QString& path);
// Asks the desktop to open a document with its associated program. False when it cannot.
bool shellOpen(const QString& path);
// Starts a program detached, with arguments. False when it cannot be started.
bool startProgram(const QString& program, const QStringList& arguments);

} // namespace win
