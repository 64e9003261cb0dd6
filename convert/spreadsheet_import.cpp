#include "convert/spreadsheet_import.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "convert/barcode_owners.h"
#include "convert/column_choice.h"
#include "convert/formula_guard.h"
#include "convert/header_mapping.h"
#include "convert/import_columns.h"
#include "convert/row_to_record.h"
#include "convert/sheet_preview.h"
#include "convert/sheet_repeats.h"
#include "convert/spreadsheet_choice.h"
#include "convert/table_reading.h"
#include "operation/log.h"
#include "operation/record_loop.h"
#include "productdb/file_history.h"
#include "productdb/load_save.h"
#include "productdb/field_values.h"
#include "productdb/product_table.h"
#include "productdb/record_file.h"
#include "productdb/result_file.h"
#include "records/record_texts.h"
#include "textio/field_text.h"
#include "textio/file_choice.h"
#include "textio/line_io.h"
#include "textio/os_files.h"
#include "textio/output_file.h"
#include "textio/result_target.h"
#include "toolkit/services.h"

namespace {

// The records of one code a row of the sheet may change: the first one not
// marked deleted and the first one marked deleted.
struct CodeSlots {
    uint32_t active = NoSlot, deleted = NoSlot;
};

// One run of the import: the column map, the counts, and where accepted
// records go (the stream of a new file, or the product table).
struct ImportRun {
    explicit ImportRun(ProductTable& table) : table(table) {}

    ProductTable& table;  // update: the file's records, changed and added to
    bool update = false;
    std::vector<ColumnChoice> choices;
    const ColumnMap* settled = nullptr;                // the columns as the user settled them
    bool book = false;                                 // an XLSX book, read sheet by sheet
    std::string sheet;                                 // the name of the sheet being read
    OutputFile out;                                    // a new file
    FileLock lock;                                     // the result, while the run lasts
    std::unordered_map<std::string, CodeSlots> byCode;  // update: code field -> its records
    BarcodeOwners barcodes{table};                      // update: the table's barcodes
    SheetRepeats repeats;                               // the keys of the rows accepted so far
    ColumnMap map{};
    bool headerRead = false, failed = false, tableFullTold = false;
    RecordLoopSteps loop{LoopVariant::Processing};
    uint32_t rows = 0, accepted = 0, refused = 0;
    uint32_t updated = 0, added = 0, unchanged = 0, warned = 0;
    RowWarnings warnings;  // of the row being read

    void Refuse(const SheetRow& row, const char* message) {
        LogLinef("Строка %u. %s", row.number, message);
        ++refused;
    }
    // The row is accepted: its warnings are told.
    void Accept(const SheetRow& row) {
        ++accepted;
        for (const std::string& warning : warnings) LogLinef("Строка %u. %s", row.number, warning.c_str());
        warned += static_cast<uint32_t>(warnings.size());
    }
    RowAnswer Search(const SheetRow& row);
    bool Header(const SheetRow& row, const HeaderFit& fit);
    RowAnswer Row(SheetRow& row);
    void NewRecord(const SheetRow& row);
    void UpdateRecord(const SheetRow& row);
    void Index(uint32_t slot);
    bool Repeats(const SheetRow& row, const char* line);
    void Keep(const SheetRow& row, const char* line);
};

// Enters the slot under its code, unless a record of the code of the same
// kind (deleted or not) came before it.
void ImportRun::Index(uint32_t slot) {
    const char* line = table.slots[slot];
    CodeSlots& slots = byCode[std::string(FieldWithin(line, CodeField))];
    uint32_t& kind = line[0] == StatusDeleted ? slots.deleted : slots.active;
    if (kind == NoSlot) kind = slot;
}

// Whether the row gives the record its barcode: the sheet has a barcode
// column and the row's cell in it is not empty.
bool GivesBarcode(const SheetRow& row, const ColumnMap& map) {
    return CellOf(row, map, SheetField::Barcode).kind != SheetCell::Kind::Empty;
}

// Refuses the row when its record (the packed line) repeats the code or the
// barcode of an earlier accepted row, or, when updating, gives a barcode a
// record of another code has.
bool ImportRun::Repeats(const SheetRow& row, const char* line) {
    char refusal[160];
    const auto cell = [&](SheetField field) { return CellText(CellOf(row, map, field), field); };
    if (const uint32_t earlier = repeats.RowWithCode(line)) {
        std::snprintf(refusal, sizeof refusal, "Код %s повторяет строку %u", cell(SheetField::Code).c_str(),
                      earlier);
    } else if (!GivesBarcode(row, map)) {
        return false;
    } else if (const uint32_t earlierBarcode = repeats.RowWithBarcode(line)) {
        std::snprintf(refusal, sizeof refusal, "Штрих-код %s повторяет строку %u",
                      cell(SheetField::Barcode).c_str(), earlierBarcode);
    } else if (const uint32_t holder = update ? barcodes.OtherHolder(line) : NoSlot; holder != NoSlot) {
        std::snprintf(refusal, sizeof refusal, "Штрих-код %s уже есть у записи %u",
                      cell(SheetField::Barcode).c_str(), holder + 1);
    } else {
        return false;
    }
    Refuse(row, refusal);
    return true;
}

// The row is accepted: its keys are those of its row from now on.
void ImportRun::Keep(const SheetRow& row, const char* line) {
    repeats.Note(line, GivesBarcode(row, map), row.number);
    Accept(row);
}

// A row with nothing in the columns the import reads (a blank line, a note
// in a column of its own) is no data row: it is skipped and not counted.
bool RowIsEmpty(const SheetRow& row, const ColumnMap& map) {
    if (row.fault) return false;
    for (size_t f = 0; f < SheetFieldCount; ++f)
        if (CellOf(row, map, SheetField(f)).kind != SheetCell::Kind::Empty) return false;
    return true;
}

// The header is the first row of the first rows of a sheet that names the
// fields (HeaderFit::IsHeader); the rows above it (a title, an address, a
// date) are passed over, and a sheet without one is left for the next.
RowAnswer ImportRun::Search(const SheetRow& row) {
    const HeaderFit fit = FitHeaderRow(row);
    if (fit.IsHeader()) return Header(row, fit) ? RowAnswer::Next : RowAnswer::Stop;
    return row.number < HeaderSearchRows ? RowAnswer::Next : RowAnswer::NextSheet;
}

bool ImportRun::Header(const SheetRow& row, const HeaderFit& fit) {
    headerRead = true;
    if (book) LogLinef("Лист: %s", sheet.c_str());
    LogLinef("Строка заголовка: %u", row.number);
    const auto mapWith = [&](std::initializer_list<SheetField> required) {
        return settled ? MapSettledColumns(*settled, required, map)
                       : MapChosenColumns(row, fit, choices, required, map);
    };
    const bool mapped = update ? mapWith({SheetField::Code, SheetField::Price})
                               : mapWith({SheetField::Code, SheetField::Name, SheetField::Price});
    failed = !mapped;
    return mapped;
}

RowAnswer ImportRun::Row(SheetRow& row) {
    if (!headerRead) return Search(row);
    if (RowIsEmpty(row, map)) return RowAnswer::Next;
    ++rows;
    if (!loop.BeforeLine(rows)) return failed = true, RowAnswer::Stop;
    warnings.clear();
    if (!book && map.Has(SheetField::Name) && size_t(map[SheetField::Name]) < row.cells.size())
        DropNameGuard(row.cells[size_t(map[SheetField::Name])].text);
    if (!row.fault) row.fault = ReadCellsFault(row, map);
    if (row.fault) Refuse(row, row.fault);
    else if (update) UpdateRecord(row);
    else NewRecord(row);
    if (failed || !loop.AfterLine()) return failed = true, RowAnswer::Stop;
    return RowAnswer::Next;
}

// The record of a row of a new file, written at once.
void ImportRun::NewRecord(const SheetRow& row) {
    bool deleted = false;
    if (!ReadDeletedCell(CellOf(row, map, SheetField::Deleted), deleted))
        return Refuse(row, "Неверное значение в поле 'Удалена'");
    char line[SlotSize];
    if (const char* refusal = PackRowRecord(NewRecordTexts(row, map, warnings), deleted, true, line))
        return Refuse(row, refusal);
    if (Repeats(row, line)) return;
    if (!WriteOutputLine(out, line)) {
        failed = true;  // said by the write; the result is never committed
        return;
    }
    Keep(row, line);
}

// The code field a row names (eight digits), or empty when its code cell
// is not 1 to 8 digits (the editor's rules then refuse the row).
std::string CodeKey(const SheetRow& row, const ColumnMap& map) {
    const std::string code = CellText(CellOf(row, map, SheetField::Code), SheetField::Code);
    if (code.empty() || code.size() > CodeField.width ||
        code.find_first_not_of("0123456789") != std::string::npos)
        return {};
    char key[16];
    RightAlignZeroFilled(code.c_str(), CodeField.width, key, sizeof key);
    return key;
}

// A row changes a record of its code not marked deleted first; a row marked
// deleted changes only a deleted one, so that an exported file imported back
// never puts a deleted record over an active one of the same code.
void ImportRun::UpdateRecord(const SheetRow& row) {
    bool deleted = false;
    if (!ReadDeletedCell(CellOf(row, map, SheetField::Deleted), deleted))
        return Refuse(row, "Неверное значение в поле 'Удалена'");
    const bool rowDeleted = map.Has(SheetField::Deleted) && deleted;
    const std::string key = CodeKey(row, map);
    const auto found = key.empty() ? byCode.end() : byCode.find(key);
    char line[SlotSize];
    if (found != byCode.end()) {
        CodeSlots& slots = found->second;
        if (rowDeleted && slots.deleted == NoSlot) {
            char refusal[128];
            std::snprintf(refusal, sizeof refusal, "Код %s есть у действующей записи %u",
                          CellText(CellOf(row, map, SheetField::Code), SheetField::Code).c_str(),
                          slots.active + 1);
            return Refuse(row, refusal);
        }
        const uint32_t index = rowDeleted || slots.active == NoSlot ? slots.deleted : slots.active;
        char* slot = table.slots[index];
        const RecordTexts old = ShownRecordTexts(slot);
        if (!map.Has(SheetField::Deleted)) deleted = old.deleted;
        if (const char* refusal = PackRowRecord(UpdatedRecordTexts(old, row, map, warnings), deleted, false, line))
            return Refuse(row, refusal);
        if (Repeats(row, line)) return;
        Keep(row, line);
        if (std::strcmp(slot, line) == 0) {
            ++unchanged;
            return;
        }
        barcodes.Change(index, line);
        ++updated;
        if (old.deleted && !deleted) {
            // Restored: the code's active record from now on.
            slots.deleted = NoSlot;
            if (slots.active == NoSlot) slots.active = index;
        }
        return;
    }
    // A new record needs a name; a row whose code is no code at all gets the
    // editor's word on the code instead.
    if (!map.Has(SheetField::Name) && !key.empty()) return Refuse(row, "Нет столбца 'Наименование'");
    if (const char* refusal = PackRowRecord(NewRecordTexts(row, map, warnings), deleted, true, line))
        return Refuse(row, refusal);
    if (Repeats(row, line)) return;
    if (ProductTableFull(table)) {
        // Told once: every later new row meets the same full table.
        if (!tableFullTold)
            Refuse(row, "Исчерпана длина буфера БД. Дальнейшее добавление записей в БД невозможно");
        else
            ++refused;
        tableFullTold = true;
        return;
    }
    std::memcpy(table.slots[table.count], line, SlotSize);
    Index(table.count);
    barcodes.Enter(table.count);
    ++table.count;
    Keep(row, line);
    ++added;
}

// Loads the common file to update into the table and indexes its codes.
bool LoadTarget(const char* path, ImportRun& run) {
    const FileHandle target(OpenInputFile(path));
    if (!target || !LockChosenFile(run.lock, target.get(), path) ||
        LoadProductTable(target.get(), run.table) != OpSucceeded)
        return false;
    for (uint32_t i = 0; i < run.table.count; ++i) {
        run.Index(i);
        run.barcodes.Enter(i);
    }
    return true;
}

// Reads the table through the run; the sheets of a book after the one that
// holds the header are not read.
SheetReadResult ReadTable(const char* path, ImportRun& run) {
    const SheetStartSink sheets = [&run](const std::string& name) {
        run.book = true;
        run.sheet = name;
        return !run.headerRead;
    };
    return ReadTableRows(path, sheets, [&run](SheetRow& row) { return run.Row(row); });
}

// The last line of a run that wrote its result: with rows refused, their
// number in place of the plain success line, so the end does not read as
// all done.
std::string RefusalsLine(unsigned refused) {
    char line[64];
    std::snprintf(line, sizeof line, "Выполнено с отказами: %u", refused);
    return line;
}

// The end of a run that read the whole table: the counts, then the result.
ExchangeResult FinishImport(ImportRun& run, const char* resultPath) {
    LogLinef("Прочитано строк: %u, принято: %u, отклонено: %u", run.rows, run.accepted, run.refused);
    if (run.warned) LogLinef("Предупреждений: %u", run.warned);
    if (run.accepted == 0 && run.refused > 0) {
        LogLine("Ни одна строка таблицы не принята");
        return ExchangeResult::Failed;
    }
    const ExchangeResult done = run.refused ? ExchangeResult::DoneWithRefusals : ExchangeResult::Done;
    if (!run.update) {
        if (!CommitKeepingVersion(run.out)) return ExchangeResult::Failed;
        LogLine(run.refused ? RefusalsLine(run.refused).c_str() : "Преобразование успешно завершено");
        return done;
    }
    LogLinef("Обновлено записей: %u, добавлено: %u, без изменений: %u", run.updated, run.added,
             run.unchanged);
    if (run.updated + run.added == 0) {
        LogLine("Файл не изменен");
    } else {
        LogLine("Сохранение внесенных изменений");
        if (SaveProductTable(run.table, resultPath, SaveVariant::Edit, run.lock.Identity()) != OpSucceeded)
            return ExchangeResult::Failed;
    }
    if (run.refused) LogLine(RefusalsLine(run.refused).c_str());
    return done;
}

}  // namespace

ExchangeResult ImportSpreadsheet(const char* tablePath, const char* resultPath, bool update,
                                 const std::vector<ColumnChoice>& columns, const ColumnMap* settled,
                                 unsigned* refused, uint32_t* warnings) {
    // The update's table is the import's own: nothing else works on it.
    const auto table = std::make_unique<ProductTable>();
    ImportRun run(*table);
    run.update = update;
    run.choices = columns;
    run.settled = settled;
    // Never through a link, over a directory, or over the table itself.
    if (!AcceptResultTarget(resultPath) || !AcceptResultBesideInput(resultPath, IdentifyPath(tablePath)))
        return ExchangeResult::Failed;
    std::snprintf(run.out.path, sizeof run.out.path, "%s", resultPath);
    if (update ? !LoadTarget(resultPath, run)
               : !LockExistingResult(run.lock, resultPath) || !BeginOutput(run.out))
        return ExchangeResult::Failed;
    const SheetReadResult read = ReadTable(tablePath, run);
    if (read == SheetReadResult::Failed || run.failed) return ExchangeResult::Failed;
    if (!run.headerRead) {
        LogLinef("Нет столбца '%s'", ExportHeader[size_t(SheetField::Code)]);
        return ExchangeResult::Failed;
    }
    const ExchangeResult result = FinishImport(run, resultPath);
    if (refused) *refused = run.refused;
    if (warnings) *warnings = run.warned;
    return result;
}

OpResult ImportFromSpreadsheet(SpreadsheetImportReport& report) {
    char tablePath[PathBufferSize];
    if (!ChooseSpreadsheetInput(tablePath)) {
        LogLine("Отказ от выбора файла");
        return OpFailed;
    }
    LogLine("Преобразование файла:");
    LogLine(tablePath);
    char resultPath[PathBufferSize];
    // A link or a directory is refused before any question.
    if (!ChooseResultPath("tov", resultPath) || !AcceptResultTarget(resultPath) ||
        OfferBackup(resultPath) == BackupOffer::Failed)
        return OpFailed;
    bool update = false;
    if (PathExists(resultPath)) {
        // "Да" changes the file and "Нет" replaces it: Enter at first cancels.
        const int answer = tk::AskUser("Файл уже существует. Обновить его данными таблицы?",
                                       resultPath, tk::YesNoCancel, tk::AskDefault::Cancel);
        if (answer == tk::IdCancel) {
            LogLine("Отказ от продолжения выполнения");
            return OpFailed;
        }
        update = answer == tk::IdYes;
        if (!update && !AgreeToOverwrite(resultPath)) {
            LogLine("Отказ от переписи существующего файла");
            return OpFailed;
        }
        if (!update) LogLine("Результирующий файл будет переписан");
    }
    // The columns shown to the user first; a table without a header, or one
    // that cannot be read, is left to the import to tell.
    SheetPreview preview;
    ColumnMap settled{};
    const PreviewResult looked = PreviewTable(tablePath, preview);
    if (looked == PreviewResult::Failed) return OpFailed;
    if (looked == PreviewResult::Found && !AskImportColumns(preview, update, settled)) {
        LogLine("Отказ от продолжения выполнения");
        return OpFailed;
    }
    const ColumnMap* chosen = looked == PreviewResult::Found ? &settled : nullptr;
    unsigned refused = 0;
    uint32_t warnings = 0;
    const ExchangeResult result = ImportSpreadsheet(tablePath, resultPath, update, {}, chosen, &refused, &warnings);
    if (result == ExchangeResult::Failed) return OpFailed;
    if (result == ExchangeResult::DoneWithRefusals) {
        // The rows refused are told in a box too: the memo's lines above may be many.
        tk::ShowModalMessage(RefusalsLine(refused));
    }
    report.resultPath = resultPath;
    report.findings = result == ExchangeResult::DoneWithRefusals || warnings > 0;
    return OpSucceeded;
}
