#include "checks/spr_line_check.h"

#include "checks/record_check.h"
#include "operation/log.h"

// The log line of a tax-scheme line. It shows the line's second character,
// the identifier's first (';' for an empty identifier; nothing when the line
// is only "*").
static void LogTaxSchemeResult(uint32_t lineNumber, const char* line, TaxSchemeResult result) {
    const unsigned n = lineNumber;
    const char* idStart = line + 1;  // the line begins with '*', so this is inside the text
    switch (result) {
        case TaxSchemeResult::Loaded:
            LogLinef("Cтрока %u - загружена налоговая схема %.1s...", n, idStart);
            return;
        case TaxSchemeResult::StructureError:
            LogLinef("Cтрока %u - ошибка структуры налоговой схемы %.1s...", n, idStart);
            return;
        case TaxSchemeResult::NoRoom:
            LogLinef("Cтрока %u - нет места для загрузки налоговой схемы %.1s...", n, idStart);
            return;
        case TaxSchemeResult::ValueError:
            LogLinef("Cтрока %u - ошибка значений в налоговой схеме %.1s...", n, idStart);
            return;
    }
    LogLine("Не определено");
}

SprLineOutcome ProcessSprLine(const char* line, uint32_t lineNumber, TaxSchemeTable& schemes,
                              char* record, bool& errorMark) {
    const unsigned n = lineNumber;
    switch (ClassifySprLine(line)) {
        case SprLineKind::ClearCommand:
            LogClearCommandNote();
            return SprLineOutcome::ClearCommand;
        case SprLineKind::TaxScheme:
            LogTaxSchemeResult(lineNumber, line, LoadTaxScheme(line, schemes));
            return SprLineOutcome::TaxScheme;
        case SprLineKind::Unsupported:
            LogLinef("Cтрока %u пропущена: в ЮРМ не поддерживается (1)", n);
            return SprLineOutcome::Unsupported1;
        case SprLineKind::Product:
            break;
    }
    const SprResult result = ConvertSprLine(line, schemes, record);
    if (result == SprResult::Converted) {
        if (CommonRecordCheck(record, lineNumber, RecordCheckVariant::Short)) errorMark = true;
        return SprLineOutcome::Record;
    }
    if (result == SprResult::WrongSeparatorCount) {
        LogLinef("Cтрока %u пропущена: в ЮРМ не поддерживается (2)", n);
        return SprLineOutcome::Unsupported2;
    }
    // FieldTooLong or InvalidValue: a line that begins with a digit gives no other result.
    LogLinef("Ошибка в строке %u", n);
    return SprLineOutcome::Stop;
}
