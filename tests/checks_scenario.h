#pragma once
// Helpers of the check scenarios: fixture records in Windows-1251, and one
// run of an item of "1.Проверка" on one chosen file through bdtovar-run.

#include <string>
#include <vector>

#include "tests/scenario_harness.h"

// A 78-character record line in Windows-1251; the name (UTF-8) is filled
// with blanks to 40 characters.
std::string Rec(char status = '7', const std::string& barcode = "4607001234567",
                const std::string& code = "00000123", const std::string& name = "Молоко",
                const std::string& price = "0000001250", const std::string& dept = "05",
                const std::string& taxes = "1200");
// Record r of a generated file (Cyrillic names, unique code and barcode).
std::string NumberedRec(unsigned r);

// The lines joined, each ended by CR LF.
std::string CrLf(const std::vector<std::string>& lines);

struct CheckRun {
    ScenarioResult result;
    std::vector<std::string> lines;  // what the operation logged, then "Операция не выполнена" on failure
};

// Runs item `item` (1 to 4) of "1.Проверка", chooses `chosen` ("cancel"
// cancels) in its dialog,
// then gives `answers` (scenario lines such as "yes\n"), then exits. The
// lines are those after the file dialog, up to the exit.
CheckRun RunCheck(int item, const std::string& chosen, const std::vector<Fixture>& files,
                  const std::string& answers = "", const ScenarioOptions& options = {});

// "Проверка файла:", the path, then `lines`.
std::vector<std::string> Checked(const std::string& path, std::vector<std::string> lines);

// "Обработана запись 1000" ... up to `lines` (the processing loop's progress),
// or with the loading loop's "Считана запись %u".
std::vector<std::string> Progress(unsigned lines, const char* text = "Обработана запись ");
