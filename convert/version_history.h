#pragma once
// "7.История версий": the versions kept in the history of a chosen common
// file (productdb/file_history.h), newest first, in a list dialog: the date
// and time of each, its number of records, "готов к загрузке" where it was
// marked ready, and the size of the change from it to the next newer one
// (the file as it is now for the newest), "+3 –1, цены: 12". A version can
// be compared with the file as it is now (the comparison of the menu, with
// its act and tags) or put back in the file's place, after which the list
// shows anew; "Закрыть" ends the operation.

#include <cstdint>
#include <string>

#include "textio/op_result.h"

OpResult ShowVersionHistory();

// The change column's text: records added, removed and repriced.
std::string ChangeSizeText(uint32_t added, uint32_t removed, uint32_t repriced);
