/*
 * Runs the spreadsheet import and offers to open its result when it succeeded with findings and
 * named a result file; the answer leaves the returned import result unchanged.
 */
#include "app/spreadsheet_review.h"

#include "app/form1.h"
#include "convert/spreadsheet_import.h"
#include "table/form3.h"
#include "toolkit/services.h"

OpResult ImportFromSpreadsheetWithReview() {
    SpreadsheetImportReport report;
    const OpResult result = ImportFromSpreadsheet(report);
    if (result != OpSucceeded || !report.findings || report.resultPath.empty()) return result;
    const char* path = report.resultPath.c_str();
    if (tk::AskUser("Открыть результат в таблице?", path, tk::YesNo) == tk::IdYes)
        RunProductTableOf(Form1->session, Form1->window, path);
    return result;
}
