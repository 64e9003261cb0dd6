#pragma once
// "1.Корректность данных и структуры": the structure and data check of one
// chosen file of any of the seven kinds.

#include "textio/op_result.h"

// The whole operation: file choice, the kind's checker, the summary.
// OpSucceeded or OpFailed. Closes the file in every outcome.
OpResult CheckFileStructure();
