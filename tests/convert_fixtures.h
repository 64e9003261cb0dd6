#pragma once
// Fixtures of the conversion and report tests: record lines, the five
// partial lines, generated databases and the part of a run's output that
// belongs to one operation. Texts given as UTF-8 become Windows-1251 bytes.

#include <string>
#include <vector>

#include "tests/scenario_harness.h"

// A 78-character record line: status, 13-digit barcode, 8-digit code, the
// name (UTF-8, blank-filled to 40), 16 digits of price, department and taxes.
std::string Record(char status, const std::string& barcode, const std::string& code,
                   const std::string& nameUtf8, const std::string& opt);
// Each text followed by CR LF.
std::string Lines(const std::vector<std::string>& lines);

// The five partial files of a set as fixtures in `dir` ("bd_tovar/"), in the
// order num, sh, kod, name, opt.
struct PartialSet {
    std::string num, sh, kod, name, opt;
};
std::vector<Fixture> PartialFixtures(const std::string& dir, const PartialSet& set);
// The five files that the split of `records` (record lines) writes.
PartialSet SplitOf(const std::vector<std::string>& records);

// A generated database of `count` records: Cyrillic names, every 97th record
// marked deleted, taxes from the tax schemes of GeneratedCatalogue. The
// common file has "$$$CLR" after record `count / 2`.
std::vector<std::string> GeneratedRecords(unsigned count);
std::string GeneratedCommonFile(unsigned count);
// The same records as an 'SPR' catalogue: tax-scheme lines first, a clear
// command line, one product line per record (17 or 16 separators).
std::string GeneratedCatalogue(unsigned count);

// The output lines of one operation: from its start line (the first line
// equal to `startLine`, UTF-8) up to, not including, `endLine` (by default
// the end of the run); the work directory's path is written "$W".
std::vector<std::string> OperationOutput(const ScenarioResult& r, const std::string& startLine,
                                         const std::string& endLine = "Работа завершена");
