// The spreadsheet import over arbitrary tables, in the current directory:
// the first input byte picks CSV or XLSX (the XLSX reader sees the rest as a
// ZIP package), the rest is the table; every third run updates an existing
// common file instead of writing a new one. Neither a crash nor a result
// other than done, done with refusals or failed may come out.
#include <cstdio>

#include "convert/spreadsheet_import.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzBackend();
    const char* table = data[0] & 1 ? "table.xlsx" : "table.csv";
    if (!WriteWhole(table, data + 1, size - 1)) return 0;
    const bool update = data[0] % 3 == 0;
    if (update) {
        static const char record[] =
            "7460000000000100000101Milk                                    0000010000031000\r\n";
        if (!WriteWhole("goods.tov", reinterpret_cast<const uint8_t*>(record), sizeof record - 1)) return 0;
    }
    const ExchangeResult result = ImportSpreadsheet(table, "goods.tov", update);
    FUZZ_EXPECT(result == ExchangeResult::Done || result == ExchangeResult::DoneWithRefusals ||
                result == ExchangeResult::Failed);
    return 0;
}
