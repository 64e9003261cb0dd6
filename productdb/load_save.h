#pragma once
// Loading a common file into the product table and writing the table back
// over the file, keeping the previous contents as the `bak` copy.

#include <cstdio>

#include "operation/log.h"
#include "textio/file_identity.h"
#include "textio/file_lock.h"
#include "textio/op_result.h"

struct ProductTable;

// Empties the table and its clear command, then reads every line of `file`
// into the next slot; a clear command line sets the table's clearCommand and
// takes no slot.
// OpSucceeded: table.count records read ("Из файла считано %u зап." logged);
// OpFailed: aborted, 60000 record lines, or a bad line (logged). The caller closes
// the file. A null file reads as an empty one (a new file, not yet on disk).
// Given `say`, every line of the load goes there instead of the log, the
// loop's own among them: a load nobody is shown.
OpResult LoadProductTable(std::FILE* file, ProductTable& table, const LineSink& say = {});

enum class SaveVariant {
    Add,   // the clear command, if any, is already the table's last slot
    Edit,  // the clear command is appended after the records when the table's is set
};

// Writes slots 0 .. table.count - 1 and, in the edit variant, the clear
// command to a new file beside `path`, makes the present file at `path` its
// `bak` copy (asking before going on without one) and puts the new file in
// its place; at every moment `path` holds the old contents whole or the new
// ones whole (see textio/safe_write.h). A file at `path` that is no longer
// `loaded` (the file as it was read; exists = false for a new one) is
// overwritten only on the user's Yes. OpSucceeded only when the whole file was
// written; OpFailed after the messages of the failure, with `path` and the
// `bak` as they were.
OpResult SaveProductTable(const ProductTable& table, const char* path, SaveVariant variant,
                          const FileIdentity& loaded);
// The same for a window that goes on working on the file: `lock` holds the
// file as loaded; after a save it holds the new file, locked before the
// rename put it under the name (the lock goes with the file, so there is no
// moment at which another program's file could take the name unseen), and
// a later save compares the file at `path` with what this one wrote. On
// failure `lock` is as it was.
OpResult SaveProductTable(const ProductTable& table, const char* path, SaveVariant variant, FileLock& lock);
