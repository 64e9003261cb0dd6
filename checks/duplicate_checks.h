#pragma once
// "2.Дублированность кодов" and "3.Дублированность штрих-кодов": one
// operation over the shared engine (checks/duplicate_keys.h), told apart by
// its member.

// The whole operation: file choice, the refusal of the other partial files,
// the engine. 0 success, 1 failure. Closes the file in every outcome.
int CheckDuplicateCodes();
int CheckDuplicateBarcodes();
