#pragma once
// A spreadsheet row to a record line, through the record editor's own field
// rules (AcceptEditorFields) and write checks, so that an imported record is
// one the editor would have accepted as typed.

#include <string>
#include <vector>

#include "convert/header_mapping.h"
#include "productdb/record_layout.h"
#include "records/record_fields.h"
#include "records/record_texts.h"

// What the import tells of a row it accepts though it changed a text: the
// lines without their "Строка %u. " (a price rounded to kopecks, a name cut
// to 40 characters), logged once the row is accepted.
using RowWarnings = std::vector<std::string>;

// The fault of the cells that give a row's fields: one with a character
// Windows-1251 lacks, unless it is a price that reads as one. nullptr when
// there is none.
const char* ReadCellsFault(const SheetRow& row, const ColumnMap& map);

// The text the editor's rules get for a cell of `field`: text cells as they
// are (all but the name without surrounding blanks), a price read in the
// forms of convert/price_text.h and taxes of one to three digits
// zero-filled; number cells as digits, a price rounded to two decimals
// (119.9 is 119.90), taxes filled to four digits (12 is 0012); booleans and
// dates as shown. A price that does not read as one stays as written, for
// the price rule to refuse.
std::string CellText(const SheetCell& cell, SheetField field);

// The six texts of a new record: the row's cells where the sheet has their
// columns and they are not empty, else zeros for the barcode and the
// department and 0000 for the taxes.
EditorTextSet NewRecordTexts(const SheetRow& row, const ColumnMap& map, RowWarnings& warnings);

// The six texts of an existing record (as the editor shows it) with the
// fields the row has cells for taken from the row: a missing column or an
// empty cell leaves the field as it is, so a price list that names only
// codes and prices changes only prices.
EditorTextSet UpdatedRecordTexts(const RecordTexts& old, const SheetRow& row, const ColumnMap& map,
                                 RowWarnings& warnings);

// The "Удалена" cell: empty, нет, no, 0, false mean not deleted; да, yes, 1,
// x, true mean deleted. False for any other text.
bool ReadDeletedCell(const SheetCell& cell, bool& deleted);

// Checks the texts with the editor's rules and the write checks, then that
// the code is not zeros only and, for a new record, that the name is not
// blank; packs the record into `line` (status '0' when deleted). nullptr,
// or the message of the first refusal.
const char* PackRowRecord(const EditorTextSet& texts, bool deleted, bool newRecord, char (&line)[SlotSize]);
