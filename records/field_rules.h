#pragma once
// The record editor's rules for typed fields.

#include <string>

#include "records/record_fields.h"

// The typed price to the stored price in hundredths. Changes every ',' it
// scans in `text` into '.'. Up to eight digits, then optionally one point
// (or comma) with none or exactly two digits after it: 12 and 12. give
// 0000001200, 12,50 gives 0000001250, .50 gives 0000000050. Nine digits
// without decimals are accepted too and give eleven characters (the write
// checks refuse them). True when accepted; `price` (at least 12 bytes) then
// holds the result. The caller refuses an empty text before.
bool NormalisePriceText(char* text, char* price);

// The six typed fields (the window checks them price first, then name, code,
// barcode, department, taxes).
enum class EditorField { Name, Price, Code, Barcode, Dept, Taxes };

// Checks one typed field by the window's rule for it and, when accepted,
// writes it into its member of `into` (the name cut or filled to 40
// characters, the price normalised). nullptr when accepted, else the refusal
// message.
const char* AcceptEditorField(EditorField field, const std::string& text, RecordFieldSet& into);

// Checks the six typed texts in the window's order (price, name, code,
// barcode, department, taxes), then the record by the write checks; when
// all pass, writes the six into `fields`. A refusal leaves `fields` as it
// was (the window keeps the typed texts instead); a write check's refusal
// names the price. nullptr when every field was accepted, else the refusal
// message, with the refused field in `refused` when given.
const char* AcceptEditorFields(const EditorTextSet& typed, RecordFieldSet& fields,
                               EditorField* refused = nullptr);
