#pragma once
// The common file to a spreadsheet (CSV or XLSX): one row per record in file
// order under the header "Номер;Удалена;Штрихкод;Код;Наименование;Цена;
// Отдел;Налоги", the fields as the record editor shows them, the price with a
// decimal comma in CSV. The clear command line is no row. Records are
// streamed: memory does not grow with the file.

#include <cstdio>

#include "convert/exchange_result.h"
#include "textio/op_result.h"

// Exports the open common file to `resultPath` (.csv or .xlsx). A record
// line the structure rules refuse is logged with their messages; the export
// then fails and writes nothing. The result appears under its name only when
// complete. Logs "Выгружено записей: %u" and "Преобразование успешно
// завершено" on success. The caller closes `input`.
ExchangeResult ExportCommonFile(std::FILE* input, const char* resultPath);

// 3.Преобразование форматов / 4: the file choice, then ExportCommonFile.
// OpSucceeded done (also with refused rows), OpFailed failed.
OpResult ExportToSpreadsheet();
