#pragma once
// "4.Удаленные записи": counts the deleted records of a common file and, when
// the user agrees, rewrites the file without them through a tmp file, keeping
// the old file as bak. The two passes: checks/deleted_records.h.

#include "textio/op_result.h"

// The whole operation. OpSucceeded or OpFailed. Closes every file it opened.
OpResult CheckDeletedRecords();
