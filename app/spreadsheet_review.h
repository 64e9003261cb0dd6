#pragma once
// The spreadsheet import of the main window with a look at its result: when
// the import refused rows or warned of changes, the user is offered the
// result in the product table window, whose findings panel shows the check
// before loading for it.

#include "textio/op_result.h"

// 3.Преобразование форматов / 5: ImportFromSpreadsheet, then the question
// "Открыть результат в таблице?" when it has findings; "Да" runs the table
// window on the result until it closes. The import's own result.
OpResult ImportFromSpreadsheetWithReview();
