#pragma once
// "4.Удаленные записи": counts the deleted records of a common file and, when
// the user agrees, rewrites the file without them through a tmp file, keeping
// the old file as bak. The two passes: checks/deleted_records.h.

// The whole operation. 0 success, 1 failure. Closes every file it opened.
int CheckDeletedRecords();
