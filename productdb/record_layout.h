#pragma once
// The common file's record line: seven fields, 78 characters, no separator.
// Every reader and writer of records uses these constants.

#include <cstdint>

struct FieldSpan {
    unsigned offset;
    unsigned width;
};

inline constexpr FieldSpan StatusField{0, 1};
inline constexpr FieldSpan BarcodeField{1, 13};
inline constexpr FieldSpan CodeField{14, 8};
inline constexpr FieldSpan NameField{22, 40};
inline constexpr FieldSpan PriceField{62, 10};
inline constexpr FieldSpan DeptField{72, 2};
inline constexpr FieldSpan TaxesField{74, 4};

inline constexpr unsigned RecordLength = 78;
inline constexpr uint16_t RecordReadBound = 80;  // 78 characters and CR LF
inline constexpr unsigned SlotSize = 81;
inline constexpr unsigned TableSlots = 60000;
inline constexpr unsigned MaxRecords = 59999;
// A slot number that names no slot: the end of a chain of slots, no row.
inline constexpr uint32_t NoSlot = UINT32_MAX;

// A department number is 0 to 16, however each reader takes its value from
// the two characters of the field.
inline constexpr int MaxDepartment = 16;
inline constexpr bool DepartmentAllowed(int value) { return value >= 0 && value <= MaxDepartment; }

inline constexpr char StatusValid = '7';
inline constexpr char StatusDeleted = '0';

// The clear command line; readers compare only its first six characters.
inline constexpr char ClearCommand[] = "$$$CLR";
// True when the terminated text begins with "$$$CLR" (any text may follow).
bool IsClearCommand(const char* line);
// The note every reader writes for a clear command line
// ("Присутствует команда требования очистки старой БД..."), and its logging.
extern const char ClearCommandNote[];
void LogClearCommandNote();
