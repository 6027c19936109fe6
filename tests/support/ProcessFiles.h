#pragma once
// What the running processes of this machine hold open, for tests that wait for a program (or a
// server working for it) to let a file go, or to start reading one.
#include <QString>

// Whether some process has the file open (by its full path).
bool someProcessHolds(const QString& file);
