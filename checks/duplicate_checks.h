#pragma once
// "2.Дублированность кодов" and "3.Дублированность штрих-кодов": one
// operation over the shared engine (checks/duplicate_keys.h), told apart by
// its member.

#include "textio/op_result.h"

// The whole operation: file choice, the refusal of the other partial files,
// the engine. OpSucceeded or OpFailed. Closes the file in every outcome.
OpResult CheckDuplicateCodes();
OpResult CheckDuplicateBarcodes();
