#pragma once
// The version history of a common file. Every time the program replaces the
// file's contents, the contents being replaced are kept in the folder
// `.история/NAME/` beside it (NAME the file's name) as
// `YYYY-MM-DD_HH-MM-SS.tov`, the local time of the replacement (`_2`, `_3`
// when two fall in one second): a hard link to the old file, or a copy
// written whole where the file system has no hard links. The folder's
// `index.txt` (productdb/history_index.h) lists them oldest first with their
// digests; the history keeps what `history.cfg` allows
// (productdb/history_config.h), the oldest going first, never the newest
// version marked ready for loading.
//
// The folder and its files are reached without following a link, only
// regular files count, and one run at a time changes the folder (it is
// locked while the index changes). The index is written whole after a
// version is in place and before a pruned one is removed, so that a run
// killed at any point leaves an index that never names a missing version.
// Paths are Windows-1251, as everywhere in the program.

#include <string>
#include <vector>

#include "productdb/content_digest.h"
#include "productdb/history_index.h"

class AtomicFile;
struct OutputFile;

// How the history makes a second name of a file: linkat(2) by default. A
// test puts a function failing with EPERM here to stand for a file system
// without hard links.
extern int (*HistoryLink)(const char* existing, int folder, const char* name);

enum class VersionKept { Kept, Off, NothingToKeep, Failed };

// Keeps the present contents of the common file at `path` as a new version.
// NothingToKeep when there is no regular file there; Off when history.cfg
// turns the history off. A failure (a full disk) is logged
// ("Версия файла не сохранена в истории") and nothing else: the save that
// asked goes on.
VersionKept KeepVersion(const char* path);

// The rename that puts a finished new file in place of a common file,
// keeping the replaced contents as a version first: AtomicFile::Replace and
// CommitOutput of every operation that writes over a common file go through
// these two.
bool ReplaceKeepingVersion(AtomicFile& out, const char* path);
bool CommitKeepingVersion(OutputFile& out);

// Records that the contents the open file `checked` holds were found fit for
// loading: the index's line of the present contents, and any version with
// the same contents, are marked "готов". False when the mark could not be
// written (the history off included); a failure with the history on is
// logged ("Отметка о готовности не сохранена в истории").
bool MarkContentsReady(const char* path, int checked);

// The versions of the file at `path`, newest first; only those whose file is
// there. Empty without a history.
std::vector<VersionLine> ListVersions(const char* path);

// The version's file opened for reading (a regular file, never a link); -1
// when there is none.
int OpenVersion(const char* path, const std::string& id);

// The program path of the version's file (for a comparison that reads it by
// name).
std::string VersionPath(const char* path, const std::string& id);

// The newest version marked ready; false when no version is.
bool NewestReadyVersion(const char* path, VersionLine& found);

// The version's date and time as the operator reads it, "DD.MM.YYYY
// HH:MM:SS"; empty when `id` is not a version's name.
std::string VersionTimeText(const std::string& id);
