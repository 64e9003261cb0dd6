#pragma once
// Loading a common file into the product table and writing the table back
// over the file, keeping the previous contents as the `bak` copy.

#include <cstdio>

// Empties the table and ClearOldDbFlag, then reads every line of `file` into
// the next slot; a clear command line sets ClearOldDbFlag and takes no slot.
// 0: Products.count records read ("Из файла считано %u зап." logged);
// 1: aborted, 60000 record lines, or a bad line (logged). The caller closes
// the file.
int LoadProductTable(std::FILE* file);

struct ProductTable;
// The same load into any table of the product table's layout, with its own
// clear-command flag: the comparison of two files holds the earlier one in a
// second table.
int LoadRecordTable(std::FILE* file, ProductTable& table, bool& clearFlag);

enum class SaveVariant {
    Add,   // the clear command, if any, is already the table's last slot
    Edit,  // the clear command is appended after the records when ClearOldDbFlag is set
};

// Renames the file at `path` to its `bak` copy (asking before going on
// without one), writes slots 0 .. Products.count - 1 to a new file at `path`
// and, in the edit variant, the clear command. Every write and the close are
// checked: 0 only when the whole file was written; 1 after the messages of
// the failure (the user is told where the previous contents are).
int SaveProductTable(const char* path, SaveVariant variant);
