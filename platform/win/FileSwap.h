#pragma once
// Replacing a set of files so that a kill or a power cut at any point leaves either every old file
// or every new one. Each new file is copied beside its target as "." + name + ".swap-new" and
// flushed to disk, each old target is kept beside it as "." + name + ".swap-old" (a hard link),
// then a small journal naming every pair is written and flushed, and only then are the new files
// renamed over their targets, the folder flushed after each rename. The journal goes once every
// rename is done, the kept old files after it. recoverFileSwaps, run at the next start, finishes
// a swap that a journal still names (or undoes it where a rename cannot be done) and removes the
// staged and kept files any interrupted run left behind.
//
//     const SwapResult result = swapFiles(journal, {{newProgram, program, true}, {oldBase, base}});
//     ...
//     recoverFileSwaps(journal, {program, base}); // at the next start, before the files are used
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace win {

struct FileSwap {
    QString source;          // the new content (copied, never moved)
    QString target;          // the file it replaces; need not exist
    bool executable = false; // the target keeps or gets its execute bits
};

struct SwapResult {
    bool ok = true;
    QStringList replaced; // the targets written, in order
    QString error;        // what failed, when !ok
};

// The names a swap uses beside a target.
QString stagedSwapPath(const QString& target);
QString keptSwapPath(const QString& target);

// Puts every source in place of its target, all or nothing; journal is the journal's file (its
// folder must exist). A failure before the first rename changes no target; one at a later
// rename puts the old targets back. The new file takes the old target's permissions (the
// source's where there was none), and its owner and group where this account may give them.
SwapResult swapFiles(const QString& journal, const std::vector<FileSwap>& swaps);

enum class SwapRecovery { Nothing, Finished, Undone };
// Finishes the swap journal names, or puts its old files back where a rename fails; then removes
// the journal and the staged and kept files beside its targets and beside targets (also the
// "." + name + ".XXXXXX" copies older versions of the updater staged). Nothing to do: Nothing.
SwapRecovery recoverFileSwaps(const QString& journal, const QStringList& targets);

// Called with the name of each step of swapFiles just before it ("stage", "keep", "journal",
// "rename", "finish", "drop"), so that a test can end the process there. Unset in the program.
extern std::function<void(const QString& step)> fileSwapStepHook;

} // namespace win
