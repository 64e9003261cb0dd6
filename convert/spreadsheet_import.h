#pragma once
// A spreadsheet (CSV or XLSX) to a common file. The header row is found
// among the first rows of a sheet (of the first sheet of a book that has
// one) and matched by name (convert/header_mapping.h), or as the user chose
// (convert/column_choice.h); each data row is checked with the record
// editor's field rules and packed, or refused with "Строка %u. " and the
// editor's message. A new common file is streamed row by row; updating an
// existing one loads it into the product table, changes the records whose
// code a row names (only the fields the sheet has columns for; the first
// record of the code not marked deleted, a row marked deleted only a deleted
// one), adds the rows whose code matches none, and saves with the record
// operations' save. A row whose record would repeat the code or the barcode
// of an earlier accepted row (of its kind, active or deleted) is refused
// ("Код %s повторяет строку %u", "Штрих-код %s повторяет строку %u"), and so
// is one that gives a barcode a record of another code has ("Штрих-код %s
// уже есть у записи %u").

#include <cstdint>
#include <string>
#include <vector>

#include "convert/column_choice.h"
#include "convert/exchange_result.h"
#include "textio/op_result.h"

// Imports the table at `tablePath` into the common file `resultPath`: a new
// file (one that exists is replaced, and only when the run succeeds), or,
// with `update`, the existing file updated; `columns` as the user chose them.
// Logs "Лист: %s" (a book) and "Строка заголовка: %u", then the refused rows
// and the warnings, "Прочитано строк: %u, принято: %u, отклонено: %u",
// "Предупреждений: %u" when there were any (and in update mode "Обновлено
// записей: %u, добавлено: %u, без изменений: %u"); a run that refused rows
// ends with "Выполнено с отказами: %u", their number in `refused` when
// given. Failed when the table
// cannot be read, has no header, lacks a needed column ("Нет столбца '%s'"),
// has two columns for one field, no row was accepted, or the result could
// not be written.
// `settled`, when given, is the map of the header row as the user settled
// it in the column dialog, in place of the names' and the choices'.
// `refused` and `warnings`, when given, get the numbers of rows refused and
// of warnings told.
ExchangeResult ImportSpreadsheet(const char* tablePath, const char* resultPath, bool update,
                                 const std::vector<ColumnChoice>& columns = {}, const ColumnMap* settled = nullptr,
                                 unsigned* refused = nullptr, uint32_t* warnings = nullptr);

// 3.Преобразование форматов / 5: the file choice with the question whether
// to update an existing result, the column dialog (convert/import_columns.h;
// "Отмена" ends the operation), then ImportSpreadsheet; rows refused are
// told in a box as well ("Выполнено с отказами: %u"). OpSucceeded done
// (also with refused rows), OpFailed failed.
// `report` says where the result went and whether rows were refused or
// warned of, for the user to look at them.
struct SpreadsheetImportReport {
    std::string resultPath;  // Windows-1251; empty when nothing was written
    bool findings = false;
};
OpResult ImportFromSpreadsheet(SpreadsheetImportReport& report);
