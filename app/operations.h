#pragma once
// The operations the main window dispatches to, each declared in its own
// folder. Each runs to its end and gives OpSucceeded or OpFailed
// (textio/op_result.h).

#include "app/spreadsheet_review.h"         // ImportFromSpreadsheetWithReview: 3 / 5
#include "checks/check_deleted_records.h"  // CheckDeletedRecords: 1.Проверка / 4
#include "checks/duplicate_checks.h"       // CheckDuplicateCodes, CheckDuplicateBarcodes: 1.Проверка / 2, 3
#include "checks/preflight_check.h"        // CheckBeforeLoading: 1.Проверка / 5
#include "checks/structure_check.h"        // CheckFileStructure: 1.Проверка / 1
#include "convert/compare_files.h"         // CompareCommonFiles, CompareWithLastCheckedVersion: 3 / 6
#include "convert/merge.h"                 // MergePartialFiles: 3 / 2
#include "convert/split.h"                 // SplitCommonFile: 3 / 1
#include "convert/spr_import.h"            // ImportSprFile: 3 / 3
#include "convert/spreadsheet_export.h"     // ExportToSpreadsheet: 3 / 4
#include "convert/version_history.h"        // ShowVersionHistory: 3 / 7
#include "editor/add_records.h"            // AddRecords: 2 / 1
#include "editor/edit_records.h"           // EditRecords: Edit button
#include "editor/text_report.h"            // WriteTextReport: 2 / 5
#include "editor/view_records.h"           // ViewRecords: View button
